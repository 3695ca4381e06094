#include "simulation/commands/CSimulationsBefehlSpielerPlatziertGebaeudeTyp.h"

CEreignis1<const IGebaeude &> & CSimulationsBefehlSpielerPlatziertGebaeudeTyp::msEreignisNeuesGebaeude()
{
  // Never destroyed: add-on prototypes and buildings may leave it at program end.
  static auto * ereignis = new CEreignis1<const IGebaeude &>;
  return *ereignis;
}

void CSimulationsBefehlSpielerPlatziertGebaeudeTyp::anmeldenAnEreignisNeuesGebaeude(TVerbindungNeuesGebaeude * verbindung)
{
  msEreignisNeuesGebaeude().anmelden(verbindung);
}

void CSimulationsBefehlSpielerPlatziertGebaeudeTyp::abmeldenVonEreignisNeuesGebaeude(TVerbindungNeuesGebaeude * verbindung)
{
  msEreignisNeuesGebaeude().abmelden(verbindung);
}

void CSimulationsBefehlSpielerPlatziertGebaeudeTyp::ausloesenEreignisNeuesGebaeude(const IGebaeude & gebaeude)
{
  msEreignisNeuesGebaeude().feuern(gebaeude);
}
