/*
 * Keeps, for each information office, the list of buildings that stand in its catchment, and sees
 * that the office is entered with its owner. All lists live in one static map keyed by the
 * office's identity text, so they belong to the class and not to one object. Setting an owner or
 * loading the add-on makes the entry and subscribes to two events; a placed building then joins
 * the list if it touches the catchment, and a recycled one leaves it. The lists are saved and
 * loaded as one block, apart from the owner reference that each add-on writes itself.
 */
#include "simulation/buildings/CGebaeudeFeriantInfoDekorierer.h"
#include "simulation/core/CSpielstandVerweise.h"

#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlSpielerPlatziertGebaeudeTyp.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/ISpieler.h"
#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"

#include <istream>
#include <ostream>
#include <set>
#include <sstream>

// Must stay above mRegistrierDies: statics of one source file are built in the order they are
// written, and that object's constructor already hands this name to its base.
const std::string CGebaeudeFeriantInfoDekorierer::mAddOnName("FeriantenInformation");
const CGebaeudeFeriantInfoDekorierer CGebaeudeFeriantInfoDekorierer::mRegistrierDies;

CGebaeudeFeriantInfoDekorierer::CGebaeudeFeriantInfoDekorierer() : AGebaeudeDekorierer(mAddOnName) {}

// The handlers and both entry pointers are left out here and start as null. A copied
// mpEingetragenBei would make the copy's destructor ask that owner to strike an entry the copy
// never made.
CGebaeudeFeriantInfoDekorierer::CGebaeudeFeriantInfoDekorierer(const CGebaeudeFeriantInfoDekorierer & anderer)
  : AGebaeudeDekorierer(anderer), KStatistik(anderer)
{
}

CGebaeudeFeriantInfoDekorierer::~CGebaeudeFeriantInfoDekorierer()
{
  // The key of the list is the building's identity, which is asked for here only while a component
  // is wrapped; mRegistrierDies, for one, wraps nothing.
  if (hatDekorierteKomponente())
    loescheGebaeudeListe();
  trageBeimBesitzerAus();
  // Both handlers point back to this object, so they have to be signed off before it is gone.
  abmeldenVonGebaeudeEreignisse();
}

CGebaeudeFeriantInfoDekorierer::TListen & CGebaeudeFeriantInfoDekorierer::mGebaeudeImUmkreis()
{
  // Never destroyed: offices may still go at program end.
  static auto * listen = new TListen;
  return *listen;
}

void CGebaeudeFeriantInfoDekorierer::loescheAlleGebaeudeImUmkreisListen() { mGebaeudeImUmkreis().clear(); }

void CGebaeudeFeriantInfoDekorierer::setBesitzer(ISpieler & besitzer)
{
  AGebaeudeDekorierer::setBesitzer(besitzer);
  fuegeNeueGebaeudeListeHinzu();
  // Setting the same owner again leaves the entry as it is, so the office is not entered twice.
  if (mpEingetragenBei != &besitzer)
  {
    trageBeimBesitzerAus();
    trageBeimBesitzerEin(besitzer);
  }
  anmeldenAnGebaeudeEreignisse();
}

void CGebaeudeFeriantInfoDekorierer::dekoriere(IGebaeude & komponente)
{
  // The base has to wrap first: folgeDemKompositum does nothing as long as no component is there.
  AGebaeudeDekorierer::dekoriere(komponente);
  folgeDemKompositum();
}

void CGebaeudeFeriantInfoDekorierer::setKompositum(IGebaeude & kompositum)
{
  // The new outermost layer must be known before it is compared with the one entered.
  AGebaeudeDekorierer::setKompositum(kompositum);
  folgeDemKompositum();
}

void CGebaeudeFeriantInfoDekorierer::trageBeimBesitzerEin(ISpieler & besitzer)
{
  IGebaeude & eintrag = hatDekorierteKomponente() ? getKompositum() : static_cast<IGebaeude &>(*this);
  besitzer.fuegeFeriantenInformationZu(eintrag);
  mpEingetragenBei = &besitzer;
  // Kept for comparing addresses only; folgeDemKompositum sees from it whether the entry is out of
  // date.
  mpEingetragen = &eintrag;
}

void CGebaeudeFeriantInfoDekorierer::trageBeimBesitzerAus()
{
  // The fields are cleared before the list is touched, so a second call does nothing. That happens
  // when an office is recycled and destroyed afterwards: both paths end here.
  ISpieler * besitzer = mpEingetragenBei;
  mpEingetragenBei = nullptr;
  mpEingetragen = nullptr;
  // The owner's list compares by identity: this layer names the same building as the one entered,
  // and it is alive now, whereas an outer layer may already be gone. A player that left the game
  // took its list along.
  if (besitzer != nullptr && hatDekorierteKomponente() && ASpieler::getSpielerListe().existiert(besitzer))
    besitzer->entferneFeriantenInformation(*this);
}

