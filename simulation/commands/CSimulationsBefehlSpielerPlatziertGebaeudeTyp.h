#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "simulation/NorveltAPI.h"

class IGebaeude;

// Placing a finished building for a player. Every building a player places is announced through
// the class-wide new-building event once it stands on its fields, the information offices' add-ons
// listen to it to fill their catchment lists.
class NORVELT_API CSimulationsBefehlSpielerPlatziertGebaeudeTyp
{
public:
  using TVerbindungNeuesGebaeude = CEreignisVerbindung1<const IGebaeude &>;

  static void anmeldenAnEreignisNeuesGebaeude(TVerbindungNeuesGebaeude * verbindung);
  static void abmeldenVonEreignisNeuesGebaeude(TVerbindungNeuesGebaeude * verbindung);
  // Announces a building a player has just placed, with its composite.
  static void ausloesenEreignisNeuesGebaeude(const IGebaeude & gebaeude);

private:
  static CEreignis1<const IGebaeude &> & msEreignisNeuesGebaeude();
};
