#pragma once

#include "simulation/NorveltAPI.h"

class ASimulationsParameter;
class IUrlaubsWelt;

// Service access to the set-up parameters of the current game. The getter does not check: callers
// that may run before a game is set up ask existiertSimulationsParameter first.
class NORVELT_API ASimulationsParameterKlient
{
public:
  ASimulationsParameterKlient(const ASimulationsParameterKlient &) = default;
  ASimulationsParameterKlient & operator=(const ASimulationsParameterKlient &) { return *this; }
  virtual ~ASimulationsParameterKlient() = default;

  static ASimulationsParameter & getSimulationsParameter() { return *mspSimulationsParameter; }
  static bool existiertSimulationsParameter() { return mspSimulationsParameter != nullptr; }
  // The setting of the current parameters; null without parameters or while they hold none.
  static IUrlaubsWelt * getUrlaubsWelt();

protected:
  ASimulationsParameterKlient() = default;

  // The newest default-constructed parameters set themselves; they clear it only while current.
  static void setSimulationsParameter(ASimulationsParameter * parameter) { mspSimulationsParameter = parameter; }

private:
  friend class ASimulationsParameter;
  static ASimulationsParameter * mspSimulationsParameter;
};
