/*
 * Ties a building's access add-on to the guests' footpath network.
 */
#include "simulation/buildings/CUrlauberZugangsDekorierer.h"

#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/IWegeSystem.h"

const std::string CUrlauberZugangsDekorierer::mAddOnName("UrlauberZugang");
const CUrlauberZugangsDekorierer CUrlauberZugangsDekorierer::mRegistriereDies;

// The add-on name "UrlauberZugang" differs from the access name "GebaeudeZugang", so the two
// cannot stand in for each other.
CUrlauberZugangsDekorierer::CUrlauberZugangsDekorierer() : TGebaeudeZugangsDekorierer(mAddOnName, "GebaeudeZugang", "GebaeudeAusgang") {}

CWegeGraphFusswegeUrlauber & CUrlauberZugangsDekorierer::getWegeGraph() const { return getWegeSystem().getWegeGraphUrlauber(); }
