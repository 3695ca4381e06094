/*
 * Lays test footpaths beside the local player's guest network, orders a hotel at the far end of
 * each, and records what the guest reachability checks say around the order. The first call of
 * schritt that finds the player, his staff pool and a free builder lays everything at once through
 * lege; later calls only raise each probe's highest guest count. lege judges all drags by one
 * picture of the network, taken before the first path, and by belegt, the ground earlier probes
 * took. beschreibung then prints mProben.
 */
#include "tools/spiellaeufer/CAnschlussProbe.h"

#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/core/CSimulation.h"
#include "simulation/guests/CGaesteErreichbarkeit.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberTyp.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <locale>
#include <set>
#include <sstream>

namespace
{
// A field's column and row are both even or both odd, so a step across an edge changes both by one
// and a step over a corner changes one of them by two. From (4,2), (5,3) shares an edge and (6,2)
// only a corner.
const CKoordinate cAchsen[4] = {CKoordinate(1, 1), CKoordinate(1, -1), CKoordinate(-1, 1), CKoordinate(-1, -1)};
const CKoordinate cEcken[4] = {CKoordinate(2, 0), CKoordinate(-2, 0), CKoordinate(0, 2), CKoordinate(0, -2)};

// Does not look at the map's bounds: (4,2) plus three times (1,-1) is (7,-1), so the callers test
// the result.
CKoordinate plus(const CKoordinate & a, const CKoordinate & b, int mal = 1)
{
  return CKoordinate(a.getSpalte() + mal * b.getSpalte(), a.getZeile() + mal * b.getZeile());
}

// The fields beside the area, edge to edge.
std::set<CKoordinate> rand(CMap & map, const CBauFlaeche & flaeche)
{
  std::set<CKoordinate> felder;
  CBauFlaecheNachbarIterator nachbar(&map, flaeche);
  for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
    felder.insert(nachbar.getKoordinate());
  return felder;
}
} // namespace

void CAnschlussProbe::schritt(CSimulation & simulation)
{
  // While no builder is free, mGelegt stays false and the next step tries again.
  if (!mGelegt)
  {
    lege(simulation);
    return;
  }
  CMap & map = *simulation.getMap();
  for (SProbe & probe : mProben)
  {
    // The field may hold no building, or one that is no hotel; the highest count reached so far
    // then stays.
    const CFeld * feld = map.getFeldConst(probe.hotel);
    if (feld == nullptr || feld->hatKeinGebaeude())
      continue;
    IGebaeude & hotel = feld->getGebaeude().getKompositum();
    if (hotel.getGebaeudeTyp().istHotel())
      probe.gaeste = std::max(probe.gaeste, hotel.getAuslastung());
  }
}

