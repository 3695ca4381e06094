/*
 * Forwards the phase calls to the one card it owns, and copies that card through its virtual
 * clone, so the copy keeps the derived kind.
 */
#include "simulation/core/CEreignisKarte.h"

CEreignisKarte::CEreignisKarte(CBasisEreignisKarte * karte) : mpKarte(karte) {}

CEreignisKarte::CEreignisKarte(const CEreignisKarte & andere)
  : mpKarte(andere.mpKarte ? andere.mpKarte->clone() : nullptr)
{
}

CEreignisKarte & CEreignisKarte::operator=(const CEreignisKarte & andere)
{
  // Assigning a value to itself keeps its card, so pointers from getKarte stay valid. Otherwise
  // the clone is made before reset deletes the old card.
  if (this != &andere)
    mpKarte.reset(andere.mpKarte ? andere.mpKarte->clone() : nullptr);
  return *this;
}

void CEreignisKarte::SpielAnsichtKarteAufdecken(CSpielAnsicht & ansicht)
{
  // A value that was moved from, or copied when clone found no memory, holds no card.
  if (mpKarte)
    mpKarte->SpielAnsichtKarteAufdecken(ansicht);
}

void CEreignisKarte::SimulationKarteAufdecken(ISimulationIntern & simulation)
{
  if (mpKarte)
    mpKarte->SimulationKarteAufdecken(simulation);
}

void CEreignisKarte::SpielAnsichtsAenderung(CSpielAnsicht & ansicht)
{
  if (mpKarte)
    mpKarte->SpielAnsichtsAenderung(ansicht);
}

void CEreignisKarte::SimulationsAenderung(ISimulationIntern & simulation)
{
  if (mpKarte)
    mpKarte->SimulationsAenderung(simulation);
}

void CEreignisKarte::SpielAnsichtKarteWeglegen(CSpielAnsicht & ansicht)
{
  if (mpKarte)
    mpKarte->SpielAnsichtKarteWeglegen(ansicht);
}

void CEreignisKarte::SimulationKarteWeglegen(ISimulationIntern & simulation)
{
  if (mpKarte)
    mpKarte->SimulationKarteWeglegen(simulation);
}
