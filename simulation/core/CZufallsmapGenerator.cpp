/*
 * Fills a map in three passes that build on each other: corners are raised, ground is chosen from
 * the corner heights, trees from the ground. The order therefore has to stay. Random numbers are
 * drawn only for the patches of ground, from the shared simulation stream, so the number and order
 * of draws also affect whatever draws next. A separate check replays the height pass on a list of
 * numbers and compares a given map with it.
 */
#include "simulation/core/CZufallsmapGenerator.h"

#include "foundation/CKoordinate.h"
#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "foundation/ZufallSimu.h"
#include "simulation/map/CFeldEcke.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapAusschnittIterator.h"
#include "simulation/map/CMapHoehenIterator.h"
#include "simulation/map/CMapIterator.h"

#include <cmath>

#include <vector>

namespace
{
// The global stream repeats after this many draws; a patch position not found within one period
// would never be found.
constexpr int ckZufallsPeriode = 32767;
} // namespace

void CZufallsmapGenerator::generiereZufallsmap() const
{
  if (mpMap == nullptr)
  {
    CLog::fehler("Zufallsmap: keine Map gesetzt, nichts erzeugt");
    return;
  }
  CMapHoehenIterator hoehen(mpMap);
  HoehenstufenFestlegen(hoehen);
  UntergrundBestimmung();
  bestimmeGestruepp();
}

void CZufallsmapGenerator::HoehenstufenFestlegen(CMapHoehenIterator &) const { erstelleEinfacheEbeneDerHoeheEins(); }

void CZufallsmapGenerator::erstelleEinfacheEbeneDerHoeheEins() const
{
  // Only the inner corner points rise: the edge stays at the sea's height.
  CMapHoehenIterator punkt(mpMap);
  for (punkt.Anfang(); !punkt.istFertig(); punkt.Weiter())
    punkt.hebeOhneUmgebungOhneTest();
}

int CZufallsmapGenerator::findeFremdeEcke(const CMap & map)
{
  // The plain as erstelleEinfacheEbeneDerHoeheEins raises it, walked on a copy of the corner
  // heights: each inner corner once, the map's edge not at all.
  const std::vector<CFeldEcke> & ecken = map.getFeldEcken();
  std::vector<int> erwartet(ecken.size(), 0);
  CMapHoehenIterator punkt(const_cast<CMap *>(&map)); // only reads
  for (punkt.Anfang(); !punkt.istFertig(); punkt.Weiter())
  {
    const CFeldEcke * ecke = &map.getFeldEckeConst(punkt.getKoordinate());
    // Only a corner inside the vector has an index there, so the bounds are tested before the
    // subtraction.
    if (!map.istRandHoehe(punkt.getKoordinate()) && ecke >= ecken.data() && ecke < ecken.data() + ecken.size())
      ++erwartet[static_cast<std::size_t>(ecke - ecken.data())];
  }
  // Corners that were not counted, the edge among them, are expected at 0, and water must stand at
  // 0 everywhere.
  for (std::size_t j = 0; j < ecken.size(); ++j)
    if (ecken[j].mHoehe != erwartet[j] || ecken[j].mWasserSpiegel != 0)
      return static_cast<int>(j);
  return -1;
}

void CZufallsmapGenerator::UntergrundBestimmung() const
{
  // Every setting kind, and a game without one, gets the summer landscape.
  UntergrundSommerWelt();
}

void CZufallsmapGenerator::UntergrundSommerWelt() const
{
  CMapIterator feld(mpMap);
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    // Corners at 0, 0, 1, 1 give minimum 0 and maximum 1, so a sloping field becomes beach; all at
    // 1 gives grass, all at 0 sea.
    if (feld.getMinHoehe() != 0)
      feld.setUntergrund(mcUA_Gras);
    else if (feld.getMaxHoehe() != 0)
      feld.setUntergrund(mcUA_Strand);
    else
      feld.setUntergrund(mcUA_Meer);
  }
  // One patch for each full hundred fields: 250 fields get 2, 99 get none.
  const unsigned int flecken = mpMap->getAnzahlFelder() / 100;
  for (unsigned int i = 0; i < flecken; ++i)
    setzeFlecken();
}

void CZufallsmapGenerator::setzeFlecken() const
{
  const int spalten = mpMap->getAnzahlSpalten();
  const int zeilen = mpMap->getAnzahlZeilen();
  CKoordinate mitte(1, 2);
  for (int versuch = 0; !mitte.istGueltig(); ++versuch)
  {
    // Each try takes three draws, and 3 does not divide 32767, so this many tries start once at
    // every point of the period.
    if (versuch == ckZufallsPeriode)
    {
      CLog::fehler("Zufallsmap: keine Feldposition fuer einen Flecken gefunden");
      return;
    }
    // The discarded draw still moves the stream on; without it all later positions and ground
    // kinds would shift.
    getNaechsterZufallSimu();
    const int x = getNaechsterZufallSimu() % spalten;
    const int y = getNaechsterZufallSimu() % zeilen;
    mitte = CKoordinate(x, y);
  }
  CMapAusschnittIterator ausschnitt(mpMap);
  ausschnitt.setAusschnitt(CRechteck(mitte.getSpalte() - 1, mitte.getZeile() - 1, 3, 3));
  const unsigned int untergrund = getNaechsterZufallSimu() % 2 == 1 ? mcUA_Erde : mcUA_Gras;
  // Near the map's edge part of the square lies outside, so membership is tested before the height
  // is read.
  for (ausschnitt.Anfang(); !ausschnitt.istFertig(); ausschnitt.Weiter())
    if (ausschnitt.istTeilDerMap() && ausschnitt.getMinHoehe() != 0)
      ausschnitt.setUntergrund(static_cast<std::uint8_t>(untergrund));
}

void CZufallsmapGenerator::bestimmeGestruepp() const
{
  const CIntProzentWert maximum(75);
  CMapIterator feld = mpMap->getIterator();
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    const int dichte = bestimmeBaumDichte(maximum, feld.getKoordinate()).getWert();
    feld.setBaumArt(mcBA_Keine);
    if (dichte > 30)
    {
      if (feld.getUntergrund() == mcUA_Gras)
        feld.setBaumArt(mcBA_Baum);
      else if (feld.getUntergrund() == mcUA_Erde)
        feld.setBaumArt(mcBA_Palme);
    }
    if (feld.getBaumArt() == mcBA_Keine)
      continue;
    // Density 75 passes 40, 55 and 70 and raises the variation three times; 40 or less leaves it
    // alone.
    for (int stufe = 40; stufe < dichte; stufe += 15)
      feld.incBaumVariation();
  }
}

CIntProzentWert CZufallsmapGenerator::bestimmeBaumDichte(const CIntProzentWert & maximum, const CKoordinate & feld)
{
  // Column 4, row 4 gives a wave of about 1.999 and so 149 for a maximum of 75; column 4, row 12
  // gives about 0.004 and so 0.
  const double welle = std::sin(feld.getSpalte() / 2.5) * std::sin(feld.getZeile() / 2.5) + 1.0;
  return CIntProzentWert(static_cast<int>(maximum.getWert() * welle));
}
