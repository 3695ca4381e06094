/*
 * Binds the end point template to the guests' footpaths and to sinks of class CUrlauberSenke.
 */
#include "simulation/buildings/CUrlauberSenkenDekorierer.h"

#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/IWegeSystem.h"

const std::string CUrlauberSenkenDekorierer::mAddOnName("UrlauberSenke");
const CUrlauberSenkenDekorierer CUrlauberSenkenDekorierer::mRegistriereDies;

CUrlauberSenkenDekorierer::CUrlauberSenkenDekorierer() : TGebaeudeEndpunktDekorierer<CUrlauberSenke>(mAddOnName) {}

CWegeGraphFusswegeUrlauber & CUrlauberSenkenDekorierer::getWegeGraph() const { return getWegeSystem().getWegeGraphUrlauber(); }

CUrlauberSenke * CUrlauberSenkenDekorierer::erzeugeEndpunkt()
{
  // The sink gets this add-on as its building, and the template's unique_ptr takes ownership, so
  // each call must return a new object.
  return new CUrlauberSenke(this);
}
