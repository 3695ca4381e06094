/*
 * Gives a building one bus source, made by the first placement that finds a path system or by a
 * load, and writes an empty record as long as there is none.
 */
#include "simulation/buildings/CBusQuellenDekorierer.h"

#include "foundation/CLog.h"
#include "simulation/core/AWegeSystemKlient.h"

#include <istream>
#include <ostream>

const std::string CBusQuellenDekorierer::mAddOnName("BusQuelle");
const CBusQuellenDekorierer CBusQuellenDekorierer::mRegistriereDies;

CBusQuellenDekorierer::CBusQuellenDekorierer() : AGebaeudeDekorierer(mAddOnName) {}

CBusQuellenDekorierer::~CBusQuellenDekorierer() = default;

void CBusQuellenDekorierer::setKoordinaten(const CKoordinate & koordinate)
{
  // Without a path system no source is made, so the next placement still gets past this test.
  if (mpEndpunkt)
    return;
  AGebaeudeDekorierer::setKoordinaten(koordinate);
  if (AWegeSystemKlient::existiertWegeSystem())
    mpEndpunkt = std::make_unique<CBusQuelle>(this);
}

void CBusQuellenDekorierer::speicherDekorierer(std::ostream & aus) const
{
  if (mpEndpunkt)
    mpEndpunkt->schreibeQuelle(aus);
  else
    CBusQuelle::schreibeLeereQuelle(aus);
}

void CBusQuellenDekorierer::ladeDekorierer(std::istream & ein)
{
  if (!AWegeSystemKlient::existiertWegeSystem())
  {
    CLog::fehler("BusQuelle: ohne Wegesystem gibt es keinen Endpunkt zu lesen");
    ein.setstate(std::ios::failbit);
    return;
  }
  // Replaces a source that exists already, so pointers taken from getEndpunkt before a load are no
  // longer valid.
  mpEndpunkt = std::make_unique<CBusQuelle>(this);
  if (!mpEndpunkt->leseQuelle(ein, false))
    ein.setstate(std::ios::failbit);
}
