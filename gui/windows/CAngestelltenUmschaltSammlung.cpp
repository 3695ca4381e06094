/*
 * Offers one button per staff kind that leads the player to free staff of that kind. An index from
 * 0 to 3 (Bauarbeiter, Animateur, Berater, Spion) ties together the data table, the button records
 * and the handler arrays, so all of them must keep the same order. A press runs through schalteUm,
 * which asks naechsterFreier for a member and opens his menu; the button's second function also
 * centres the map on him. Count events from the local player's pool show or hide the buttons.
 */
#include "gui/windows/CAngestelltenUmschaltSammlung.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CKoordinate.h"
#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/IUnterView.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CSpion.h"

namespace
{
// Gives the key codes from KTasten short names for the table below. The reise keys belong to index
// 1, the Animateur.
struct SUmschaltTasten : KTasten
{
  static constexpr int bau = mcTC_BauarbeiterUmschalten, bauZentriert = mcTC_BauarbeiterZenrtierenUmschalten;
  static constexpr int reise = mcTC_ReiseleiterUmschalten, reiseZentriert = mcTC_ReiseleiterZenrtierenUmschalten;
  static constexpr int berater = mcTC_BeraterUmschalten, beraterZentriert = mcTC_BeraterZenrtierenUmschalten;
  static constexpr int spion = mcTC_SpioneUmschalten, spionZentriert = mcTC_SpioneZenrtierenUmschalten;
};

// The fixed data of one button: the key of its layout rectangle, the file names of its two
// pictures without their folder, its two keys, and the kind name under which the pool reports free
// members.
struct SUmschaltArt
{
  const char * schluessel;
  const char * bild;
  const char * bildAn;
  int taste;
  int zweiteTaste;
  const char * poolArt;
};

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. The index must be 0 to 3.
const SUmschaltArt & umschaltArt(int art)
{
  static const SUmschaltArt arten[4] = {
    {"SL_BauarbeiterUmschalten", "knopf_freier_bauarbeiter.png", "knopf_freier_bauarbeiter_an.png",
     SUmschaltTasten::bau, SUmschaltTasten::bauZentriert, "Bauarbeiter"},
    {"SL_AnimateurUmschalten", "knopf_freier_animateur.png", "knopf_freier_animateur_an.png",
     SUmschaltTasten::reise, SUmschaltTasten::reiseZentriert, "Animateur"},
    {"SL_BeraterUmschalten", "knopf_freier_berater.png", "knopf_freier_berater_an.png",
     SUmschaltTasten::berater, SUmschaltTasten::beraterZentriert, "Berater"},
    {"SL_SpionUmschalten", "knopf_freier_spion.png", "knopf_freier_spion_an.png", SUmschaltTasten::spion,
     SUmschaltTasten::spionZentriert, "Spion"},
  };
  return arten[art];
}
} // namespace

CAngestelltenUmschaltSammlung::CAngestelltenUmschaltSammlung(const CRechteck & rechteck)
  : CSkalierteGrafikView(rechteck, CIntvector2D(rechteck.getBreite(), rechteck.getHoehe()), "grafik/leer.png", 0, true)
{
  // The buttons must exist before the pool handlers are registered, because a count event goes
  // straight to a button.
  fuegeUmschaltKnoepfeZu();
  using TSelbst = CAngestelltenUmschaltSammlung;
  void (TSelbst::*const anzahl[4])(const CAngestelltenPool *, const int) = {
    &TSelbst::wennAnzahlFreierBauarbeiterHatSichGeaendert, &TSelbst::wennAnzahlFreierAnimateureHatSichGeaendert,
    &TSelbst::wennAnzahlFreierBeraterHatSichGeaendert, &TSelbst::wennAnzahlFreierSpioneHatSichGeaendert};
  for (int i = 0; i < 4; ++i)
  {
    // Each handler is registered under one kind name, so it hears the counts of that kind only,
    // though from the pools of all players.
    mArten[i].mpAnzahlBehandler = std::make_unique<TAnzahlBehandler>(this, anzahl[i]);
    CAngestelltenPool::anmeldenAnFreieAngestelltenAnzahlWurdeVeraendert(mArten[i].mpAnzahlBehandler.get(),
                                                                         umschaltArt(i).poolArt);
  }
  mpBauflaecheBehandler = std::make_unique<TKnopfBehandler>(this, &TSelbst::wennAenderungBauflaecheWirdAufgezogen);
  getSpielZustand().anmeldenAnEreignisAenderungBauflaecheWirdAufgezogen(mpBauflaecheBehandler.get());
}

