/*
 * Gives the local advertisement its duration and effects, built like the airport one but from the
 * constants for ordinary buildings.
 */
#include "simulation/buildings/CWerbungLokal.h"

#include "simulation/buildings/WerbeDauer.h"

const CWerbungLokal CWerbungLokal::mRegistriereDies;

CWerbungLokal::CWerbungLokal() : AWerbung("CWerbungLokal") {}

CWerbungLokal::CWerbungLokal(TWerbeArten art, std::uint32_t startSchritt)
  : AWerbung("CWerbungLokal", art, getStandardDauer(), startSchritt)
{
}

std::uint32_t CWerbungLokal::getStandardDauer()
{
  return berechneWerbeDauer(mcDauerVonWerbungGebaeude, mcFaktorVonAnBeraterAnimationZuWerbeDauer);
}

float CWerbungLokal::getAllgemeineWirkung() const
{
  return getArt() == WA_Allgemein ? static_cast<float>(mcGebaeudeAllgemein) : 0.0f;
}

// Does not ask for the kind, so a WA_Allgemein advertisement returns this value as well.
std::int32_t CWerbungLokal::getSpezielleWirkung() const { return mcGebaeudeSpeziell; }
