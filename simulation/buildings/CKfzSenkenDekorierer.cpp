/*
 * Binds the end point template to the road network and to sinks of class CKfzSenke.
 */
#include "simulation/buildings/CKfzSenkenDekorierer.h"

#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/IWegeSystem.h"

const std::string CKfzSenkenDekorierer::mAddOnName("KfzSenke");
// Must stay below mAddOnName: its constructor reads that string, and statics of one file are
// initialised in order of definition.
const CKfzSenkenDekorierer CKfzSenkenDekorierer::mRegistriereDies;

CKfzSenkenDekorierer::CKfzSenkenDekorierer() : TGebaeudeEndpunktDekorierer<CKfzSenke>(mAddOnName) {}

CWegeGraphFahrbahnen & CKfzSenkenDekorierer::getWegeGraph() const { return getWegeSystem().getWegeGraphKFZ(); }

CKfzSenke * CKfzSenkenDekorierer::erzeugeEndpunkt()
{
  return new CKfzSenke(this);
}
