#pragma once

#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <list>

class ASimulationsParameter;
class CBefehlAlsText;
class ISimulationsBefehl;

// The one command broker installed at a time decides when and where a sent command is carried
// out: at once in a single-player game, in the lock-step cycle of a network game.
class NORVELT_API IBefehlsVermittler
{
public:
  IBefehlsVermittler() = default;
  IBefehlsVermittler(const IBefehlsVermittler &) = default;
  IBefehlsVermittler & operator=(const IBefehlsVermittler &) { return *this; }
  // Brokers are deleted through this interface (the module manager holds the local one so).
  virtual ~IBefehlsVermittler() = default;

  // A participant sends a command; the sender keeps it and may destroy it on return.
  virtual std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) = 0;
  virtual void initialisiereSimulation(ASimulationsParameter & parameter) = 0;
  virtual void JemandHatInitialisierungBeendet() = 0;
  // The commands of one cycle from the participant with that network player id.
  virtual void neueSimulationsBefehle(std::uint32_t spielerID, const std::list<CBefehlAlsText> & befehle) = 0;
  // True while the game goes in step with at least one human at another machine.
  virtual bool spieltMitAnderen() const { return false; }
};