void CGebaeudeFeriantInfoDekorierer::folgeDemKompositum()
{
  if (mpEingetragenBei == nullptr || !hatDekorierteKomponente() || mpEingetragen == &getKompositum())
    return;
  // Saved first, because trageBeimBesitzerAus sets the member to null.
  ISpieler * besitzer = mpEingetragenBei;
  trageBeimBesitzerAus();
  trageBeimBesitzerEin(*besitzer);
}

void CGebaeudeFeriantInfoDekorierer::fuegeNeueGebaeudeListeHinzu()
{
  // An existing list is left untouched, so an office that changes its owner keeps the buildings
  // gathered so far.
  mGebaeudeImUmkreis().try_emplace(getGebaeudeID().getText());
}

void CGebaeudeFeriantInfoDekorierer::loescheGebaeudeListe() { mGebaeudeImUmkreis().erase(getGebaeudeID().getText()); }

const CGebaeudeFeriantInfoDekorierer::TGebaeudeListe &
CGebaeudeFeriantInfoDekorierer::getGebaeudeImUmkreisDerTI(const IGebaeude & ti)
{
  static const TGebaeudeListe keine;
  // Looked up with find, not with [], so that a mere question adds no empty list that would then
  // be saved.
  auto eintrag = mGebaeudeImUmkreis().find(ti.getGebaeudeID().getText());
  return eintrag == mGebaeudeImUmkreis().end() ? keine : eintrag->second;
}

void CGebaeudeFeriantInfoDekorierer::fuegeGebaeudeZurUmkreisListeDerTIHinzu(const IGebaeude & gebaeude,
                                                                          const CGebaeudeFeriantInfoDekorierer & ti)
{
  // Creates the list if the office has none yet, for example when it was loaded but the saved
  // block did not name it.
  mGebaeudeImUmkreis()[ti.getGebaeudeID().getText()].push_back(&gebaeude);
}

void CGebaeudeFeriantInfoDekorierer::entferneGebaeudeAusUmkreisListeDerTI(const IGebaeude & gebaeude,
                                                                        const CGebaeudeFeriantInfoDekorierer & ti)
{
  auto eintrag = mGebaeudeImUmkreis().find(ti.getGebaeudeID().getText());
  if (eintrag != mGebaeudeImUmkreis().end())
    eintrag->second.remove(&gebaeude);
}

bool CGebaeudeFeriantInfoDekorierer::istGebaeudeImEinzugsGebietDieserTI(const IGebaeude & gebaeude) const
{
  const ISpieler * besitzer = getBesitzer();
  if (besitzer == nullptr)
    return false;
  // The fields the building covers: anchor + i steps along (+1,+1) + j steps along (+1,-1).
  const CKoordinate & anker = gebaeude.getKoordinate();
  // One covered field inside the catchment is enough. A building of 2 by 2 fields is tested at the
  // offsets (0,0), (1,-1), (1,1) and (2,0), and the search ends at the first hit.
  for (int i = 0; i < gebaeude.getAusdehnungSO(); ++i)
    for (int j = 0; j < gebaeude.getAusdehnungNO(); ++j)
      if (besitzer->istKoordinateImEinzugsgebietDieserFeriantenInformation(anker + CKoordinate(i + j, i - j),
                                                                           getKoordinate()))
        return true;
  return false;
}

void CGebaeudeFeriantInfoDekorierer::wennGebaeudeGebaut(const IGebaeude & gebaeude)
{
  if (hatDekorierteKomponente() && istGebaeudeImEinzugsGebietDieserTI(gebaeude))
    fuegeGebaeudeZurUmkreisListeDerTIHinzu(gebaeude, *this);
}

// The office is recognised by its identity text and not by its address, since the event may pass a
// different layer of the same building.
void CGebaeudeFeriantInfoDekorierer::wennGebaeudeEntfernt(IGebaeude & gebaeude)
{
  if (!hatDekorierteKomponente())
    return;
  entferneGebaeudeAusUmkreisListeDerTI(gebaeude, *this);
  // This office itself goes: it leaves its owner's list while all its layers still stand.
  if (gebaeude.getGebaeudeID().getText() == getGebaeudeID().getText())
    trageBeimBesitzerAus();
}

void CGebaeudeFeriantInfoDekorierer::anmeldenAnGebaeudeEreignisse()
{
  // A handler that exists means "subscribed", so an office that is loaded and later gets an owner
  // still hears each event once.
  if (!mpNeuesGebaeudeBehandler)
  {
    mpNeuesGebaeudeBehandler = std::make_unique<CEreignisBehandler1<CGebaeudeFeriantInfoDekorierer, const IGebaeude &>>(
      this, &CGebaeudeFeriantInfoDekorierer::wennGebaeudeGebaut);
    CSimulationsBefehlSpielerPlatziertGebaeudeTyp::anmeldenAnEreignisNeuesGebaeude(mpNeuesGebaeudeBehandler.get());
  }
  if (!mpGebaeudeRecycledBehandler)
  {
    mpGebaeudeRecycledBehandler = std::make_unique<CEreignisBehandler1<CGebaeudeFeriantInfoDekorierer, IGebaeude &>>(
      this, &CGebaeudeFeriantInfoDekorierer::wennGebaeudeEntfernt);
    CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpGebaeudeRecycledBehandler.get());
  }
}

