/*
 * Keeps the list of conflicts between information offices and tells listeners about each start and
 * end. Placing an office or loading a block leads through beginne, removing an office or clearing
 * the list through beende, so list and events stay in step. The range test between two offices
 * decides whether a conflict arises; the owners' catchment test then decides which fields belong
 * to it. The list and both events are static and shared by the whole class. Listeners run in the
 * middle of these operations and may change the list, which is why the loops that end conflicts
 * hold no iterator across an event.
 */
#include "simulation/map/CKonflikt.h"

#include "foundation/CFloatVektor2D.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/ISpieler.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <vector>

namespace
{
// The map of an existing simulation takes precedence over the one CMap holds itself. The result
// may be null, so callers test it.
CMap * getSimulationsKarte()
{
  if (ASimulationsKlientIntern::existiertSimulation())
    return ASimulationsKlientIntern::getSimulation().getMap();
  return CMap::getSimulationsMap();
}

bool istFeriantenInformation(const IGebaeude & gebaeude) { return gebaeude.getGebaeudeTyp().istFeriantenInformation(); }

// Compares the buildings with their own operator==, not by address; a missing office is never
// involved.
bool istBeteiligt(const IGebaeude * ti, const IGebaeude & gebaeude) { return ti != nullptr && *ti == gebaeude; }
} // namespace

// Visits every field of the map and keeps those in both catchment areas. Without a map the set
// stays empty, yet the conflict still names its two offices.
CKonflikt::CKonflikt(IGebaeude & angreifer, IGebaeude & verteidiger)
  : mpAngreiferTI(&angreifer), mpVerteidigerTI(&verteidiger)
{
  if (CMap * map = getSimulationsKarte())
  {
    CMapIterator it(map);
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      if (liegtImEinzugsgebiet(it.getKoordinate(), angreifer) && liegtImEinzugsgebiet(it.getKoordinate(), verteidiger))
        mKonfliktFelder.insert(it.getKoordinate());
  }
}

CKonflikt::CKonflikt(const CKonflikt & anderer) = default;

CKonflikt::CKonflikt(std::istream & ein) { ein >> *this; }

// Takes the fields as they were saved instead of computing them from the map, so loading does not
// depend on the current catchment areas.
CKonflikt::CKonflikt(const TKonfliktFelder & felder, const IGebaeude & angreifer, const IGebaeude & verteidiger)
  : mKonfliktFelder(felder), mpAngreiferTI(&angreifer), mpVerteidigerTI(&verteidiger)
{
}

CKonflikt & CKonflikt::operator=(const CKonflikt & anderer)
{
  mKonfliktFelder = anderer.mKonfliktFelder;
  mpAngreiferTI = anderer.mpAngreiferTI;
  mpVerteidigerTI = anderer.mpVerteidigerTI;
  return *this;
}

CKonflikt::~CKonflikt() = default;

void CKonflikt::beginne(std::unique_ptr<CKonflikt> konflikt, const std::string & anlass)
{
  // The plain pointer is taken before the move, which leaves konflikt empty. Listeners then get
  // the object the list already owns.
  CKonflikt * neu = konflikt.get();
  liste().push_back(std::move(konflikt));
  ereignisNeuerKonflikt().feuern(neu);
  debugout(anlass);
}

// Out of the list first, so that listeners see the list without it; destroyed only after they
// have heard of it.
void CKonflikt::beende(TListe::iterator eintrag)
{
  // Ownership moves out before the erase; erasing a filled entry would destroy the conflict that
  // the event still has to hand out.
  const std::unique_ptr<CKonflikt> konflikt = std::move(*eintrag);
  liste().erase(eintrag);
  ereignisKonfliktBeendet().feuern(konflikt.get());
  debugout("Konflikt wurde gel\xF6scht");
}

bool CKonflikt::liegtImEinzugsgebiet(const CKoordinate & feld, const IGebaeude & ti)
{
  const ISpieler * besitzer = ti.getBesitzer();
  return besitzer != nullptr && besitzer->istKoordinateImEinzugsgebietDieserFeriantenInformation(feld, ti.getKoordinate());
}

bool CKonflikt::habenTIsKonfliktMiteinander(const IGebaeude & a, const IGebaeude & b)
{
  return liegenInKonfliktReichweite(a.getKoordinate(), b.getKoordinate());
}

bool CKonflikt::liegenInKonfliktReichweite(const CKoordinate & a, const CKoordinate & b)
{
  const CKoordinate d = a - b;
  const double grenze = std::pow(2.0 * mcFeriantenInformationsEinzugsGebiet, 2.0);
  // Squares are compared, which saves a root. With a catchment radius of 10 the limit would be
  // 400: offices 12 columns and 16 rows apart give 144 + 256 = 400 and still conflict, 12 and 17
  // give 433 and do not.
  return CFloatVektor2D(d.getSpalte(), d.getZeile()).BetragQAD() <= grenze;
}