CAngestelltenUmschaltSammlung::~CAngestelltenUmschaltSammlung()
{
  // The game state can be gone before this view; the handler is then simply freed.
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungBauflaecheWirdAufgezogen(mpBauflaecheBehandler.get());
  mpBauflaecheBehandler.reset();
  // The buttons are still alive here, so the handlers can be signed off from their events before
  // being freed.
  for (SArt & art : mArten)
  {
    art.mpKnopf->getEreignisAenderungZweitFunktionSchaltZustand().abmelden(art.mpZweitBehandler.get());
    art.mpZweitBehandler.reset();
  }
  for (SArt & art : mArten)
  {
    art.mpKnopf->getEreignisAenderungSchaltZustand().abmelden(art.mpBehandler.get());
    art.mpBehandler.reset();
  }
  for (int i = 0; i < 4; ++i)
  {
    // The kind name must be the same one that was used for registering.
    CAngestelltenPool::abmeldenVonFreieAngestelltenAnzahlWurdeVeraendert(mArten[i].mpAnzahlBehandler.get(),
                                                                          umschaltArt(i).poolArt);
    mArten[i].mpAnzahlBehandler.reset();
  }
  // The buttons go with the view base.
}

void CAngestelltenUmschaltSammlung::fuegeUmschaltKnoepfeZu()
{
  using TSelbst = CAngestelltenUmschaltSammlung;
  // Both arrays follow the index order of umschaltArt; swapping two entries would make a button
  // open the menu of another kind.
  void (TSelbst::*const erste[4])(bool) = {
    &TSelbst::wennBauarbeiterUmschaltenWurdeGedrueckt, &TSelbst::wennReiseleiterUmschaltenWurdeGedrueckt,
    &TSelbst::wennBeraterUmschaltenWurdeGedrueckt, &TSelbst::wennSpionUmschaltenWurdeGedrueckt};
  void (TSelbst::*const zweite[4])(bool) = {&TSelbst::wennBauarbeiterUmschaltenUndZentrierenWurdeGedrueckt,
                                            &TSelbst::wennReiseleiterUmschaltenUndZentrierenWurdeGedrueckt,
                                            &TSelbst::wennBeraterUmschaltenUndZentrierenWurdeGedrueckt,
                                            &TSelbst::wennSpionUmschaltenUndZentrierenWurdeGedrueckt};
  for (int i = 0; i < 4; ++i)
  {
    const SUmschaltArt & daten = umschaltArt(i);
    SArt & art = mArten[i];
    const CViewRechteck rechteck(daten.schluessel, getGroesse());
    // A press reports once: holding the button down opens one menu.
    art.mpKnopf = new CKnopf(rechteck, getGrafikPfad() + daten.bild, getGrafikPfad() + daten.bildAn, daten.taste, true,
                             false);
    art.mpBehandler = std::make_unique<TKnopfBehandler>(this, erste[i]);
    art.mpKnopf->getEreignisAenderungSchaltZustand().anmelden(art.mpBehandler.get());
    // The caption takes the full width and the lowest tenth of the button: on a button 60 pixels
    // high it starts at 54 and is 6 high.
    CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), art.mpKnopf->getBreite(),
                                            art.mpKnopf->getHoehe());
    art.mpKnopf->fuegeTexteFeldZu(unterschrift, L"");
    art.mpKnopf->setWodurchZweiteFunktionAngesprochen(daten.zweiteTaste);
    art.mpZweitBehandler = std::make_unique<TKnopfBehandler>(this, zweite[i]);
    // The second function has its own event and handler, so a centring press is told apart from a
    // plain one without any stored state.
    art.mpKnopf->getEreignisAenderungZweitFunktionSchaltZustand().anmelden(art.mpZweitBehandler.get());
    fuegeZu(art.mpKnopf);
    // A button starts hidden and appears when the pool first reports a count other than zero.
    art.mpKnopf->setSichtbar(false);
  }
}

