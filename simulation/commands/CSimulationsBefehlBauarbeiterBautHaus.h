#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "simulation/NorveltAPI.h"

class CBaustelle;

// The builder's order to build a house. Of it so far only its announcement exists: when an order
// starts an information office of another player whose catchment area would overlap the local
// player's, the event fires with the new building site (the spoken warnings listen to it). The
// event lives as long as the library; its listeners register and unregister themselves.
class NORVELT_API CSimulationsBefehlBauarbeiterBautHaus
{
public:
  using TVerbindungAngreifendeTI = CEreignisVerbindung1<CBaustelle &>;

  static void anmeldenAnEreignisAngreifendeTIIstInBau(TVerbindungAngreifendeTI * verbindung);
  static void abmeldenVonEreignisAngreifendeTIIstInBau(TVerbindungAngreifendeTI * verbindung);

protected:
  static CEreignis1<CBaustelle &> & msEreignisAngreifendeTIIstInBau();
};
