/*
 * Creates, saves and loads the four staff sinks of a building. A placement makes them if a path
 * system exists, a load insists on one, and saving works with or without them. The order of the
 * records is Berater, Bauarbeiter, Animateur, Spion, so the last two are swapped compared with the
 * sources' add-on.
 */
#include "simulation/buildings/CAngestelltenSenkenDekorierer.h"

#include "foundation/CLog.h"
#include "simulation/core/AWegeSystemKlient.h"

#include <istream>
#include <ostream>

namespace
{
template <class TSenke>
void schreibeAngestelltenSenke(const TSenke * senke, std::ostream & aus)
{
  // Called through the type, not an object, since there is no sink to ask; the empty record holds
  // its place in the text.
  if (senke != nullptr)
    senke->schreibeEndpunkt(aus);
  else
    TSenke::schreibeLeerenEndpunkt(aus);
}
} // namespace

const std::string CAngestelltenSenkenDekorierer::mAddOnName("AngestelltenSenke");
const CAngestelltenSenkenDekorierer CAngestelltenSenkenDekorierer::mRegistriereDies;

CAngestelltenSenkenDekorierer::CAngestelltenSenkenDekorierer() : AGebaeudeDekorierer(mAddOnName) {}

CAngestelltenSenkenDekorierer::~CAngestelltenSenkenDekorierer()
{
  mpBeraterSenke.reset();
  mpBauarbeiterSenke.reset();
  mpSpionSenke.reset();
  mpAnimateurSenke.reset();
}

void CAngestelltenSenkenDekorierer::erzeugeFehlendeEndpunkte()
{
  // Fills only the gaps, so a repeated call leaves existing sinks and the pointers to them alone.
  if (!mpBeraterSenke)
    mpBeraterSenke = std::make_unique<CBeraterSenke>(this);
  if (!mpBauarbeiterSenke)
    mpBauarbeiterSenke = std::make_unique<CBauarbeiterSenke>(this);
  if (!mpAnimateurSenke)
    mpAnimateurSenke = std::make_unique<CAnimateurSenke>(this);
  if (!mpSpionSenke)
    mpSpionSenke = std::make_unique<CSpionSenke>(this);
}

void CAngestelltenSenkenDekorierer::setKoordinaten(const CKoordinate & koordinate)
{
  AGebaeudeDekorierer::setKoordinaten(koordinate);
  if (AWegeSystemKlient::existiertWegeSystem())
    erzeugeFehlendeEndpunkte();
}

void CAngestelltenSenkenDekorierer::speicherDekorierer(std::ostream & aus) const
{
  schreibeAngestelltenSenke(mpBeraterSenke.get(), aus);
  // Here a blank follows each record, not just the last one.
  aus << ' ';
  schreibeAngestelltenSenke(mpBauarbeiterSenke.get(), aus);
  aus << ' ';
  schreibeAngestelltenSenke(mpAnimateurSenke.get(), aus);
  aus << ' ';
  schreibeAngestelltenSenke(mpSpionSenke.get(), aus);
  aus << ' ';
}

void CAngestelltenSenkenDekorierer::ladeDekorierer(std::istream & ein)
{
  if (!AWegeSystemKlient::existiertWegeSystem())
  {
    CLog::fehler(mAddOnName + ": ohne Wegesystem gibt es keine Endpunkte zu lesen");
    ein.setstate(std::ios::failbit);
    return;
  }
  erzeugeFehlendeEndpunkte();
  // The chain must name the sinks in the order speicherDekorierer writes them; it ends at the
  // first failure.
  if (!(mpBeraterSenke->leseEndpunkt(ein, false) &&
        mpBauarbeiterSenke->leseEndpunkt(ein, false) &&
        mpAnimateurSenke->leseEndpunkt(ein, false) &&
        mpSpionSenke->leseEndpunkt(ein, false)))
    ein.setstate(std::ios::failbit);
}
