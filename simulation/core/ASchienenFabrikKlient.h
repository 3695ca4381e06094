/*
 * Lets clients reach one CSchienenFabrik through a shared static pointer that does not own it.
 * Call getSchienenFabrik only while existiertSchienenFabrik is true. The destructor is not
 * virtual, so never delete a derived object through this base.
 */
#pragma once

#include "simulation/NorveltAPI.h"

class CSchienenFabrik;

// Service access to the one rail factory.
class NORVELT_API ASchienenFabrikKlient
{
public:
  ASchienenFabrikKlient(const ASchienenFabrikKlient &) = default;
  ASchienenFabrikKlient & operator=(const ASchienenFabrikKlient &) { return *this; }
  ~ASchienenFabrikKlient() = default;

  static CSchienenFabrik & getSchienenFabrik() { return *mpSchienenFabrik; }
  static bool existiertSchienenFabrik() { return mpSchienenFabrik != nullptr; }

protected:
  ASchienenFabrikKlient() = default;

  static void setSchienenFabrik(CSchienenFabrik * fabrik) { mpSchienenFabrik = fabrik; }

private:
  friend class CSchienenFabrik;
  static CSchienenFabrik * mpSchienenFabrik;
};
