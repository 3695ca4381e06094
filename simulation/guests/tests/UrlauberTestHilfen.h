#pragma once

#include "foundation/ZufallSimu.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberID.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/guests/CUrlauberTyp.h"
#include "simulation/mobiles/CMobilID.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Shared aids of the guest tests.

// The next draw of every named stream that has not drawn since is `wert` (0 to 30028): a new or reset
// stream starts at the seed and steps by 30029 modulo 32767.
inline void setzeNaechstenZufall(int wert) { setzeZurueckZufallSimu(wert + 2738); }

// A fixture with a set of meta types read from a text, removed again afterwards.
class CMetaTypenTest : public ::testing::Test
{
protected:
  ~CMetaTypenTest() override
  {
    CUrlauberMetaTyp::loechsAlleMataTypen();
    setzeZufallSimuAufAnfang();
  }

  static int leseMetaTypen(const std::string & text)
  {
    CUrlauberMetaTyp::loechsAlleMataTypen();
    std::istringstream ein(text);
    return CUrlauberMetaTyp::leseUrlauberMetaTypenEin(ein);
  }
};

// Two guest types as the guest factory file gives them: a family (class 3, 450 money) and a diver
// (class 5).
inline const char * urlauberTestTypen()
{
  return "{\n"
         "Familie J N N 1  { ( GebaeudeVerbindungAngestellter => -1 ) }  { 2 2 2 2  } { 4 1 3 5 1 } $450 3 Kombi\n"
         "Taucher J N N 2  { ( GebaeudeVerbindungAngestellter => -1 ) }  { 4 4 3 4  } { 3 4 2 3 5 } $2400 5 Jeep\n"
         "}\n";
}

// Steps the calendar and the simulation clock together, as the simulation does.
class CUrlauberTestTakt : public ASimulationsTaktKlient
{
public:
  static void schritte(CTestSimulation & simulation, std::uint32_t anzahl)
  {
    for (std::uint32_t i = 0; i < anzahl; ++i)
    {
      simulation.getZeit().einSchritt();
      ASimulationsTaktKlient::schritt();
    }
  }
};

// What guests need around them: a calendar, the simulation clock, the guests' footpath graph and
// the guest factory with the two test types; counters and random streams start afresh.
class CUrlauberTest : public CMetaTypenTest
{
protected:
  CUrlauberTest()
  {
    CUrlauberID::reset();
    CMobilID::reset();
    setzeZufallSimuAufAnfang();
    std::istringstream typen(urlauberTestTypen());
    mFabrik.leseUrlauberTypen(typen);
  }

  CUrlauber & neuerUrlauber(const std::string & typ = "Familie") { return *mFabrik.produziere(mFabrik.getUrlauberTyp(typ)); }
  void schritte(std::uint32_t anzahl) { CUrlauberTestTakt::schritte(mSimulation, anzahl); }

  CTestSimulation mSimulation;
  CSimulationsTakt mTakt;
  CWegeGraphFusswegeUrlauber mGraph;
  CUrlauberFabrik mFabrik;
};