void CAnschlussProbe::lege(CSimulation & simulation)
{
  ISpieler * spieler = nullptr;
  for (ISpieler * s : ASpieler::getSpielerListe())
    if (s != nullptr && s->istLokalerSpieler())
      spieler = s;
  if (spieler == nullptr || spieler->getAngestelltenPool() == nullptr)
    return;
  std::vector<CBauarbeiter *> frei;
  for (CBauarbeiter * bauarbeiter : spieler->getAngestelltenPool()->getBauarbeiter())
    if (bauarbeiter != nullptr && !bauarbeiter->hatBaustelle())
      frei.push_back(bauarbeiter);
  if (frei.empty())
    return;
  // Set before the network and the hotel types are known: if either turns out empty, this run has
  // no probes and lege is not tried again.
  mGelegt = true;
  CMap & map = *simulation.getMap();
  IWegeGraph & graph = *CWegeGraph::getWegeGraphDurchZugangsArt(CUrlauberTyp::getZugangsArtStatic());

  // The fields guests reach now, and the car roads.
  std::set<CKoordinate> netz;
  for (IGebaeude * buero : spieler->getFeriantenInformationenListe())
    if (const CGaesteErreichbarkeit::SNetz * n = buero != nullptr ? CUrlauber::getGaesteNetz(buero->getKompositum()) : nullptr)
    {
      CKoordinate egal;
      // The answer in egal goes unused; keep the call ahead of the copy from mFelder.
      CGaesteErreichbarkeit::findeNaechstesFeld(*n, graph, map, CKoordinate(0, 0), egal);
      netz.insert(n->mFelder.begin(), n->mFelder.end());
      // A path beside the office's side is one of its ways out: its fields count with the network.
      CBauFlaechenIterator teil = CBauFlaeche(&map, buero->getKompositum()).getIterator();
      for (teil.Anfang(); !teil.istFertig(); teil.Weiter())
        netz.insert(teil.getKoordinate());
    }
  std::vector<CKoordinate> strassen;
  // Odd rows begin at column 1 and even rows at column 0, in steps of two, because only such pairs
  // name a field: row 3 is read at columns 1, 3, 5.
  for (int zeile = 0; zeile < map.getAnzahlZeilen(); ++zeile)
    for (int spalte = zeile % 2; spalte < map.getAnzahlSpalten(); spalte += 2)
      if (const CFeld * feld = map.getFeldConst(CKoordinate(spalte, zeile));
          feld != nullptr && feld->hatStrasse() && !feld->istVonStrassenArt(KStrassen::mcSA_Fussweg) &&
          spieler->istKoordinateImEinzugsgebietDerFeriantenInformationen(CKoordinate(spalte, zeile)))
        strassen.emplace_back(spalte, zeile);
  // A list that can be drawn from by index, in the set's sorted order, so that a seed picks the
  // same fields again. netz does not change from here on, so the probes' own paths do not count as
  // network.
  const std::vector<CKoordinate> netzListe(netz.begin(), netz.end());
  if (netzListe.empty())
    return;
  // The hotels he may build, smallest first: where a big one finds no room beside the drag, a small one may.
  std::vector<std::pair<int, const CGebaeudeTyp *>> hotelTypen;
  for (const CGebaeudeTyp * typ : simulation.getGebaeudeFabrik().getPrototypListe())
    if (typ->istHotel() && spieler->darfGebaeudeBauen(*typ))
    {
      // The type is laid on a network field only to count its fields; whether it could stand there
      // does not matter.
      int felder = 0;
      CBauFlaechenIterator teil = CBauFlaeche(&map, netzListe.front(), *typ).getIterator();
      for (teil.Anfang(); !teil.istFertig(); teil.Weiter())
        ++felder;
      hotelTypen.emplace_back(felder, typ);
    }
  // Types of equal size keep the factory's order, which keeps the choice repeatable.
  std::stable_sort(hotelTypen.begin(), hotelTypen.end(),
                   [](const auto & a, const auto & b) { return a.first < b.first; });
  if (hotelTypen.empty())
    return;

  // Every probe keeps clear of the others, so that each hotel has its own path alone.
  std::set<CKoordinate> belegt;
  const auto beiRoute = [](const std::vector<CKoordinate> & route, const CKoordinate & feld) {
    return std::find(route.begin(), route.end(), feld) != route.end();
  };
  // A place beside the drag's far end that the building's own check takes, touching neither the
  // network nor another probe, nearest first.
  const auto suchePlatz = [&](const std::vector<CKoordinate> & route, const CKoordinate & ende,
                              CBauarbeiter & bauarbeiter, const CGebaeudeTyp *& typ) {
    // One type is tried at all distances up to 6 before the next larger one gets its turn, so size
    // goes before nearness.
    for (const auto & [felder, kandidat] : hotelTypen)
      for (int weite = 0; weite <= 6; ++weite)
        for (int ds = -weite; ds <= weite; ++ds)
          for (int dz = -weite; dz <= weite; ++dz)
          {
            // Only the border of the square is new at each distance: at 2 the offset (1,1) is
            // skipped, since distance 1 has already tried it.
            if (std::max(std::abs(ds), std::abs(dz)) != weite)
              continue;
            const CKoordinate feld = plus(ende, CKoordinate(ds, dz));
            if (!map.istFeldKoordinateTeilDerMap(feld))
              continue;
            const CBauFlaeche flaeche(&map, feld, *kandidat);
            const std::set<CKoordinate> ring = rand(map, flaeche);
            // The hotel must share an edge with the drag's far end. Its other neighbours may be
            // fields of this route, but neither network nor ground of another probe.
            bool allein = ring.count(ende) != 0;
            for (const CKoordinate & r : ring)
              allein = allein && netz.count(r) == 0 && (beiRoute(route, r) || belegt.count(r) == 0);
            CBauFlaechenIterator teil = flaeche.getIterator();
            for (teil.Anfang(); !teil.istFertig(); teil.Weiter())
              allein = allein && !beiRoute(route, teil.getKoordinate()) && belegt.count(teil.getKoordinate()) == 0;
            // The game's own check runs last and sees the path already laid, because suchePlatz is
            // called after the path's order was carried out.
            if (allein && CSimulationsBefehlBauarbeiterBautHaus(bauarbeiter, feld, *kandidat).istAusfuehrbar())
            {
              typ = kandidat;
              return feld;
            }
          }
    // typ is left null, and that is what lege tests; the coordinate only fills the return value.
    return CKoordinate(-1, -1);
  };

  // The fields that meet the network at a corner and nowhere edge to edge.
  std::vector<CKoordinate> ecken;
  {
    std::set<CKoordinate> gesehen;
    for (const CKoordinate & basis : netzListe)
      for (const CKoordinate & ecke : cEcken)
      {
        const CKoordinate feld = plus(basis, ecke);
        // A field can be the corner of several network fields; gesehen lets it into ecken once, so
        // it is not drawn more often than others.
        if (netz.count(feld) != 0 || !gesehen.insert(feld).second || !map.istFeldKoordinateTeilDerMap(feld))
          continue;
        bool nurEcke = true;
        // The ring of a one by one area is the field's four edge neighbours.
        for (const CKoordinate & nachbar : rand(map, CBauFlaeche(&map, feld, 1, 1)))
          nurEcke = nurEcke && netz.count(nachbar) == 0;
        if (nurEcke)
          ecken.push_back(feld);
      }
  }

  // The joining kinds first, while the network is still clear of the probes' paths.
  const char * arten[4] = {"Anschluss", "Kurz", "Ecke", "Autostrasse"};
  // mAnzahl is an upper limit: a drag that finds nothing in its 3000 tries leaves no probe, and
  // its number is spent. The kinds repeat every four, so drag 5 is a "Kurz" again.
  for (int n = 0; n < mAnzahl && !frei.empty(); ++n)
  {
    const std::string art = arten[n % 4];
    for (int versuch = 0; versuch < 3000; ++versuch)
    {
      // Each call of ziehe moves the generator on; adding, dropping or reordering one changes the
      // later probes of the same seed.
      const CKoordinate achse = cAchsen[ziehe(4)];
      CKoordinate start;
      if (art == "Autostrasse")
      {
        // No try could succeed without a car road, so the break gives up this drag, not just this
        // try.
        if (strassen.empty())
          break;
        start = plus(strassen[static_cast<std::size_t>(ziehe(static_cast<int>(strassen.size())))], achse);
      }
      else if (art == "Ecke")
      {
        // Few fields of a network's side touch it only at a corner: drawn from those.
        if (ecken.empty())
          break;
        start = ecken[static_cast<std::size_t>(ziehe(static_cast<int>(ecken.size())))];
      }
      else
      {
        const CKoordinate basis = netzListe[static_cast<std::size_t>(ziehe(static_cast<int>(netzListe.size())))];
        // From the network field (4,2) along (1,1), "Anschluss" starts at (5,3), edge to edge, and
        // "Kurz" at (6,4), with one field left between.
        start = plus(basis, achse, art == "Kurz" ? 2 : 1);
      }
      // Away from where it starts, or across it.
      const CKoordinate richtung = ziehe(2) == 0 ? achse : cAchsen[ziehe(4)];
      // One to three steps: from (5,3) along (1,1) the drag ends at (6,4), (7,5) or (8,6).
      const CKoordinate ende = plus(start, richtung, 1 + ziehe(3));
      if (!map.istFeldKoordinateTeilDerMap(start) || !map.istFeldKoordinateTeilDerMap(ende))
        continue;
      CSimulationsBefehlBauarbeiterBautWeg weg(CIntvector2D(start.getSpalte(), start.getZeile()), ende,
                                               static_cast<unsigned char>(KStrassen::mcSA_Fussweg), frei.back());
      const std::vector<CKoordinate> route = weg.getRoutenFelder();
      if (route.empty() || !weg.istAusfuehrbar())
        continue;
      // A drag of the kind: what it may touch of the network besides its kind's own touch is nothing.
      bool passt = true;
      for (const CKoordinate & feld : route)
      {
        passt = passt && netz.count(feld) == 0 && belegt.count(feld) == 0;
        // Only "Anschluss" may run along the network. A "Kurz" from (6,4) that turns back along
        // (-1,-1) reaches (5,3), beside the network field (4,2), and is dropped here.
        for (const CKoordinate & nachbar : rand(map, CBauFlaeche(&map, feld, 1, 1)))
          passt = passt && belegt.count(nachbar) == 0 && (art == "Anschluss" || netz.count(nachbar) == 0);
      }
      if (!passt)
        continue;
      // The word the view shows while the path is dragged; the builder walks the new path to the site.
      const bool wegAngeschlossen = CUrlauber::istWegAmGaesteNetz(*spieler, weg.getWegFelder()).value_or(false);
      weg.fuehreAus();
      const CGebaeudeTyp * hotelTyp = nullptr;
      const CKoordinate platz = suchePlatz(route, ende, *frei.back(), hotelTyp);
      // The path is on the map by now, with or without a hotel, so its fields and their neighbours
      // are closed to later probes in both cases.
      for (const CKoordinate & k : route)
        for (const CKoordinate & r : rand(map, CBauFlaeche(&map, k, 1, 1)))
          belegt.insert(r);
      belegt.insert(route.begin(), route.end());
      // Without a place the builder stays free, and the next try draws the same kind again.
      if (hotelTyp == nullptr)
        continue;
      SProbe probe;
      probe.art = art;
      probe.von = start;
      probe.bis = ende;
      probe.hotel = platz;
      // Then the word while the hotel is placed.
      probe.wegAngeschlossen = wegAngeschlossen;
      // Asked before the order below puts anything on the place.
      probe.bauplatzErreichbar =
        CUrlauber::istBauplatzFuerGaesteErreichbar(spieler, CBauFlaeche(&map, platz, *hotelTyp)).value_or(false);
      CSimulationsBefehlBauarbeiterBautHaus(*frei.back(), platz, *hotelTyp).fuehreAus();
      // The same builder is used for the path, the search and the hotel, so he leaves the list
      // only now; each probe takes one.
      frei.pop_back();
      // Read in the same step as the order, before the game moves on. If the order left no
      // building on the field, the probe says "nein".
      const CFeld * feld = map.getFeldConst(platz);
      probe.gemeldet = feld != nullptr && !feld->hatKeinGebaeude() &&
                       CUrlauber::istFuerKeinenGastErreichbar(feld->getGebaeude().getKompositum());
      // Closing the hotel's border as well as its ground keeps later paths and hotels from
      // touching it.
      for (const CKoordinate & r : rand(map, CBauFlaeche(&map, platz, *hotelTyp)))
        belegt.insert(r);
      CBauFlaechenIterator teil = CBauFlaeche(&map, platz, *hotelTyp).getIterator();
      for (teil.Anfang(); !teil.istFertig(); teil.Weiter())
        belegt.insert(teil.getKoordinate());
      mProben.push_back(probe);
      break;
    }
  }
}

std::string CAnschlussProbe::beschreibung() const
{
  std::ostringstream aus;
  // Numbers print without grouping marks whatever the global locale is, so 1200 guests stay
  // "1200".
  aus.imbue(std::locale::classic());
  if (mProben.empty())
    aus << "Anschlussprobe: keine\n";
  const auto janein = [](bool wert) { return wert ? "ja" : "nein"; };
  for (const SProbe & probe : mProben)
    aus << "Anschlussprobe: " << probe.art << " " << probe.von.alsString() << "-" << probe.bis.alsString() << " Weg "
        << janein(probe.wegAngeschlossen) << " Bauplatz " << janein(probe.bauplatzErreichbar) << " gemeldet "
        << janein(probe.gemeldet) << " Gaeste " << probe.gaeste << "\n";
  return aus.str();
}
