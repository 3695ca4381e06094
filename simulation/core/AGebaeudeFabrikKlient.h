/*
 * Lets clients reach one CGebaeudeFabrik through a shared static pointer. Derived classes and the
 * factory itself may set it; the setter neither deletes the old object nor takes ownership.
 * getGebaeudeFabrik needs a pointer that is not null.
 */
#pragma once

#include "simulation/NorveltAPI.h"

class CGebaeudeFabrik;

// Service access to the building factory of the running game.
class NORVELT_API AGebaeudeFabrikKlient
{
public:
  AGebaeudeFabrikKlient(const AGebaeudeFabrikKlient &) = default;
  AGebaeudeFabrikKlient & operator=(const AGebaeudeFabrikKlient &) { return *this; }
  virtual ~AGebaeudeFabrikKlient() = default;

  static CGebaeudeFabrik & getGebaeudeFabrik() { return *mspGebaeudeFabrik; }
  static bool existiertGebaeudeFabrik() { return mspGebaeudeFabrik != nullptr; }

protected:
  AGebaeudeFabrikKlient() = default;

  static void setGebaeudeFabrik(CGebaeudeFabrik * fabrik) { mspGebaeudeFabrik = fabrik; }

private:
  friend class CGebaeudeFabrik;
  static CGebaeudeFabrik * mspGebaeudeFabrik;
};