CKnopf * CAngestelltenUmschaltSammlung::getKnopf(int art) const
{
  // Any index outside 0 to 3 gives null.
  return art >= 0 && art < 4 ? mArten[static_cast<std::size_t>(art)].mpKnopf : nullptr;
}

// Finds the member a press should open, or null when there is no local player, no pool or no index
// in range. With a free current member A and no menu open, the first press returns A. Pressed
// again with A's window open, the pool is asked for the next free one.
CAngestellter * CAngestelltenUmschaltSammlung::naechsterFreier(int art)
{
  if (!existiertLokalerSpieler())
    return nullptr;
  CAngestelltenPool * pool = getLokalerSpieler().getAngestelltenPool();
  if (pool == nullptr)
    return nullptr;
  // The ring's current member is the first one hired until a press moves on, and after a load; the
  // player expects the button to start there. So it is opened itself when free and not the one
  // whose window is open now; from his window the press moves on to the next free one.
  CAngestellter * aktuell = nullptr;
  switch (art)
  {
  case 0: aktuell = pool->getAktuellerBauarbeiter(); break;
  case 1: aktuell = pool->getAktuellerAnimateur(); break;
  case 2: aktuell = pool->getAktuellerBerater(); break;
  case 3: aktuell = pool->getAktuellerSpione(); break;
  default: return nullptr;
  }
  // The selection counts only while a menu is open; otherwise offen is null and cannot hold back
  // the current member.
  const CAngestellter * offen =
    getSpielZustand().istMenueOffen() ? getSpielZustand().getSelektierterAngestellter() : nullptr;
  if (aktuell != nullptr && aktuell->istFrei() && aktuell != offen)
    return aktuell;
  // Here the index is known to be 0 to 3, as the first switch returned for anything else, so
  // default stands for 3.
  switch (art)
  {
  case 0: return pool->getNaechsterFreierBauarbeiter();
  case 1: return pool->getNaechsterFreierAnimateur();
  case 2: return pool->getNaechsterFreierBerater();
  default: return pool->getNaechsterFreierSpion();
  }
}

void CAngestelltenUmschaltSammlung::schalteUm(int art, bool zentrieren)
{
  CAngestellter * angestellter = naechsterFreier(art);
  // With nobody free the press does nothing: the map stays where it is and an open menu stays
  // open.
  if (angestellter == nullptr)
    return;
  // Centring moves only the map; the menu opens in the same way with or without it.
  if (zentrieren)
    zoomeAufZentralesFeld(angestellter);
  getSpielZustand().oeffneMenueAngestellter(angestellter);
}

void CAngestelltenUmschaltSammlung::zoomeAufZentralesFeld(CAngestellter * angestellter)
{
  // A member not yet standing anywhere has no field to look at; his menu still opens.
  if (!angestellter->hatAufenthaltsort())
    return;
  getSpielZustand().setZentralesFeld(angestellter->getFeldKoordinate());
}

void CAngestelltenUmschaltSammlung::wennBauarbeiterUmschaltenWurdeGedrueckt(bool gedrueckt)
{
  // The event reports both switch states. Only true acts, so letting the button go does not open a
  // second menu.
  if (gedrueckt)
    schalteUm(0, false);
}

void CAngestelltenUmschaltSammlung::wennBauarbeiterUmschaltenUndZentrierenWurdeGedrueckt(bool gedrueckt)
{
  if (gedrueckt)
    schalteUm(0, true);
}

void CAngestelltenUmschaltSammlung::wennReiseleiterUmschaltenWurdeGedrueckt(bool gedrueckt)
{
  // Index 1 is the Animateur in the table, whatever the handler's name says.
  if (gedrueckt)
    schalteUm(1, false);
}

void CAngestelltenUmschaltSammlung::wennReiseleiterUmschaltenUndZentrierenWurdeGedrueckt(bool gedrueckt)
{
  if (gedrueckt)
    schalteUm(1, true);
}

void CAngestelltenUmschaltSammlung::wennBeraterUmschaltenWurdeGedrueckt(bool gedrueckt)
{
  if (gedrueckt)
    schalteUm(2, false);
}

