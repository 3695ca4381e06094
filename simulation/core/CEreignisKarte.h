#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/CBasisEreignisKarte.h"

#include <memory>

class CSpielAnsicht;
class ISimulationIntern;

// The value in which event cards are stored and passed around: it owns one card, and a copy owns
// a clone of it, so that the deck, the simulation's schedule and the game view never share one.
class NORVELT_API CEreignisKarte
{
public:
  // Takes ownership of the card (which may be null).
  explicit CEreignisKarte(CBasisEreignisKarte * karte);
  CEreignisKarte(const CEreignisKarte & andere);
  CEreignisKarte & operator=(const CEreignisKarte & andere);
  CEreignisKarte(CEreignisKarte &&) noexcept = default;
  CEreignisKarte & operator=(CEreignisKarte &&) noexcept = default;
  virtual ~CEreignisKarte() = default;

  // Each calls the held card's operation of the same name; without a card they do nothing.
  virtual void SpielAnsichtKarteAufdecken(CSpielAnsicht & ansicht);
  virtual void SimulationKarteAufdecken(ISimulationIntern & simulation);
  virtual void SpielAnsichtsAenderung(CSpielAnsicht & ansicht);
  virtual void SimulationsAenderung(ISimulationIntern & simulation);
  virtual void SpielAnsichtKarteWeglegen(CSpielAnsicht & ansicht);
  virtual void SimulationKarteWeglegen(ISimulationIntern & simulation);

  // The held card, or null.
  CBasisEreignisKarte * getKarte() const { return mpKarte.get(); }

private:
  std::unique_ptr<CBasisEreignisKarte> mpKarte;
};
