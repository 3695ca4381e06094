/*
 * Gives the airport advertisement its duration and its general and special effects.
 */
#include "simulation/buildings/CWerbungFlughafen.h"

#include "simulation/buildings/WerbeDauer.h"

const CWerbungFlughafen CWerbungFlughafen::mRegistriereDies;

CWerbungFlughafen::CWerbungFlughafen() : AWerbung("CWerbungFlughafen") {}

// getStandardDauer() is static, so it can be called here before the base is constructed.
CWerbungFlughafen::CWerbungFlughafen(TWerbeArten art, std::uint32_t startSchritt)
  : AWerbung("CWerbungFlughafen", art, getStandardDauer(), startSchritt)
{
}

std::uint32_t CWerbungFlughafen::getStandardDauer()
{
  return berechneWerbeDauer(mcDauerVonWerbungFlughafen, mcFaktorVonAnBeraterAnimationZuWerbeDauer);
}

float CWerbungFlughafen::getAllgemeineWirkung() const
{
  // The general effect depends on the kind: WA_Allgemein gives mcFlughafenAllgemein, another kind
  // 0.
  return getArt() == WA_Allgemein ? static_cast<float>(mcFlughafenAllgemein) : 0.0f;
}

std::int32_t CWerbungFlughafen::getSpezielleWirkung() const { return mcFlughafenSpeziell; }
