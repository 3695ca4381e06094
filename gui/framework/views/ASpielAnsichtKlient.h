#pragma once

#include "gui/framework/PavrinAPI.h"

class CSpielAnsicht;

// Access to the game view of a running game, which registers itself here for its lifetime.
class PAVRIN_API ASpielAnsichtKlient
{
public:
  ASpielAnsichtKlient() = default;
  ASpielAnsichtKlient(const ASpielAnsichtKlient &) = default;
  ASpielAnsichtKlient & operator=(const ASpielAnsichtKlient &) = default;
  virtual ~ASpielAnsichtKlient() = default;

protected:
  static CSpielAnsicht & getSpielAnsicht() { return *mspSpielAnsicht; }
  static bool existiertSpielAnsicht() { return mspSpielAnsicht != nullptr; }

private:
  friend class CSpielAnsicht;

  static void setSpielAnsicht(CSpielAnsicht * ansicht) { mspSpielAnsicht = ansicht; }

  static CSpielAnsicht * mspSpielAnsicht;
};
