#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsTaktKlient.h"

class IWegeSystem;

// Service access to the path system. Every path-system client is also a clock client. The path
// system sets itself when it is built and leaves the pointer behind when it goes: use it only
// while a game exists.
class NORVELT_API AWegeSystemKlient : public ASimulationsTaktKlient
{
public:
  AWegeSystemKlient(const AWegeSystemKlient &) = default;
  AWegeSystemKlient & operator=(const AWegeSystemKlient &) { return *this; }
  ~AWegeSystemKlient() override = default;

  static IWegeSystem & getWegeSystem() { return *mpWegeSystem; }
  static bool existiertWegeSystem() { return mpWegeSystem != nullptr; }

protected:
  AWegeSystemKlient() = default;

  static void setWegeSystem(IWegeSystem & wegeSystem) { mpWegeSystem = &wegeSystem; }
  // For a path system that goes while the process lives on (tests, a game left for the menu).
  static void vergissWegeSystem(const IWegeSystem & wegeSystem)
  {
    if (mpWegeSystem == &wegeSystem)
      mpWegeSystem = nullptr;
  }

private:
  friend class CWegeSystem;
  static IWegeSystem * mpWegeSystem;
};
