/*
 * Works out the fields of a road dragged from a start to an end, then walks them in order.
 * bestimmeWeg has sucheWeg1 try one route per starting axis, rates both with bewerteWeg by how
 * well the ground fits, and keeps the better one in mRoute. The walking methods move mAktuell over
 * that route and copy the field into mPosition. setzeAchsen must run before bestimmeWeg, because
 * the search steers by the axes and by the sum and difference of the end.
 */
#include "simulation/paths/CStrassenBauFlaechenIterator.h"

#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <limits>
#include <ostream>

namespace
{
// A step of (1, 1) changes the sum by 2 and keeps the difference; a step of (-1, 1) changes the
// difference by -2 and keeps the sum. The search can therefore close the two gaps independently.
// The 64-bit type keeps the arithmetic from overflowing.
std::int64_t routenSumme(const CKoordinate & k) { return static_cast<std::int64_t>(k.getSpalte()) + k.getZeile(); }
std::int64_t routenDifferenz(const CKoordinate & k) { return static_cast<std::int64_t>(k.getSpalte()) - k.getZeile(); }

// A field the road may take without penalty when it leaves toward the next field.
bool passtZurStrasse(const CMapIterator & feld, const CKoordinate & schritt)
{
  if (feld.istEben())
    return true;
  // Equal column and row steps mean the (1, 1) axis in either direction; each axis accepts its own
  // two kinds of ramp.
  if (schritt.getSpalte() == schritt.getZeile())
    return feld.istRampeNWSO() || feld.istRampeSONW();
  return feld.istRampeNOSW() || feld.istRampeSWNO();
}

// Start and end of a route read from text: fields within two rings of the map, so that no text can
// make the search walk far.
bool istRoutenFeldNahDerKarte(const CMap * map, const CKoordinate & k)
{
  if (map == nullptr || !CMap::istGueltigeFeldKoordinate(k))
    return false;
  // On a map of 64 columns, columns -2 to 65 are accepted.
  return k.getSpalte() >= -2 && k.getSpalte() <= map->getAnzahlSpalten() + 1 && k.getZeile() >= -2 &&
         k.getZeile() <= map->getAnzahlZeilen() + 1;
}
} // namespace

CStrassenBauFlaechenIterator::CStrassenBauFlaechenIterator(const CBauFlaechenIterator & flaeche,
                                                           const CKoordinate & start, const CKoordinate & ende)
  : CBauFlaechenIterator(flaeche), mStartKoordinate(start), mEndKoordinate(ende)
{
  setzeAchsen();
  bestimmeWeg();
  Anfang();
}

CStrassenBauFlaechenIterator::CStrassenBauFlaechenIterator(const CStrassenBauFlaechenIterator & anderer)
  : CBauFlaechenIterator(anderer), mStartKoordinate(anderer.mStartKoordinate), mEndKoordinate(anderer.mEndKoordinate),
    mRoute(anderer.mRoute), mEndSumme(anderer.mEndSumme), mEndDifferenz(anderer.mEndDifferenz),
    mAchseA(anderer.mAchseA), mAchseB(anderer.mAchseB), mReserveKoordinate(anderer.mReserveKoordinate)
{
  // The index is looked up through the field the other walk stands on. A copy of a finished walk
  // stands at the start again.
  mAktuell = 0;
  if (!anderer.istFertig())
  {
    auto gleich = std::find(mRoute.begin(), mRoute.end(), anderer.mRoute[anderer.mAktuell]);
    if (gleich != mRoute.end())
      mAktuell = static_cast<std::size_t>(gleich - mRoute.begin());
  }
  if (mAktuell < mRoute.size())
    mPosition = mRoute[mAktuell];
}

CStrassenBauFlaechenIterator::CStrassenBauFlaechenIterator(std::istream & ein) : CBauFlaechenIterator()
{
  // If the text is refused, the route stays empty and istFertig is true at once; the failure shows
  // in the stream.
  ein >> *this;
}

void CStrassenBauFlaechenIterator::setzeAchsen()
{
  mAchseA = CKoordinate(-1, 1);
  mAchseB = CKoordinate(1, 1);
  mEndSumme = mEndKoordinate.getSpalte() + mEndKoordinate.getZeile();
  mEndDifferenz = mEndKoordinate.getSpalte() - mEndKoordinate.getZeile();
}

void CStrassenBauFlaechenIterator::Anfang()
{
  mAktuell = 0;
  if (!mRoute.empty())
    mPosition = mRoute.front();
}