CKonflikt::SVorschau CKonflikt::getVorschau(const ISpieler & spieler, const CKoordinate & feld)
{
  SVorschau vorschau;
  CMap * map = getSimulationsKarte();
  if (map == nullptr)
    return vorschau;
  for (ISpieler * anderer : ASpieler::getSpielerListe())
  {
    if (anderer == nullptr || anderer == &spieler)
      continue;
    for (const IGebaeude * ti : anderer->getFeriantenInformationenListe())
    {
      // The cheap distance test comes first, because each office that passes it costs a walk over
      // the whole map.
      if (ti == nullptr || !liegenInKonfliktReichweite(ti->getKoordinate(), feld))
        continue;
      CMapIterator it(map);
      for (it.Anfang(); !it.istFertig(); it.Weiter())
        if (spieler.istKoordinateImEinzugsgebietDieserFeriantenInformation(it.getKoordinate(), feld) &&
            liegtImEinzugsgebiet(it.getKoordinate(), *ti))
        {
          // The set keeps a field once however many offices share it, while the number grows for
          // each office. One field shared with two offices gives one entry and a count of 2.
          vorschau.felder.insert(it.getKoordinate());
          ++vorschau.anzahl;
        }
    }
  }
  return vorschau;
}

bool CKonflikt::istLokalerSpielerBeteiligt() const
{
  for (const IGebaeude * ti : {mpVerteidigerTI, mpAngreiferTI})
    if (ti != nullptr && ti->getBesitzer() != nullptr && ti->getBesitzer()->istLokalerSpieler())
      return true;
  return false;
}

void CKonflikt::erstelleEventuellKonflikt(IGebaeude & gebaeude)
{
  // An office without owner has no catchment area to overlap.
  const ISpieler * besitzer = gebaeude.getBesitzer();
  if (!istFeriantenInformation(gebaeude) || besitzer == nullptr)
    return;
  // The new building is the attacker in each conflict begun here, and the office already standing
  // is the defender.
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    if (spieler == besitzer || spieler == nullptr)
      continue;
    // Works on a copy of the office list, so listeners called by beginne cannot invalidate this
    // loop by changing the player's offices.
    const std::list<IGebaeude *> informationen = spieler->getFeriantenInformationenListe();
    for (IGebaeude * ti : informationen)
      if (habenTIsKonfliktMiteinander(*ti, gebaeude))
        beginne(std::make_unique<CKonflikt>(gebaeude, *ti), "Neuer Konflikt");
  }
}

void CKonflikt::beendeEventuellKonflikt(const IGebaeude & gebaeude)
{
  if (!istFeriantenInformation(gebaeude))
    return;
  // Listeners of the end may end further conflicts, so each one is looked for afresh.
  std::vector<const CKonflikt *> beendet;
  for (const std::unique_ptr<CKonflikt> & konflikt : liste())
    if (istBeteiligt(konflikt->mpAngreiferTI, gebaeude) || istBeteiligt(konflikt->mpVerteidigerTI, gebaeude))
      beendet.push_back(konflikt.get());
  for (const CKonflikt * konflikt : beendet)
  {
    // The remembered pointer may already be dangling if a listener ended that conflict, so it is
    // only compared by address and never followed. If it is no longer in the list, nothing is left
    // to do.
    const auto eintrag = std::find_if(liste().begin(), liste().end(),
                                      [konflikt](const std::unique_ptr<CKonflikt> & k) { return k.get() == konflikt; });
    if (eintrag != liste().end())
      beende(eintrag);
  }
}

bool CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(const CKoordinate & feld)
{
  return std::any_of(getListe().begin(), getListe().end(),
                     [&feld](const std::unique_ptr<CKonflikt> & konflikt) { return konflikt->istKonfliktFeld(feld); });
}

bool CKonflikt::istSpielerAnKonfliktBeteiligt(const ISpieler * spieler)
{
  for (const std::unique_ptr<CKonflikt> & konflikt : getListe())
    for (const IGebaeude * ti : {konflikt->mpAngreiferTI, konflikt->mpVerteidigerTI})
      if (ti != nullptr && ti->getBesitzer() == spieler)
        return true;
  return false;
}

int CKonflikt::getAnzahlKonfliktFelderAllerKonflikte(IGebaeude & gebaeude)
{
  int anzahl = 0;
  for (const std::unique_ptr<CKonflikt> & konflikt : getListe())
    if (istBeteiligt(konflikt->mpAngreiferTI, gebaeude) || istBeteiligt(konflikt->mpVerteidigerTI, gebaeude))
      anzahl += static_cast<int>(konflikt->mKonfliktFelder.size());
  return anzahl;
}

CKonflikt::TListe & CKonflikt::liste()
{
  static TListe liste;
  return liste;
}

const CKonflikt::TListe & CKonflikt::getListe() { return liste(); }

void CKonflikt::loescheAlleKonflikte()
{
  // Takes the first entry afresh each time, since listeners may remove others during the event.
  // Conflicts they start meanwhile are ended as well.
  while (!liste().empty())
    beende(liste().begin());
}

void CKonflikt::deinitialisiere() { loescheAlleKonflikte(); }

