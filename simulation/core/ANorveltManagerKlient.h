#pragma once

#include "simulation/NorveltAPI.h"

class CAnimationsFabrik;
class CNorveltManager;
class CSchienenFabrik;
class IGrafik;

// Service access to the simulation library's module manager, which exists from the building of the
// program's modules to their tear-down.
class NORVELT_API ANorveltManagerKlient
{
public:
  ANorveltManagerKlient(const ANorveltManagerKlient &) = default;
  ANorveltManagerKlient & operator=(const ANorveltManagerKlient &) { return *this; }
  virtual ~ANorveltManagerKlient() = default;

  static CNorveltManager & getNorveltManager() { return *mpNorveltManager; }
  static bool existiertNorveltManager() { return mpNorveltManager != nullptr; }
  // The manager's services, for callers that need no more of it; the manager must exist.
  static CAnimationsFabrik & getAnimationsFabrik();
  static CSchienenFabrik & getSchienenFabrik();
  static IGrafik * getGrafikEngine();

protected:
  ANorveltManagerKlient() = default;

  static void setNorveltManager(CNorveltManager * manager) { mpNorveltManager = manager; }

private:
  friend class CNorveltManager;
  static CNorveltManager * mpNorveltManager;
};
