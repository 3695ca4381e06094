/*
 * Supplies the connection base class with the two networks that meet at a building, the guests'
 * footpaths and the roads, and names one connection type for each. Both networks are asked from
 * the path system at every call, so no reference is kept here.
 */
#include "simulation/buildings/CUrlauberMotorisiererDekorierer.h"

#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/IWegeSystem.h"

const std::string CUrlauberMotorisiererDekorierer::mAddOnName("UrlauberMotorisierer");
const std::string CUrlauberMotorisiererDekorierer::mFussgaengerVerbindungsTyp("GebaeudeVerbindungUrlauber");
const std::string CUrlauberMotorisiererDekorierer::mKfzVerbindungsTyp("GebaeudeVerbindungKfz");
// Comes after the strings because constructing it reads mAddOnName, which must be initialised by
// then.
const CUrlauberMotorisiererDekorierer CUrlauberMotorisiererDekorierer::mRegistriereDies;

CUrlauberMotorisiererDekorierer::CUrlauberMotorisiererDekorierer() : AGebaeudeVerbindungsDekorierer(mAddOnName) {}

CWegeGraph & CUrlauberMotorisiererDekorierer::getFussgaengerWegeGraph() const { return getWegeSystem().getWegeGraphUrlauber(); }

CWegeGraph & CUrlauberMotorisiererDekorierer::getKfzWegeGraph() const { return getWegeSystem().getWegeGraphKFZ(); }
