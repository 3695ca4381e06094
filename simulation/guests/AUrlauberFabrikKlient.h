#pragma once

#include "simulation/NorveltAPI.h"

class CUrlauberFabrik;

// Static access to the one guest factory for the guest-side classes (the pool above all). The
// factory stores itself when it is built and null when it goes; the path system stores the factory
// it creates. Null while no game exists.
class NORVELT_API AUrlauberFabrikKlient
{
public:
  AUrlauberFabrikKlient(const AUrlauberFabrikKlient &) = default;
  AUrlauberFabrikKlient & operator=(const AUrlauberFabrikKlient &) = default;
  virtual ~AUrlauberFabrikKlient() = default;

  static void setUrlauberFabrik(CUrlauberFabrik * fabrik) { mspUrlauberFabrik = fabrik; }
  static CUrlauberFabrik * getUrlauberFabrik() { return mspUrlauberFabrik; }

protected:
  AUrlauberFabrikKlient() = default;

private:
  static inline CUrlauberFabrik * mspUrlauberFabrik = nullptr;
};
