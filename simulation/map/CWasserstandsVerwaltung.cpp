/*
 * Moves water through the footpath tubes in ticks and passes the result on to the path networks.
 * The water tick asks istRoehreOffen for each footpath field, which combines the field's lock, the
 * walk along the tube and the neighbours' levels, and then sets and announces the new levels. The
 * edge tick hands each footpath field to sperreKanten, which marks its edges by the level it
 * finds. The handler for built roads does both for the changed fields without waiting for a tick.
 * All three are registered by initialisiere and stay on until deinitialisiere.
 */
#include "simulation/map/CWasserstandsVerwaltung.h"

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"

#include <vector>

CWasserstandsVerwaltung::CWasserstandsVerwaltung() = default;

CWasserstandsVerwaltung::~CWasserstandsVerwaltung() = default;

CEreignis1<const CKoordinate &> & CWasserstandsVerwaltung::aenderungWasserstand()
{
  static CEreignis1<const CKoordinate &> ereignis;
  return ereignis;
}

void CWasserstandsVerwaltung::anmeldenAnAenderungWasserstand(TVerbindungWasserstand * verbindung)
{
  aenderungWasserstand().anmelden(verbindung);
}

void CWasserstandsVerwaltung::abmeldenVonAenderungWasserstand(TVerbindungWasserstand * verbindung)
{
  aenderungWasserstand().abmelden(verbindung);
}

void CWasserstandsVerwaltung::initialisiere()
{
  // Without parameters or a setting there is no deep sea, and nothing to do.
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  // The istAktiv test keeps a second call from registering the handlers twice; a new game needs
  // deinitialisiere first.
  if (welt == nullptr || welt->getTyp() != UW_TiefseeWelt || istAktiv())
    return;
  const auto periode = static_cast<std::uint32_t>(mcWasserstandsVerwaltungsTakt);
  mpWasserstandsTaktVerbindung = std::make_unique<CEreignisBehandler0<CWasserstandsVerwaltung>>(
    this, &CWasserstandsVerwaltung::wennWasserstandAenderungsTakt);
  // Phases count from the game's first step, not from this registration: a loaded game has to tick
  // in the steps the saved one did.
  anmeldenAnTakt(mpWasserstandsTaktVerbindung.get(), periode, getPhaseFuerSchritt(2, periode));
  mpWegeKantenSperrenTaktVerbindung = std::make_unique<CEreignisBehandler0<CWasserstandsVerwaltung>>(
    this, &CWasserstandsVerwaltung::wennWegeKantenSperrenTakt);
  // One step after the water tick, so the edges are marked from levels that were just brought up
  // to date.
  anmeldenAnTakt(mpWegeKantenSperrenTaktVerbindung.get(), periode, getPhaseFuerSchritt(3, periode));
  mpStrasseGebautVerbindung =
    std::make_unique<CEreignisBehandler1<CWasserstandsVerwaltung, const CMap::TVeraenderungsListe &>>(
      this, &CWasserstandsVerwaltung::wennStrasseGebaut);
  if (ASimulationsKlientIntern::existiertSimulation())
    ASimulationsKlientIntern::getSimulation().anmeldenAnEreignisStrasseGebaut(mpStrasseGebautVerbindung.get());
}

void CWasserstandsVerwaltung::deinitialisiere()
{
  const auto periode = static_cast<std::uint32_t>(mcWasserstandsVerwaltungsTakt);
  for (auto * verbindung : {&mpWasserstandsTaktVerbindung, &mpWegeKantenSperrenTaktVerbindung})
    if (*verbindung)
    {
      // Unregistered with the period used at registration, and before the handler object is
      // deleted.
      abmeldenVonTakt(verbindung->get(), periode);
      verbindung->reset();
    }
  if (mpStrasseGebautVerbindung)
  {
    // When the simulation is already gone there is nothing to unregister from, and the handler is
    // just deleted.
    if (ASimulationsKlientIntern::existiertSimulation())
      ASimulationsKlientIntern::getSimulation().abmeldenVonEreignisStrasseGebaut(mpStrasseGebautVerbindung.get());
    mpStrasseGebautVerbindung.reset();
  }
}