void CGebaeudeFeriantInfoDekorierer::abmeldenVonGebaeudeEreignisse()
{
  if (mpNeuesGebaeudeBehandler)
  {
    // Sign off before the reset: the event was given the raw pointer, and the handler dies with
    // the reset.
    CSimulationsBefehlSpielerPlatziertGebaeudeTyp::abmeldenVonEreignisNeuesGebaeude(mpNeuesGebaeudeBehandler.get());
    mpNeuesGebaeudeBehandler.reset();
  }
  if (mpGebaeudeRecycledBehandler)
  {
    CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpGebaeudeRecycledBehandler.get());
    mpGebaeudeRecycledBehandler.reset();
  }
}

int CGebaeudeFeriantInfoDekorierer::zaehleEinnahmenDurchUrlauberEinesSpielers(const IGebaeude & ti,
                                                                            const ISpieler * spieler)
{
  // The set drops repeated pointers: a building that earned 40 and is listed twice, beside one
  // that earned 10, gives 50 and not 90.
  std::set<const IGebaeude *> gebaeude;
  for (const IGebaeude * eintrag : getGebaeudeImUmkreisDerTI(ti))
    if (eintrag != nullptr && !eintrag->getGebaeudeTyp().istFeriantenInformation())
      gebaeude.insert(eintrag);
  int summe = 0;
  for (const IGebaeude * eintrag : gebaeude)
    if (const CStatistikWertGebaeudeBesucher * statistik = eintrag->getBesucherStatistik())
      summe += statistik->getEinkuenfteVonUrlaubernEinesSpielers(spieler, mcBilanzZeitraumGesamt);
  return summe;
}

void CGebaeudeFeriantInfoDekorierer::speicherDekorierer(std::ostream & aus) const
{
  // A layer that wraps nothing yet names the owner it is entered with, or null.
  const ISpieler * besitzer = hatDekorierteKomponente() ? getBesitzer() : mpEingetragenBei;
  aus << besitzer << ' ';
}

void CGebaeudeFeriantInfoDekorierer::ladeDekorierer(std::istream & ein)
{
  const ISpieler * gelesen = nullptr;
  if (!leseSpielerVerweis(ein, gelesen, EVerweisOhneZiel::LeerLassen))
    return;
  // The reference is read as a pointer to const; the player list gives the changeable player for
  // the same identity.
  ISpieler * besitzer = gelesen != nullptr ? ASpieler::getSpielerListe().getSpieler(gelesen->getObjektID()) : nullptr;
  if (besitzer == nullptr)
    CLog::warnung("Eine FeriantenInformation ohne Besitzer wurde geladen; sie steht in keiner Liste eines Spielers");
  else
    trageBeimBesitzerEin(*besitzer);
  // Done without an owner too: until setBesitzer supplies one, the catchment test answers false
  // and nothing is listed.
  anmeldenAnGebaeudeEreignisse();
}

void CGebaeudeFeriantInfoDekorierer::speicherAlleGebaeudeImUmkreisListen(std::ostream & aus)
{
  aus << "[ ";
  for (const auto & [ti, liste] : mGebaeudeImUmkreis())
  {
    // The blanks around the arrow are needed, because the reader takes it as one word that ends at
    // white space.
    aus << ti << " -> " << "{ ";
    for (const IGebaeude * gebaeude : liste)
      aus << gebaeude << ' ';
    aus << " } ";
  }
  aus << " ]";
}

void CGebaeudeFeriantInfoDekorierer::ladeAlleGebaeudeImUmkreisListen(std::istream & ein)
{
  const EListenEnde ende = leseKlammerListe(
    ein,
    [&ein]() {
      const IGebaeude * ti = nullptr;
      std::string pfeil;
      if (!CSpielstandVerweise::lese(ein, CSpielstandVerweise::EArt::UmkreisInformation, ti) || !(ein >> pfeil))
        return false;
      // The list is read to its closing brace even if the office is unknown, so that the stream
      // stands at the next office afterwards.
      TGebaeudeListe liste;
      const EListenEnde listenEnde = leseKlammerListe(ein, [&ein, &liste]() {
        const IGebaeude * gebaeude = nullptr;
        if (!leseGebaeudeVerweis(ein, gebaeude, EVerweisOhneZiel::LeerLassen))
          return false;
        if (gebaeude != nullptr)
          liste.push_back(gebaeude);
        return true;
      });
      if (listenEnde != EListenEnde::Geschlossen)
        return false;
      if (ti == nullptr)
        CLog::fehler("Eine Umkreisliste gehoert zu keiner FeriantenInformation und wird uebergangen");
      else
        mGebaeudeImUmkreis().try_emplace(ti->getGebaeudeID().getText(), std::move(liste));
      return true;
    },
    ']');
  if (ende != EListenEnde::Geschlossen)
  {
    // Offices read before the break keep their lists; the failed stream tells the caller that the
    // block is incomplete.
    CLog::fehler("Die Umkreislisten der FeriantenInformationen sind unvollstaendig");
    ein.setstate(std::ios::failbit);
  }
}
