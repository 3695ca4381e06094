#include "foundation/ATakt.h"

ATakt::ATakt() = default;

ATakt::~ATakt() { entleereTaktgeberListe(); }

void ATakt::schritt()
{
  if (mAngehalten)
    return;
  // A handler may create a wheel of a larger period during the tick: the map keeps its iterators
  // valid on insertion, and the new wheel is stepped in this same tick.
  for (auto eintrag = mTaktgeber.begin(); eintrag != mTaktgeber.end(); ++eintrag)
    eintrag->second->schritt();
  ++mAnzahlTakte;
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
