/*
 * Ties a building's access add-on to the road network under the names "KfzZugang" and
 * "KfzAusgang".
 */
#include "simulation/buildings/CKfzZugangsDekorierer.h"

#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/IWegeSystem.h"

const std::string CKfzZugangsDekorierer::mAddOnName("KfzZugang");
// Defined after mAddOnName because its construction already reads that string.
const CKfzZugangsDekorierer CKfzZugangsDekorierer::mRegistriereDies;

CKfzZugangsDekorierer::CKfzZugangsDekorierer() : TGebaeudeZugangsDekorierer(mAddOnName, "KfzZugang", "KfzAusgang") {}

CWegeGraphFahrbahnen & CKfzZugangsDekorierer::getWegeGraph() const { return getWegeSystem().getWegeGraphKFZ(); }