void CWasserstandsVerwaltung::wennWasserstandAenderungsTakt()
{
  CMap * map = getSimulation().getMap();
  if (map == nullptr)
    return;
  struct SAenderung
  {
    CKoordinate mKoordinate;
    std::uint8_t mStand;
  };
  // Every change is decided from the levels as they stand, then all are applied in walk order.
  std::vector<SAenderung> aenderungen;
  CMapIterator feld = map->getIterator();
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    const CStrasse & strasse = feld.getFeld().getStrasseConst();
    if (!strasse.istVonStrassenArt(mcSA_Fussweg))
      continue;
    const std::uint8_t stand = strasse.getWasserStand();
    std::uint8_t zufluss = 0;
    // A closed field loses one level and stops at 0. An open one below the maximum takes the
    // smaller of its level plus one and the inflow: level 1 with inflow 4 becomes 2, but level 3
    // with inflow 1 falls straight to 1. With level 0 and inflow 0 the entry is still made, so the
    // event fires although nothing changed. An open field at the maximum is left alone.
    if (!istRoehreOffen(feld, zufluss))
    {
      if (stand > 0)
        aenderungen.push_back({feld.getKoordinate(), static_cast<std::uint8_t>(stand - 1)});
    }
    else if (stand < mcMaximalerWasserStand)
      aenderungen.push_back({feld.getKoordinate(), std::min(static_cast<std::uint8_t>(stand + 1), zufluss)});
  }
  // Each event fires right after its own level is set, so a handler still sees the old levels on
  // fields further down the list.
  for (const SAenderung & aenderung : aenderungen)
  {
    map->getFeld(aenderung.mKoordinate)->getStrasse().setWasserStand(aenderung.mStand);
    aenderungWasserstand().feuern(aenderung.mKoordinate);
  }
}

bool CWasserstandsVerwaltung::istRoehreOffen(const CMapIterator & feld, std::uint8_t & zufluss)
{
  zufluss = 0;
  const CKoordinate c = feld.getKoordinate();
  const bool mitSchleusen = existiertSchleusenVerwaltung();
  // A lock on the field decides alone, before its pieces are looked at. A sabotaged one gives full
  // inflow, yet the field still rises by only one level per tick.
  if (mitSchleusen && getSchleusenVerwaltung().hatSchleuse(c))
  {
    if (!getSchleusenVerwaltung().getSchleuse(c)->getSabotiert())
      return false;
    zufluss = mcMaximalerWasserStand;
    return true;
  }
  const unsigned int stueck = feld.getFeld().getStrasseConst().getStrassenStueck(mcSA_Fussweg);
  // Has to be answered before the walk: without pieces there are no directions, and the walk would
  // report the field as closed.
  if (stueck == mcSS_KeineVerbindung)
  {
    zufluss = mcMaximalerWasserStand;
    return true;
  }
  const std::set<CKoordinate> richtungen = getRoehrenRichtungen(stueck);
  if (!kommtWasserEntlangDerRoehre(*feld.getMap(), c))
    return false;
  // The walk only tells that water can come; how high it may rise depends on the direct
  // neighbours.
  zufluss = berechneMaxWasserstand(c, richtungen);
  return true;
}

std::set<CKoordinate> CWasserstandsVerwaltung::getRoehrenRichtungen(unsigned int stueck)
{
  std::set<CKoordinate> richtungen;
  // One bit in common with the axis mask is enough to add both steps of that axis. A crossing with
  // pieces on both axes gets all four steps.
  if ((stueck & mcSS_LURO) != 0)
  {
    richtungen.insert(CKoordinate(-1, 1));
    richtungen.insert(CKoordinate(1, -1));
  }
  if ((stueck & mcSS_LORU) != 0)
  {
    richtungen.insert(CKoordinate(-1, -1));
    richtungen.insert(CKoordinate(1, 1));
  }
  return richtungen;
}

