#include "foundation/ATakt.h"

ATakt::ATakt() = default;

ATakt::~ATakt() { entleereTaktgeberListe(); }

void ATakt::schritt()
{
  if (mAngehalten)
    return;
  const bool vonAussen = !mImTakt;
  if (vonAussen)
    beginneTakt();
  // A handler may create a wheel of a larger period during the tick: the map keeps its iterators
  // valid on insertion, and the new wheel is stepped in this same tick.
  for (auto eintrag = mTaktgeber.begin(); eintrag != mTaktgeber.end(); ++eintrag)
  {
    eintrag->second->schritt();
    mGeschrittenBis = eintrag->first;
  }
  ++mAnzahlTakte;
  if (vonAussen)
    beendeTakt();
}

void ATakt::beginneTakt()
{
  mImTakt = true;
  mGeschrittenBis = 0;
}

void ATakt::beendeTakt() { mImTakt = false; }

std::uint32_t ATakt::getTakteBisErstemAufruf(std::uint32_t periode, std::uint32_t phase) const
{
  if (periode == 0)
    return 0;
  const std::uint32_t f = phase % periode;
  // The registration takes the slot f ahead of the wheel's present one. A wheel still to step in
  // this tick fires its present slot now; one that has stepped, and every wheel between ticks, fires
  // it next tick; a wheel firing right now fires the next slot next tick, and its present slot again
  // a whole period on.
  if (mImTakt && periode > mGeschrittenBis)
  {
    const auto eintrag = mTaktgeber.find(periode);
    if (eintrag != mTaktgeber.end() && eintrag->second->istImSchritt())
      return f == 0 ? periode : f;
    return f;
  }
  return f + 1;
}

void ATakt::anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode, std::uint32_t phase)
{
  if (!CTaktgeber::pruefePeriode(periode))
    return;
  getTaktgeber(periode).AnmeldenAnTakt(verbindung, phase);
}

void ATakt::abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode)
{
  if (!CTaktgeber::pruefePeriode(periode))
    return;
  CTaktgeber & taktgeber = getTaktgeber(periode);
  if (taktgeber.istImSchritt())
    taktgeber.VerspaetetAbmeldenVonTakt(verbindung);
  else
    taktgeber.AbmeldenVonTakt(verbindung);
}

void ATakt::abmeldenVonTaktVerspaetet(CEreignisVerbindung0 * verbindung, std::uint32_t periode)
{
  if (!CTaktgeber::pruefePeriode(periode))
    return;
  getTaktgeber(periode).VerspaetetAbmeldenVonTakt(verbindung);
}

void ATakt::stop() { mAngehalten = true; }
void ATakt::start() { mAngehalten = false; }
bool ATakt::istAngehalten() const { return mAngehalten; }

CTaktgeber & ATakt::getTaktgeber(std::uint32_t periode)
{
  std::unique_ptr<CTaktgeber> & taktgeber = mTaktgeber[periode];
  if (!taktgeber)
    taktgeber = std::make_unique<CTaktgeber>(periode);
  return *taktgeber;
}

ATakt::TTaktgeberListe & ATakt::getTaktgeberListe() { return mTaktgeber; }

void ATakt::entleereTaktgeberListe() { mTaktgeber.clear(); }

std::uint32_t ATakt::getAnzahlTakte() const { return mAnzahlTakte; }
