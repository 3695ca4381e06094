/*
 * Creates, saves and loads the four staff sources of a building. Placing and loading both go
 * through erzeugeFehlendeEndpunkte, which is called only when a path system exists; until then the
 * pointers stay empty and saving writes empty records instead. Saving and loading must keep the
 * same order: Berater, Bauarbeiter, Spion, Animateur.
 */
#include "simulation/buildings/CAngestelltenQuellenDekorierer.h"

#include "foundation/CLog.h"
#include "simulation/core/AWegeSystemKlient.h"

#include <istream>
#include <ostream>

namespace
{
template <class TQuelle>
void schreibeAngestelltenQuelle(const TQuelle * quelle, std::ostream & aus)
{
  // A missing source still gets a record, so the reader, which expects four, stays in step.
  if (quelle != nullptr)
    quelle->schreibeQuelle(aus);
  else
    TQuelle::schreibeLeereQuelle(aus);
}
} // namespace

const std::string CAngestelltenQuellenDekorierer::mAddOnName("AngestelltenQuelle");
const CAngestelltenQuellenDekorierer CAngestelltenQuellenDekorierer::mRegistriereDies;

CAngestelltenQuellenDekorierer::CAngestelltenQuellenDekorierer() : AGebaeudeDekorierer(mAddOnName) {}

CAngestelltenQuellenDekorierer::~CAngestelltenQuellenDekorierer()
{
  // Released in order of declaration; left to themselves the members would go in reverse.
  mpBeraterQuelle.reset();
  mpBauarbeiterQuelle.reset();
  mpSpionQuelle.reset();
  mpAnimateurQuelle.reset();
}

void CAngestelltenQuellenDekorierer::erzeugeFehlendeEndpunkte()
{
  // Existing sources are kept, so pointers handed out by the getters survive a second placement or
  // a load.
  if (!mpBeraterQuelle)
    mpBeraterQuelle = std::make_unique<CBeraterQuelle>(this);
  if (!mpBauarbeiterQuelle)
    mpBauarbeiterQuelle = std::make_unique<CBauarbeiterQuelle>(this);
  if (!mpSpionQuelle)
    mpSpionQuelle = std::make_unique<CSpionQuelle>(this);
  if (!mpAnimateurQuelle)
    mpAnimateurQuelle = std::make_unique<CAnimateurQuelle>(this);
}

void CAngestelltenQuellenDekorierer::setKoordinaten(const CKoordinate & koordinate)
{
  AGebaeudeDekorierer::setKoordinaten(koordinate);
  if (AWegeSystemKlient::existiertWegeSystem())
    erzeugeFehlendeEndpunkte();
}

void CAngestelltenQuellenDekorierer::speicherDekorierer(std::ostream & aus) const
{
  schreibeAngestelltenQuelle(mpBeraterQuelle.get(), aus);
  schreibeAngestelltenQuelle(mpBauarbeiterQuelle.get(), aus);
  schreibeAngestelltenQuelle(mpSpionQuelle.get(), aus);
  schreibeAngestelltenQuelle(mpAnimateurQuelle.get(), aus);
  aus << ' ';
}

void CAngestelltenQuellenDekorierer::ladeDekorierer(std::istream & ein)
{
  if (!AWegeSystemKlient::existiertWegeSystem())
  {
    CLog::fehler(mAddOnName + ": ohne Wegesystem gibt es keine Endpunkte zu lesen");
    ein.setstate(std::ios::failbit);
    return;
  }
  erzeugeFehlendeEndpunkte();
  // Stops at the first record that fails; the sources after it are not read.
  if (!(mpBeraterQuelle->leseQuelle(ein, false) &&
        mpBauarbeiterQuelle->leseQuelle(ein, false) &&
        mpSpionQuelle->leseQuelle(ein, false) &&
        mpAnimateurQuelle->leseQuelle(ein, false)))
    ein.setstate(std::ios::failbit);
}
