#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"

CEreignis1<CBaustelle &> & CSimulationsBefehlBauarbeiterBautHaus::msEreignisAngreifendeTIIstInBau()
{
  static CEreignis1<CBaustelle &> ereignis;
  return ereignis;
}

void CSimulationsBefehlBauarbeiterBautHaus::anmeldenAnEreignisAngreifendeTIIstInBau(
  TVerbindungAngreifendeTI * verbindung)
{
  msEreignisAngreifendeTIIstInBau().anmelden(verbindung);
}

void CSimulationsBefehlBauarbeiterBautHaus::abmeldenVonEreignisAngreifendeTIIstInBau(
  TVerbindungAngreifendeTI * verbindung)
{
  msEreignisAngreifendeTIIstInBau().abmelden(verbindung);
}
