/*
 * Binds the end point template to the guests' footpaths and to sources of class CUrlauberQuelle.
 */
#include "simulation/buildings/CUrlauberQuellenDekorierer.h"

#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/IWegeSystem.h"

const std::string CUrlauberQuellenDekorierer::mAddOnName("UrlauberQuelle");
const CUrlauberQuellenDekorierer CUrlauberQuellenDekorierer::mRegistriereDies;

CUrlauberQuellenDekorierer::CUrlauberQuellenDekorierer() : TGebaeudeEndpunktDekorierer<CUrlauberQuelle>(mAddOnName) {}

CWegeGraphFusswegeUrlauber & CUrlauberQuellenDekorierer::getWegeGraph() const { return getWegeSystem().getWegeGraphUrlauber(); }

CUrlauberQuelle * CUrlauberQuellenDekorierer::erzeugeEndpunkt()
{
  auto * quelle = new CUrlauberQuelle(this);
  // The template calls this both on first placement and before reading a saved record, so either
  // way the source starts with a chance of 0.
  quelle->setNeueFuhreWarscheinlichkeit(CProzentWert(0));
  return quelle;
}
