#pragma once

#include "foundation/CKlassenName.h"
#include "simulation/core/ASimulationsBefehl.h"

// The layer between the command base and each concrete command class T (instantiated with the class
// itself): it makes the new, empty object of T that rebuilding a command from its text starts from.
// The rules every command keeps, the trust rules among them, stand in ASimulationsBefehl.h.
template <class T>
class TSimulationsBefehl : public ASimulationsBefehl
{
public:
  ~TSimulationsBefehl() override = default;

  ISimulationsBefehl * newObjekt() override { return new T(); }

protected:
  TSimulationsBefehl() = default;
  // The prototype: registered under the name, number 0.
  explicit TSimulationsBefehl(const CKlassenName & name) : ASimulationsBefehl(name) {}
  TSimulationsBefehl(const TSimulationsBefehl &) = default;
  TSimulationsBefehl & operator=(const TSimulationsBefehl &) = default;
};