bool CWasserstandsVerwaltung::kommtWasserEntlangDerRoehre(const CMap & map, const CKoordinate & c)
{
  const bool mitSchleusen = existiertSchleusenVerwaltung();
  const unsigned int stueck = map.getFeld(c)->getStrasseConst().getStrassenStueck(mcSA_Fussweg);
  // One open direction is enough; an intact lock ends only the walk in its own direction. From
  // (4,4) along (1,1), a footpath on (5,5) and none on (6,6) means water comes.
  for (const CKoordinate & d : getRoehrenRichtungen(stueck))
  {
    // Off the map the fields answer as fields without a road, so every walk ends.
    for (CKoordinate p = c + d;; p += d)
    {
      // The lock is asked before the road, so an intact lock stops the water even if the tube ends
      // on its field.
      if (mitSchleusen && getSchleusenVerwaltung().hatSchleuse(p))
      {
        if (getSchleusenVerwaltung().getSchleuse(p)->getSabotiert())
          return true;
        break;
      }
      if (!map.getFeld(p)->getStrasseConst().istVonStrassenArt(mcSA_Fussweg))
        return true;
    }
  }
  // Reached when an intact lock closes every direction, or when the field has no directions at
  // all.
  return false;
}

std::uint8_t CWasserstandsVerwaltung::berechneMaxWasserstand(const CKoordinate & koordinate,
                                                             const std::set<CKoordinate> & richtungen)
{
  CMap * map = getSimulation().getMap();
  std::uint8_t hoechster = 0;
  for (const CKoordinate & d : richtungen)
  {
    const CStrasse & nachbar = map->getFeld(koordinate + d)->getStrasseConst();
    // A side without a footpath is an open end and gives full inflow, whatever the other
    // neighbours hold.
    if (!nachbar.istVonStrassenArt(mcSA_Fussweg))
      return mcMaximalerWasserStand;
    // The wettest neighbour sets the limit: levels 2 and 4 give 4.
    hoechster = std::max(hoechster, nachbar.getWasserStand());
  }
  return hoechster;
}

void CWasserstandsVerwaltung::wennWegeKantenSperrenTakt()
{
  CMap * map = getSimulation().getMap();
  if (map == nullptr)
    return;
  CMapIterator feld = map->getIterator();
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    const CStrasse & strasse = feld.getFeld().getStrasseConst();
    // Runs for every footpath field, changed or not, so marks that no longer fit the level are put
    // right here.
    if (strasse.istVonStrassenArt(mcSA_Fussweg))
      sperreKanten(feld.getKoordinate(), strasse.getWasserStand() != 0);
  }
}

void CWasserstandsVerwaltung::sperreKanten(const CKoordinate & koordinate, bool nass)
{
  // Guests and staff have separate networks, and both need the same marks. The path system must
  // exist; wennStrasseGebaut asks for it before calling.
  CWegeGraph * graphen[] = {&getWegeSystem().getWegeGraphUrlauber(), &getWegeSystem().getWegeGraphAngestellte()};
  for (CWegeGraph * graph : graphen)
    for (CWegeKante * kante : graph->getKantenListe(koordinate))
    {
      // Remembered so that a network counts a change only when a mark really flips, not on every
      // tick.
      const bool vorher = kante->istGeflutet();
      if (!nass)
        kante->setGeflutet(false);
      else if (kante->getSchiene() == nullptr || kante->getSchiene()->getName().compare(0, 6, "FWende") != 0)
        kante->setGeflutet(true);
      // A flooded path is no way for most: what was worked out on the network no longer holds.
      if (kante->istGeflutet() != vorher)
        graph->zaehleVeraenderung();
    }
}

void CWasserstandsVerwaltung::wennStrasseGebaut(const CMap::TVeraenderungsListe & veraenderungen)
{
  for (const CMapVeraenderung & veraenderung : veraenderungen)
  {
    const CStrasse & strasse = veraenderung.mIterator.getFeld().getStrasseConst();
    if (!strasse.istVonStrassenArt(mcSA_Fussweg))
      continue;
    const CKoordinate koordinate = veraenderung.mIterator.getKoordinate();
    // Only a field that had no footpath before starts full; one whose pieces merely changed keeps
    // its level.
    if (!veraenderung.mFeldVorher.getStrasseConst().istVonStrassenArt(mcSA_Fussweg))
    {
      veraenderung.mIterator.getMap()->getFeld(koordinate)->getStrasse().setWasserStand(mcMaximalerWasserStand);
      aenderungWasserstand().feuern(koordinate);
    }
    // The path networks have just laid this field's edges anew, dry. Left so until the next edge tick,
    // a command checked in between (a building ordered in the same step as its tube) would find a way
    // through water that the tick then closes: the order taken, and its site cut off right after.
    if (existiertWegeSystem())
      sperreKanten(koordinate, strasse.getWasserStand() != 0);
  }
}
