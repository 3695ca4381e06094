/*
 * Checks when a simulation clock calls the connections registered with it: by period and phase,
 * path-system connections before the rest, and not at all while stopped. Each fixture test
 * registers recording connections through the static calls of ASimulationsTaktKlient, advances the
 * clock and compares the log of "name@step" entries, so both the order and the step of each call
 * count. The static calls reach whichever clock object currently exists; the last test runs them
 * with none.
 */
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestVerbindung.h"
#include "simulation/core/tests/OhneSimulationsTakt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Reaches the clock the way every simulated object does.
class CTaktKlient : public ASimulationsTaktKlient
{
public:
  using ASimulationsTaktKlient::abmeldenVonTakt;
  using ASimulationsTaktKlient::abmeldenVonWegeSystemTakt;
  using ASimulationsTaktKlient::anmeldenAnTakt;
  using ASimulationsTaktKlient::anmeldenAnWegeSystemTakt;
  using ASimulationsTaktKlient::anmeldenAnWegeSystemTaktVerspaetet;
  using ASimulationsTaktKlient::existiertTaktManager;
  using ASimulationsTaktKlient::schritt;
  using ASimulationsTaktKlient::starteTakt;
  using ASimulationsTaktKlient::stoppeTakt;
};

class SimulationsTaktTest : public ::testing::Test
{
protected:
  // A connection that notes its name and the step (counted from 1) in which it was called.
  CTestVerbindung * horcher(const std::string & name)
  {
    // The lambda copies the name but reads mSchritt through this when it is called, so an entry
    // carries the step of the call, not of the registration.
    mVerbindungen.push_back(
      std::make_unique<CTestVerbindung>([this, name] { mProtokoll.push_back(name + "@" + std::to_string(mSchritt)); }));
    // The fixture keeps ownership. The pointer stays valid when the vector grows, since only the
    // unique_ptrs move.
    return mVerbindungen.back().get();
  }
  void schritte(int n)
  {
    for (int i = 0; i < n; ++i)
    {
      // Counted before the clock runs, so calls made in the first step log "@1". The count also
      // rises while the clock is stopped.
      ++mSchritt;
      CTaktKlient::schritt();
    }
  }

  // Declared before mVerbindungen and so destroyed after it: the connections go first, and no step
  // may run in between.
  CSimulationsTakt mTakt;
  int mSchritt = 0;
  std::vector<std::string> mProtokoll;
  std::vector<std::unique_ptr<CTestVerbindung>> mVerbindungen;
};
} // namespace

TEST_F(SimulationsTaktTest, PeriodeUndPhaseZaehlenAbDerAnmeldung)
{
  schritte(2); // the phase counts from the wheel's position at registration, not from step 0
  CTaktKlient::anmeldenAnTakt(horcher("p3"), 3, 0);
  CTaktKlient::anmeldenAnTakt(horcher("p3f2"), 3, 2);
  // Steps 3 to 11. The first call comes at registration step + 1 + phase: 2 + 1 + 0 = 3 for p3 and
  // 2 + 1 + 2 = 5 for p3f2, then every 3 steps.
  schritte(9);
  EXPECT_EQ(mProtokoll, (std::vector<std::string>{"p3@3", "p3f2@5", "p3@6", "p3f2@8", "p3@9", "p3f2@11"}));
  EXPECT_EQ(mTakt.getAnzahlVerbindungenZuTakten(), 2);
}

TEST_F(SimulationsTaktTest, WegeSystemTaktFeuertVorAllenAnderen)
{
  CTaktKlient::anmeldenAnTakt(horcher("p1"), 1, 0);
  CTaktKlient::anmeldenAnTakt(horcher("p2"), 2, 1);
  // Registered last on purpose: it still has to fire first in each step.
  CTaktKlient::anmeldenAnWegeSystemTakt(horcher("wege"));
  schritte(2);
  EXPECT_EQ(mProtokoll, (std::vector<std::string>{"wege@1", "p1@1", "wege@2", "p1@2", "p2@2"}));
  EXPECT_EQ(mTakt.getAnzahlVerbindungenZuTakten(), 3);
}

TEST_F(SimulationsTaktTest, VerspaeteteAnmeldungAusDemWegeSystemTakt)
{
  CTestVerbindung * spaeter = horcher("spaeter");
  CTestVerbindung * quelle = nullptr;
  // Captures by reference because quelle gets its value only after the connection is built, and
  // the callback needs that pointer to remove itself.
  quelle = new CTestVerbindung([&] {
    mProtokoll.push_back("quelle@" + std::to_string(mSchritt));
    CTaktKlient::anmeldenAnWegeSystemTaktVerspaetet(spaeter);
    CTaktKlient::abmeldenVonWegeSystemTakt(quelle); // removes itself at once
  });
  mVerbindungen.emplace_back(quelle);
  CTaktKlient::anmeldenAnWegeSystemTakt(quelle);
  schritte(3);
  EXPECT_EQ(mProtokoll, (std::vector<std::string>{"quelle@1", "spaeter@2", "spaeter@3"}));
}

TEST_F(SimulationsTaktTest, AngehaltenerTaktTutNichts)
{
  CTaktKlient::anmeldenAnTakt(horcher("p1"), 1, 0);
  CTaktKlient::anmeldenAnWegeSystemTakt(horcher("wege"));
  CTaktKlient::stoppeTakt();
  schritte(2);
  EXPECT_TRUE(mProtokoll.empty());
  CTaktKlient::starteTakt();
  schritte(1);
  // Steps 1 and 2 passed while stopped and are not made up for.
  EXPECT_EQ(mProtokoll, (std::vector<std::string>{"wege@3", "p1@3"}));
  // The 1 is the period given at registration.
  CTaktKlient::abmeldenVonTakt(mVerbindungen[0].get(), 1);
  CTaktKlient::abmeldenVonWegeSystemTakt(mVerbindungen[1].get());
  EXPECT_EQ(mTakt.getAnzahlVerbindungenZuTakten(), 0);
}

TEST(SimulationsTaktOhneTaktTest, AnmeldungOhneTaktWirdVerworfen)
{
  // A connection taken by a clock that outlives the test would be called after it is gone.
  entferneSimulationsTakt();
  ASSERT_FALSE(CTaktKlient::existiertTaktManager());
  CTestVerbindung verbindung([] { ADD_FAILURE(); });
  CLogMitschnitt log;
  CTaktKlient::anmeldenAnTakt(&verbindung, 1, 0);
  CTaktKlient::anmeldenAnWegeSystemTakt(&verbindung);
  CTaktKlient::schritt();
  // One error each for the two registrations and the step.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 3u);
  {
    CSimulationsTakt takt;
    EXPECT_TRUE(CTaktKlient::existiertTaktManager());
  }
  EXPECT_FALSE(CTaktKlient::existiertTaktManager());
}
