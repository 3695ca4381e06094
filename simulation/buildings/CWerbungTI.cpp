/*
 * Gives the information office advertisement its duration and its two effects.
 */
#include "simulation/buildings/CWerbungTI.h"

#include "simulation/buildings/WerbeDauer.h"

const CWerbungTI CWerbungTI::mRegistriereDies;

CWerbungTI::CWerbungTI() : AWerbung("CWerbungTI") {}

CWerbungTI::CWerbungTI(TWerbeArten art, std::uint32_t startSchritt)
  : AWerbung("CWerbungTI", art, getStandardDauer(), startSchritt)
{
}

std::uint32_t CWerbungTI::getStandardDauer()
{
  // Computed anew from the two constants at each call; an advertisement receives the result once,
  // in its constructor.
  return berechneWerbeDauer(mcDauerVonWerbungTI, mcFaktorVonAnBeraterAnimationZuWerbeDauer);
}

float CWerbungTI::getAllgemeineWirkung() const
{
  return getArt() == WA_Allgemein ? static_cast<float>(mcTIAllgemein) : 0.0f;
}

std::int32_t CWerbungTI::getSpezielleWirkung() const { return mcTISpeziell; }