void CStrassenBauFlaechenIterator::Weiter()
{
  if (istFertig())
    return;
  ++mAktuell;
  if (mAktuell < mRoute.size())
    mPosition = mRoute[mAktuell];
}

bool CStrassenBauFlaechenIterator::istFertig() const { return mAktuell >= mRoute.size(); }

void CStrassenBauFlaechenIterator::Ende()
{
  // With an empty route, index 0 already counts as finished.
  if (mRoute.empty())
  {
    mAktuell = 0;
    return;
  }
  mAktuell = static_cast<std::size_t>(std::find(mRoute.begin(), mRoute.end(), mRoute.back()) - mRoute.begin());
  mPosition = mRoute[mAktuell];
}

// One ill-fitting step already lowers the rating to 0.8, so this passes only routes without any;
// an empty route rates 0 and fails.
bool CStrassenBauFlaechenIterator::istEbenGenug() const { return bewerteWeg(mRoute) >= 0.99F; }

// Written as a loop rather than recursion: a long drag must not cost one stack frame per field.
bool CStrassenBauFlaechenIterator::sucheWeg1(const CKoordinate & feld, TRoute & route, const CKoordinate & achse) const
{
  route.clear();
  if (mpMap == nullptr)
    return false;
  const std::int64_t endSumme = mEndSumme;
  const std::int64_t endDifferenz = mEndDifferenz;
  // Sums and differences of two fields differ by an even number; otherwise no step sequence meets.
  if ((routenSumme(feld) - endSumme) % 2 != 0)
    return false;
  // From (2, 3) to (5, 4) the sum goes from 5 to 9 and the difference from -1 to 1, which makes (4
  // + 2) / 2 = 3 steps. The loop runs once more than that because the start is a field of the
  // route too.
  const std::int64_t schritte = (std::llabs(routenSumme(feld) - endSumme) + std::llabs(routenDifferenz(feld) - endDifferenz)) / 2;

  CKoordinate position = feld;
  CKoordinate aktuelleAchse = achse;
  for (std::int64_t i = 0; i <= schritte; ++i)
  {
    // A building on any field, start and end included, rejects the whole route; the search does
    // not go round it.
    if (!mpMap->getFeld(position)->hatKeinGebaeude())
    {
      route.clear();
      return false;
    }
    route.push_back(position);
    if (position == mEndKoordinate)
      return true;
    const std::int64_t s = routenSumme(position);
    const std::int64_t d = routenDifferenz(position);
    // Returns false without moving once the sum matches, which tells the caller to use the other
    // axis.
    auto nachSumme = [&]() {
      if (s < endSumme)
        position += mAchseB;
      else if (s > endSumme)
        position -= mAchseB;
      else
        return false;
      aktuelleAchse = mAchseB;
      return true;
    };
    auto nachDifferenz = [&]() {
      if (d < endDifferenz)
        position -= mAchseA;
      else if (d > endDifferenz)
        position += mAchseA;
      else
        return false;
      aktuelleAchse = mAchseA;
      return true;
    };
    // Stays on one axis until its gap is closed, so a route bends at most once. From (2, 3) to (5,
    // 4), starting on mAchseB leads over (3, 4) and (4, 5), starting on mAchseA over (3, 2) and
    // (4, 3).
    if (aktuelleAchse == mAchseB)
    {
      if (!nachSumme())
        nachDifferenz();
    }
    else if (!nachDifferenz())
      nachSumme();
  }
  route.clear();
  return false;
}

void CStrassenBauFlaechenIterator::bestimmeWeg()
{
  TRoute route1;
  TRoute route2;
  // The results can be ignored: a failed search leaves its route empty, and an empty route rates
  // 0.
  sucheWeg1(mStartKoordinate, route1, mAchseB);
  sucheWeg1(mStartKoordinate, route2, mAchseA);
  // On equal ratings the route that starts on mAchseA wins.
  if (bewerteWeg(route2) >= bewerteWeg(route1))
    mRoute = std::move(route2);
  else
    mRoute = std::move(route1);
  mAktuell = 0;
}

