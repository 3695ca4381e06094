#pragma once

#include "foundation/CEreignisVerbindung0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/TEreignisKartenArt.h"

#include <cstdint>
#include <memory>
#include <vector>

// Kind 1 of the deck file, the one card with an effect: revealed it sounds the alarm; on every step
// while it is active it demolishes whatever stands on one field drawn from its named random stream
// (the same field on every machine), sometimes with a crash; five steps after its trigger it
// spreads its first message. Nothing is restored when it is put away.
class NORVELT_API CErdBebenEreignisKarte : public TEreignisKartenArt<CErdBebenEreignisKarte, 2>
{
public:
  using TEreignisKartenArt::TEreignisKartenArt;
  ~CErdBebenEreignisKarte() override;

  // A new quake with the same steps and messages; it has not sounded yet.
  CBasisEreignisKarte * clone() const override;
  void SimulationKarteAufdecken(ISimulationIntern & simulation) override;
  void SimulationsAenderung(ISimulationIntern & simulation) override;
  void SimulationKarteWeglegen(ISimulationIntern &) override {}

  // Called by the sound engine when the first alarm has ended.
  void wennSoundBeendet();

  static constexpr const char * mcZufallsStrom = "CErdBebenEreignisKarte::SimulationsAenderung";
  static constexpr std::uint32_t mcSchritteBisZurNachricht = 5;

private:
  // The sound engine may still hold the handler after the card is gone (an unsubscription takes
  // effect only after the sound's next end), so the card never deletes a subscribed handler: it
  // cuts the handler's way back to itself and leaves it to the retired ones.
  class CSoundEnde : public CEreignisVerbindung0
  {
  public:
    explicit CSoundEnde(CErdBebenEreignisKarte * karte) : mpKarte(karte) {}
    void aufrufen() override;
    void trenne() { mpKarte = nullptr; }

  private:
    CErdBebenEreignisKarte * mpKarte;
  };

  static std::vector<std::unique_ptr<CSoundEnde>> & ausgemusterteBehandler();
  void mustereBehandlerAus();

  CSoundEnde * mpSoundEndeBehandler = nullptr;
};
