#include "simulation/buildings/CWerbungFlughafen.h"
#include "simulation/buildings/CWerbungLokal.h"
#include "simulation/buildings/CWerbungTI.h"
#include "simulation/buildings/WerbeDauer.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

namespace
{
class WerbeArtenTest : public ::testing::Test
{
protected:
  ~WerbeArtenTest() override { AWerbung::loescheAlleWerbungen(); }
};
} // namespace

// The three kinds with the shipped constants: how long, how strong, and which one is local. A
// general one raises only the reputation, a special one only its demand value.
TEST_F(WerbeArtenTest, DauerUndWirkungJeArt)
{
  struct CFall
  {
    std::unique_ptr<AWerbung> mAllgemein, mSpeziell;
    std::uint32_t mDauer;
    float mRuf;
    int mAnspruch;
    bool mLokal;
  };
  CFall faelle[] = {
    {std::make_unique<CWerbungLokal>(WA_Allgemein, 40), std::make_unique<CWerbungLokal>(WA_Fitness, 40), 300, 100.0f, 5, true},
    {std::make_unique<CWerbungFlughafen>(WA_Allgemein, 40), std::make_unique<CWerbungFlughafen>(WA_Kultur, 40), 3000, 10.0f, 1,
     false},
    {std::make_unique<CWerbungTI>(WA_Allgemein, 40), std::make_unique<CWerbungTI>(WA_Familie, 40), 3000, 10.0f, 1, false},
  };
  for (const CFall & fall : faelle)
  {
    SCOPED_TRACE(fall.mAllgemein->getKlassenName().getName());
    EXPECT_EQ(fall.mAllgemein->getDauer(), fall.mDauer);
    EXPECT_EQ(fall.mAllgemein->getStart(), 40u);
    EXPECT_FLOAT_EQ(fall.mAllgemein->getAllgemeineWirkung(), fall.mRuf);
    EXPECT_FLOAT_EQ(fall.mSpeziell->getAllgemeineWirkung(), 0.0f);
    EXPECT_EQ(fall.mSpeziell->getSpezielleWirkung(), fall.mAnspruch);
    EXPECT_EQ(fall.mAllgemein->istLokaleWerbung(), fall.mLokal);
    // Runs through its last step and not one step more.
    EXPECT_FALSE(fall.mSpeziell->istAktiv(39));
    EXPECT_TRUE(fall.mSpeziell->istAktiv(40));
    EXPECT_TRUE(fall.mSpeziell->istAktiv(40 + fall.mDauer - 1));
    EXPECT_FALSE(fall.mSpeziell->istAktiv(40 + fall.mDauer));
    // A clone is the same advertisement, listed nowhere.
    std::unique_ptr<AWerbung> kopie(fall.mSpeziell->clone());
    EXPECT_EQ(kopie->getID().getText(), fall.mSpeziell->getID().getText());
    EXPECT_EQ(kopie->getArt(), fall.mSpeziell->getArt());
    EXPECT_EQ(AWerbung::finde(kopie->getID().getText()), fall.mSpeziell.get());
  }
}

// The duration is the working time times the factor, truncated.
TEST_F(WerbeArtenTest, DauerWirdAbgeschnitten)
{
  EXPECT_EQ(berechneWerbeDauer(101, 2.5f), 252u);
  EXPECT_EQ(berechneWerbeDauer(100, 3.0f), 300u);
  EXPECT_EQ(berechneWerbeDauer(0, 3.0f), 0u);
  EXPECT_EQ(berechneWerbeDauer(-5, 3.0f), 0u);
}

// Each kind comes back from the advertising block by its class name.
TEST_F(WerbeArtenTest, BlockNachKlassenName)
{
  new CWerbungLokal(WA_Szene, 7);
  new CWerbungFlughafen(WA_Allgemein, 8);
  new CWerbungTI(WA_Fitness, 9);
  std::ostringstream aus;
  AWerbung::speicherAlleWerbungen(aus);
  std::istringstream ein(aus.str());
  ASSERT_TRUE(AWerbung::ladeAlleWerbungen(ein));
  std::ostringstream wieder;
  AWerbung::speicherAlleWerbungen(wieder);
  EXPECT_EQ(wieder.str(), aus.str());
  int lokal = 0;
  for (const auto & [id, werbung] : AWerbung::getAlleWerbungen())
    lokal += werbung->istLokaleWerbung() ? 1 : 0;
  EXPECT_EQ(lokal, 1);
}

// On a building: a second local advertisement is refused while the first runs, the airport's and
// the office's are taken; the reputation with advertising stops at 100, a special one adds to its
// demand value only, up to 5.
TEST_F(WerbeArtenTest, AmGebaeude)
{
  CGebaeudeTestTyp typ("Beworben", 20, 10, 10);
  CGebaeude haus(typ);
  haus.setRuf(50.0f);
  const TAnsprueche<int> vorher = haus.getAnspruecheMitWerbung();
  AWerbung * lokal = haus.setzeLokaleWerbung(WA_Allgemein);
  ASSERT_NE(lokal, nullptr);
  EXPECT_NE(dynamic_cast<CWerbungLokal *>(lokal), nullptr);
  EXPECT_EQ(haus.setzeLokaleWerbung(WA_Fitness), nullptr);
  EXPECT_FLOAT_EQ(haus.getRufMitWerbung(), 100.0f);
  EXPECT_NE(dynamic_cast<CWerbungFlughafen *>(haus.setzeFlughafenWerbung(WA_Fitness)), nullptr);
  EXPECT_NE(dynamic_cast<CWerbungTI *>(haus.setzeFeriantenInfoWerbung(WA_Fitness)), nullptr);
  EXPECT_NE(haus.setzeFeriantenInfoWerbung(WA_Allgemein), nullptr);
  EXPECT_FLOAT_EQ(haus.getRufMitWerbung(), 100.0f);
  const TAnsprueche<int> nachher = haus.getAnspruecheMitWerbung();
  EXPECT_EQ(nachher.get(0), std::min(vorher.get(0) + 2, 5));
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(nachher.get(i), vorher.get(i)) << i;
  // Removing the local one lets a new one in.
  haus.loescheWerbung(lokal);
  EXPECT_NE(haus.setzeLokaleWerbung(WA_Szene), nullptr);
}