float CStrassenBauFlaechenIterator::bewerteWeg(const TRoute & route) const
{
  if (route.empty() || mpMap == nullptr)
    return 0.0F;
  // A single field has no direction of travel, so any of the four ramps fits.
  if (route.size() == 1)
  {
    const CMapIterator feld(mpMap, route.front());
    const bool passt = feld.istEben() || feld.istRampeNOSW() || feld.istRampeSWNO() || feld.istRampeNWSO() ||
                       feld.istRampeSONW();
    return passt ? 1.0F : 0.8F;
  }
  // Each field is rated by the step to its successor, so the last one does not count. Two misfits
  // give 0.8 * 0.8 = 0.64.
  float wert = 1.0F;
  for (std::size_t i = 0; i + 1 < route.size(); ++i)
    if (!passtZurStrasse(CMapIterator(mpMap, route[i]), route[i + 1] - route[i]))
      wert *= 0.8F;
  return wert;
}

std::ostream & operator<<(std::ostream & aus, const CStrassenBauFlaechenIterator & iterator)
{
  aus << static_cast<const CBauFlaechenIterator &>(iterator);
  // The order must match operator>>. The index mAktuell is not written, and reading starts at the
  // first field.
  aus << iterator.mStartKoordinate << ' ' << iterator.mEndKoordinate << ' ' << "{ ";
  for (const CKoordinate & feld : iterator.mRoute)
    aus << feld << ' ';
  aus << " }" << ' ';
  return aus << iterator.mEndSumme << ' ' << iterator.mEndDifferenz << ' ' << iterator.mAchseA << ' '
             << iterator.mAchseB << ' ' << iterator.mReserveKoordinate << ' ';
}

std::istream & operator>>(std::istream & ein, CStrassenBauFlaechenIterator & iterator)
{
  // Emptied first, so every early return below leaves a walk without fields.
  iterator.mRoute.clear();
  iterator.mAktuell = 0;
  ein >> static_cast<CBauFlaechenIterator &>(iterator);
  CKoordinate start, ende;
  ein >> start >> ende;

  // The list is only compared: no text from outside decides which fields a road takes. Its length
  // is bounded by what any route on the map can hold.
  const CMap * map = iterator.getMap();
  // A map of 100 by 80 fields allows 188 entries. Without a map the limit is 0, and the first
  // listed field fails the stream.
  const std::size_t hoechstens =
    map != nullptr ? static_cast<std::size_t>(map->getAnzahlSpalten() + map->getAnzahlZeilen() + 8) : 0;
  CStrassenBauFlaechenIterator::TRoute gesendet;
  char zeichen = 0;
  ein >> zeichen;
  while (ein >> zeichen && zeichen != '}')
  {
    // The character was read only to look for the closing brace; it belongs to the next field and
    // goes back.
    ein.putback(zeichen);
    CKoordinate feld;
    if (!(ein >> feld))
      break;
    if (gesendet.size() >= hoechstens)
    {
      ein.setstate(std::ios::failbit);
      break;
    }
    gesendet.push_back(feld);
  }
  std::int32_t summe = 0, differenz = 0;
  CKoordinate achseA, achseB;
  // Sum and difference of the end are only passed over: the walk takes them from its ends.
  constexpr std::int32_t ckKleinste = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t ckGroesste = std::numeric_limits<std::int32_t>::max();
  // The axes are read past as well; of these last values only mReserveKoordinate is kept.
  if (ein && leseZahlImBereich(ein, summe, ckKleinste, ckGroesste, "Strassenweg: die Summe des Endes") &&
      leseZahlImBereich(ein, differenz, ckKleinste, ckGroesste, "Strassenweg: die Differenz des Endes"))
    ein >> achseA >> achseB >> iterator.mReserveKoordinate;
  if (!ein)
  {
    CLog::fehler("Strassenweg: Text bricht ab oder ist fehlerhaft; kein Weg gelesen");
    return ein;
  }
  // Must come before bestimmeWeg, whose search grows longer with the distance between the two
  // fields.
  if (!istRoutenFeldNahDerKarte(map, start) || !istRoutenFeldNahDerKarte(map, ende))
  {
    CLog::fehler("Strassenweg von " + start.alsString() + " nach " + ende.alsString() +
                 " liegt nicht auf der Karte; er wird nicht gelesen");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  iterator.mStartKoordinate = start;
  iterator.mEndKoordinate = ende;
  iterator.setzeAchsen();
  iterator.bestimmeWeg();
  // A difference is only logged; the stream stays good and the computed route is used.
  if (gesendet != iterator.mRoute)
    CLog::warnung("Strassenweg von " + start.alsString() + " nach " + ende.alsString() +
                  ": die gesendeten Felder weichen vom Weg ab; der berechnete Weg gilt");
  iterator.Anfang();
  return ein;
}
