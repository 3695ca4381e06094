#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/CEreignisKartenInitDaten.h"
#include "simulation/core/CNachricht.h"

#include <cstdint>
#include <vector>

class CSpielAnsicht;
class ISimulationIntern;

// Base of the event cards: a timed event the simulation plays out by itself. Revealed at its
// trigger step, changed on every step while the step count is below its end step, then put away.
// Each phase has a hook for the game view followed by one for the simulation; the base's hooks do
// nothing. All times are simulation step counts.
class NORVELT_API CBasisEreignisKarte : public ASimulationsKlientIntern
{
public:
  CBasisEreignisKarte(std::uint32_t ausloeseDatum, std::uint32_t endDatum, std::vector<CNachricht> nachrichten);
  // The messages are the first anzahlNachrichten of the card's message file.
  CBasisEreignisKarte(CEreignisKartenInitDaten daten, int anzahlNachrichten);
  CBasisEreignisKarte(const CBasisEreignisKarte & andere);
  CBasisEreignisKarte & operator=(const CBasisEreignisKarte & andere);
  ~CBasisEreignisKarte() override = default;

  // A new card of the same kind with the same steps and messages; null when no memory is left.
  virtual CBasisEreignisKarte * clone() const = 0;
  virtual void SpielAnsichtKarteAufdecken(CSpielAnsicht & ansicht);
  virtual void SimulationKarteAufdecken(ISimulationIntern & simulation);
  virtual void SpielAnsichtsAenderung(CSpielAnsicht & ansicht);
  virtual void SimulationsAenderung(ISimulationIntern & simulation);
  virtual void SpielAnsichtKarteWeglegen(CSpielAnsicht & ansicht);
  virtual void SimulationKarteWeglegen(ISimulationIntern & simulation);

  std::uint32_t getAusloeseDatum() const { return mAusloeseDatum; }
  std::uint32_t getEndDatum() const { return mEndDatum; }
  void setAusloeseDatum(std::uint32_t datum) { mAusloeseDatum = datum; }
  void setEndDatum(std::uint32_t datum) { mEndDatum = datum; }

  void setNachrichten(std::vector<CNachricht> nachrichten);
  std::vector<CNachricht> getNachrichtenListe() const { return mNachrichten; }
  // An index past the list (a card whose message file is missing) gives an empty message, logged.
  CNachricht getNachricht(std::uint32_t index) const;

private:
  static std::vector<CNachricht> leseNachrichten(const CEreignisKartenInitDaten & daten, int anzahl);

  std::uint32_t mAusloeseDatum;
  std::uint32_t mEndDatum;
  std::vector<CNachricht> mNachrichten;
};