void CAngestelltenUmschaltSammlung::wennBeraterUmschaltenUndZentrierenWurdeGedrueckt(bool gedrueckt)
{
  if (gedrueckt)
    schalteUm(2, true);
}

void CAngestelltenUmschaltSammlung::wennSpionUmschaltenWurdeGedrueckt(bool gedrueckt)
{
  if (gedrueckt)
    schalteUm(3, false);
}

void CAngestelltenUmschaltSammlung::wennSpionUmschaltenUndZentrierenWurdeGedrueckt(bool gedrueckt)
{
  if (gedrueckt)
    schalteUm(3, true);
}

// Shows the button of a kind while the local player has free members of it. Reports from other
// pools are dropped, or another player's hiring would change this player's buttons.
void CAngestelltenUmschaltSammlung::zeigeKnopf(int art, const CAngestelltenPool * pool, int anzahl)
{
  // The count events are shared by every player's pool.
  if (!existiertLokalerSpieler() || pool == nullptr || pool != getLokalerSpieler().getAngestelltenPoolConst())
    return;
  // Only zero matters: a change from 3 to 2 leaves the button visible, a change from 1 to 0 hides
  // it.
  mArten[static_cast<std::size_t>(art)].mpKnopf->setSichtbar(anzahl != 0);
}

void CAngestelltenUmschaltSammlung::wennAnzahlFreierBauarbeiterHatSichGeaendert(const CAngestelltenPool * pool,
                                                                                 const int anzahl)
{
  zeigeKnopf(0, pool, anzahl);
}

void CAngestelltenUmschaltSammlung::wennAnzahlFreierAnimateureHatSichGeaendert(const CAngestelltenPool * pool,
                                                                                const int anzahl)
{
  zeigeKnopf(1, pool, anzahl);
}

void CAngestelltenUmschaltSammlung::wennAnzahlFreierBeraterHatSichGeaendert(const CAngestelltenPool * pool,
                                                                             const int anzahl)
{
  zeigeKnopf(2, pool, anzahl);
}

void CAngestelltenUmschaltSammlung::wennAnzahlFreierSpioneHatSichGeaendert(const CAngestelltenPool * pool,
                                                                            const int anzahl)
{
  zeigeKnopf(3, pool, anzahl);
}

void CAngestelltenUmschaltSammlung::wennAenderungBauflaecheWirdAufgezogen(bool wirdAufgezogen)
{
  // While a building area is being dragged open, the buttons and the view around them all give up
  // input, so the drag is not caught here. The end of the drag reports false and gives input back
  // to all of them.
  for (SArt & art : mArten)
    art.mpKnopf->setWillDieEingabeHaben(!wirdAufgezogen);
  setWillDieEingabeHaben(!wirdAufgezogen);
}

// Tells whether a point of this view lets the one behind it show through. That holds only if the
// view's own picture and every visible child under the point are see-through there.
bool CAngestelltenUmschaltSammlung::anDieserStelleDurchsichtig(const CIntvector2D & punkt)
{
  const CFloatVektor2D & skalierung = getSkalierung();
  // The point is scaled to a pixel of the picture and cut to whole numbers: with a scale of 0.5,
  // point (41, 20) becomes pixel (20, 10).
  const CIntvector2D pixel(static_cast<int>(static_cast<float>(punkt.getX()) * skalierung.getX()),
                           static_cast<int>(static_cast<float>(punkt.getY()) * skalierung.getY()));
  // Colour 0 counts as see-through; any other colour settles the answer without looking at the
  // children.
  if (!getGrafikObjekt().hatGrafikAnDieserStelleDieFarbe(pixel, 0))
    return false;
  std::list<IUnterView *> & kinder = getUnterViewListe();
  // The list is walked from its end, and the first solid child decides. Each child is asked in its
  // own coordinates: for a child at (100, 10) the point (110, 15) becomes (10, 5). Hidden children
  // are passed over, so a button without free staff does not block the point.
  for (auto kind = kinder.rbegin(); kind != kinder.rend(); ++kind)
    if ((*kind)->istSichtbar() && (*kind)->istIntvector2DInRechteck(punkt) &&
        !(*kind)->anDieserStelleDurchsichtig(punkt - (*kind)->getPosition()))
      return false;
  return true;
}