void CKonflikt::speicherAlleKonflikte(std::ostream & aus)
{
  // The closing brace on its own line is what ladeAlleKonflikte takes as the end of the block;
  // each record before it starts with a brace of its own.
  aus << "Konflikte {" << '\n';
  for (const std::unique_ptr<CKonflikt> & konflikt : getListe())
    aus << *konflikt << ' ';
  aus << '\n' << '}' << '\n';
}

void CKonflikt::ladeAlleKonflikte(std::istream & ein)
{
  std::string ueberschrift;
  char zeichen = 0;
  if (!(ein >> ueberschrift >> zeichen))
  {
    CLog::fehler("Konflikte: der Block fehlt");
    return;
  }
  while (true)
  {
    if (!(ein >> zeichen))
    {
      CLog::fehler("Konflikte: der Block endet ohne \"}\"");
      return;
    }
    // One character decides: a closing brace ends the block, anything else begins a record and is
    // put back for leseDatensatz to read.
    if (zeichen == '}')
      return;
    ein.putback(zeichen);
    TKonfliktFelder felder;
    const IGebaeude * angreifer = nullptr;
    const IGebaeude * verteidiger = nullptr;
    // After a broken record the start of the next one cannot be found, so reading stops. Conflicts
    // begun from earlier records stay in the list.
    if (!leseDatensatz(ein, felder, angreifer, verteidiger))
    {
      CLog::fehler("Konflikte: ein Eintrag ist unvollstaendig; der Rest des Blocks wird nicht gelesen");
      return;
    }
    // The record itself was read completely, so the stream stands before the next one and the loop
    // can go on.
    if (angreifer == nullptr || verteidiger == nullptr)
    {
      CLog::fehler("Konflikte: ein Eintrag nennt eine Ferianteninformation, die es nicht gibt; er wird ausgelassen");
      continue;
    }
    // The constructor is private and std::make_unique could not reach it, hence the plain new.
    beginne(std::unique_ptr<CKonflikt>(new CKonflikt(felder, *angreifer, *verteidiger)),
            "Neuer Konflikt (Einlesekonstruktor)");
  }
}

bool CKonflikt::leseDatensatz(std::istream & ein, TKonfliktFelder & felder, const IGebaeude *& angreifer,
                              const IGebaeude *& verteidiger)
{
  char zeichen = 0;
  if (!(ein >> zeichen))
    return false;
  // Each field's first character is read to look for the closing brace, then put back. If the text
  // ends here, the loop stops with a failed stream, the reads below fail too and the result is
  // false.
  while (ein >> zeichen && zeichen != '}')
  {
    ein.putback(zeichen);
    CKoordinate feld;
    if (!(ein >> feld))
      return false;
    felder.insert(feld);
  }
  ein >> angreifer >> verteidiger;
  return static_cast<bool>(ein);
}

CEreignis1<CKonflikt *> & CKonflikt::ereignisNeuerKonflikt()
{
  static CEreignis1<CKonflikt *> ereignis;
  return ereignis;
}

CEreignis1<CKonflikt *> & CKonflikt::ereignisKonfliktBeendet()
{
  static CEreignis1<CKonflikt *> ereignis;
  return ereignis;
}

void CKonflikt::anmeldenAnEreignisNeuerKonflikt(TVerbindung * verbindung) { ereignisNeuerKonflikt().anmelden(verbindung); }

void CKonflikt::abmeldenVonEreignisNeuerKonflikt(TVerbindung * verbindung) { ereignisNeuerKonflikt().abmelden(verbindung); }

void CKonflikt::anmeldenAnEreignisKonfliktBeendet(TVerbindung * verbindung)
{
  ereignisKonfliktBeendet().anmelden(verbindung);
}

void CKonflikt::abmeldenVonEreignisKonfliktBeendet(TVerbindung * verbindung)
{
  ereignisKonfliktBeendet().abmelden(verbindung);
}

void CKonflikt::debugout(const std::string & anlass)
{
  // The flag is tested first because the text lists every conflict with all its fields, work that
  // would be wasted when debug output is off.
  if (!istGlobalesFlagGesetzt("DebugOut"))
    return;
  std::ostringstream text;
  speicherAlleKonflikte(text);
  CLog::info(anlass + "\n" + text.str());
}

std::ostream & operator<<(std::ostream & aus, const CKonflikt & konflikt)
{
  aus << "{ ";
  // getKonfliktFelder returns a copy, which the range-based loop keeps alive until it ends.
  for (const CKoordinate & feld : konflikt.getKonfliktFelder())
    aus << feld << ' ';
  return aus << " } " << konflikt.getAngreiferTI() << ' ' << konflikt.getVerteidigerTI() << ' ';
}

std::istream & operator>>(std::istream & ein, CKonflikt & konflikt)
{
  // leseDatensatz only inserts, so old fields must go first. The record is read straight into the
  // conflict: after a failure it may hold part of the new fields, and the caller must check the
  // stream.
  konflikt.mKonfliktFelder.clear();
  CKonflikt::leseDatensatz(ein, konflikt.mKonfliktFelder, konflikt.mpAngreiferTI, konflikt.mpVerteidigerTI);
  return ein;
}
