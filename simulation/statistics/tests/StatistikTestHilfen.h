#pragma once

#include "foundation/ZufallSimu.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestSimulation.h"

// A running game as far as the statistics see it: the calendar of a test simulation and the
// simulation clock, stepped in the order of the simulation step (calendar first).
class CStatistikUmgebung : public ASimulationsTaktKlient
{
public:
  // The calendar is process-wide: a game starts at its first step, and the next test finds it there.
  CStatistikUmgebung()
  {
    setzeZufallSimuAufAnfang();
    CSimulation::getSpielZeit().reset();
  }
  ~CStatistikUmgebung() override { CSimulation::getSpielZeit().reset(); }

  void schritte(int anzahl)
  {
    for (int i = 0; i < anzahl; ++i)
    {
      mSimulation.getZeit().einSchritt();
      ASimulationsTaktKlient::schritt();
    }
  }
  // To the step at which the next week starts, that step included.
  void bisZumWochenAnfang()
  {
    bisVorDenWochenAnfang();
    schritte(1);
  }
  // To the last step before the next week starts.
  void bisVorDenWochenAnfang()
  {
    const int proWoche = 7 * CZeit::getSchritteProTag();
    const int schon = static_cast<int>(mSimulation.getZeit().getSchritte() % static_cast<std::uint32_t>(proWoche));
    schritte(proWoche - schon - 1);
  }
  CZeit & getZeit() { return mSimulation.getZeit(); }

private:
  CTestSimulation mSimulation;
  CSimulationsTakt mTakt;
};
