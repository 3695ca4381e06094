/*
 * Binds the entrance template to the staff's footpath graph and gives it the add-on name and the
 * connection names GebaeudeZugang and GebaeudeAusgang.
 */
#include "simulation/buildings/CAngestelltenZugangsDekorierer.h"

#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/IWegeSystem.h"

const std::string CAngestelltenZugangsDekorierer::mAddOnName("AngestelltenZugang");
const CAngestelltenZugangsDekorierer CAngestelltenZugangsDekorierer::mRegistriereDies;

CAngestelltenZugangsDekorierer::CAngestelltenZugangsDekorierer() : TGebaeudeZugangsDekorierer(mAddOnName, "GebaeudeZugang", "GebaeudeAusgang") {}

CWegeGraphFusswegeAngestellte & CAngestelltenZugangsDekorierer::getWegeGraph() const { return getWegeSystem().getWegeGraphAngestellte(); }
