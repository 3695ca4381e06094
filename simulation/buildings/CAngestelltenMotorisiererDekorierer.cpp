/*
 * Answers the base class with the staff's footpath graph, the road graph and the names of the two
 * connection types. The static exemplar is defined last because definitions in one file are
 * initialised in order and its constructor reads mAddOnName.
 */
#include "simulation/buildings/CAngestelltenMotorisiererDekorierer.h"

#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/IWegeSystem.h"

const std::string CAngestelltenMotorisiererDekorierer::mAddOnName("AngestelltenMotorisierer");
const std::string CAngestelltenMotorisiererDekorierer::mFussgaengerVerbindungsTyp("GebaeudeVerbindungAngestellter");
const std::string CAngestelltenMotorisiererDekorierer::mKfzVerbindungsTyp("GebaeudeVerbindungKfz");
const CAngestelltenMotorisiererDekorierer CAngestelltenMotorisiererDekorierer::mRegistriereDies;

CAngestelltenMotorisiererDekorierer::CAngestelltenMotorisiererDekorierer() : AGebaeudeVerbindungsDekorierer(mAddOnName) {}

CWegeGraph & CAngestelltenMotorisiererDekorierer::getFussgaengerWegeGraph() const { return getWegeSystem().getWegeGraphAngestellte(); }

CWegeGraph & CAngestelltenMotorisiererDekorierer::getKfzWegeGraph() const { return getWegeSystem().getWegeGraphKFZ(); }
