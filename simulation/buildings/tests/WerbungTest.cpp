#include "simulation/buildings/AWerbung.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/tests/CTestSimulation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
// An advertisement class as the concrete ones are made: its prototype is built first.
class CTestWerbung : public AWerbung
{
public:
  CTestWerbung() : AWerbung("CTestWerbung") {}
  CTestWerbung(TWerbeArten art, std::uint32_t dauer, std::uint32_t start)
    : AWerbung("CTestWerbung", art, dauer, start)
  {
  }
  AWerbung * clone() const override { return new CTestWerbung(*this); }
  float getAllgemeineWirkung() const override { return getArt() == WA_Allgemein ? 30.0f : 0.0f; }
  std::int32_t getSpezielleWirkung() const override { return 2; }
};

class WerbungTest : public ::testing::Test
{
protected:
  WerbungTest() { AWerbung::loescheAlleWerbungen(); }
  ~WerbungTest() override { AWerbung::loescheAlleWerbungen(); }

  CTestWerbung mPrototyp;
  CTestSimulation mSimulation;
};
} // namespace

// The block holds every listed advertisement, not the prototype, and reads back to the same block
// with the same identities; an unknown class is refused with a log line.
TEST_F(WerbungTest, BlockHinUndZurueck)
{
  new CTestWerbung(WA_Allgemein, 300, 10);
  const std::uint32_t hoechste = (new CTestWerbung(WA_Szene, 50, 20))->getID().getWert();
  EXPECT_EQ(AWerbung::getAlleWerbungen().size(), 2u);
  std::ostringstream aus;
  AWerbung::speicherAlleWerbungen(aus);
  const std::string block = aus.str();

  // Reading raises the counter past what it read.
  CWerbungID::reset();
  std::istringstream ein(block);
  ASSERT_TRUE(AWerbung::ladeAlleWerbungen(ein));
  std::ostringstream wieder;
  AWerbung::speicherAlleWerbungen(wieder);
  EXPECT_EQ(wieder.str(), block);
  EXPECT_GT(CWerbungID().getWert(), hoechste);

  CLogMitschnitt log;
  std::istringstream fremd("{\nCFremdeWerbung #3  1 2 0  \n}\n");
  EXPECT_FALSE(AWerbung::ladeAlleWerbungen(fremd));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "CFremdeWerbung"));
  std::istringstream offen("{\nCTestWerbung #4  1 2 0 ");
  EXPECT_FALSE(AWerbung::ladeAlleWerbungen(offen));
  EXPECT_EQ(AWerbung::getAlleWerbungen().size(), 1u);
}

TEST_F(WerbungTest, VerweiseUndLaufzeit)
{
  CTestWerbung * werbung = new CTestWerbung(WA_Allgemein, 300, 10);
  std::ostringstream aus;
  aus << static_cast<const AWerbung *>(werbung) << static_cast<const AWerbung *>(nullptr);
  EXPECT_EQ(aus.str(), werbung->getID().getText() + " NULL ");
  std::istringstream ein(aus.str() + " #999999 ");
  AWerbung * a = nullptr;
  AWerbung * b = werbung;
  AWerbung * c = werbung;
  ein >> a >> b >> c;
  EXPECT_EQ(a, werbung);
  EXPECT_EQ(b, nullptr);
  EXPECT_EQ(c, nullptr);
  EXPECT_FALSE(werbung->istAktiv(9));
  EXPECT_TRUE(werbung->istAktiv(10));
  EXPECT_TRUE(werbung->istAktiv(309));
  EXPECT_FALSE(werbung->istAktiv(310));
}

// A building read with its advertisements finds them by reference, counts the general one into
// its reputation (never above 100) and deletes both when it goes.
TEST_F(WerbungTest, GebaeudeMitWerbungen)
{
  CGebaeudeTestTyp typ("WerbeHotel", 10, 10, 10);
  CTestWerbung * allgemein = new CTestWerbung(WA_Allgemein, 300, 0);
  CTestWerbung * speziell = new CTestWerbung(WA_Fitness, 300, 0);
  std::string text;
  {
    CGebaeude g(typ);
    std::ostringstream aus;
    aus << g;
    text = aus.str();
  }
  const std::string leer = "{  } {  } 1 9 3  ) ";
  ASSERT_EQ(text.substr(text.size() - leer.size()), leer);
  text.replace(text.size() - leer.size(), leer.size(),
               "{ " + speziell->getID().getText() + "   } { " + allgemein->getID().getText() + "   } 1 9 3  ) ");
  {
    std::istringstream ein(text);
    CGebaeude g(ein);
    ASSERT_FALSE(ein.fail());
    EXPECT_FLOAT_EQ(g.getRufMitWerbung(), 80.0f);
    EXPECT_EQ(g.getRufMitWerbungAlsInt(), 80);
    std::ostringstream wieder;
    wieder << g;
    EXPECT_EQ(wieder.str(), text);
    g.setRuf(90.0f);
    EXPECT_FLOAT_EQ(g.getRufMitWerbung(), 100.0f);
  }
  EXPECT_TRUE(AWerbung::getAlleWerbungen().empty());
}
