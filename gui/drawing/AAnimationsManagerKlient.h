#pragma once

#include "gui/framework/PavrinAPI.h"

class CAnimationsManager;

// Access to the one animation manager of the running game: set by the manager while it lives,
// null before and after.
class PAVRIN_API AAnimationsManagerKlient
{
public:
  AAnimationsManagerKlient() = default;
  AAnimationsManagerKlient(const AAnimationsManagerKlient &) = default;
  AAnimationsManagerKlient & operator=(const AAnimationsManagerKlient &) = default;
  virtual ~AAnimationsManagerKlient() = default;

  static CAnimationsManager * getAnimationsManager() { return mspAnimationsManager; }
  static bool existiertAnimationsManager() { return mspAnimationsManager != nullptr; }

protected:
  static void setAnimationsManager(CAnimationsManager * manager) { mspAnimationsManager = manager; }

private:
  static CAnimationsManager * mspAnimationsManager;
};
