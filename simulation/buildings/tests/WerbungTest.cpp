#include "simulation/buildings/AWerbung.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/tests/CTestSimulation.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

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

// Placed at the building itself: the one kind a building holds only once.
class CTestLokaleWerbung : public AWerbung
{
public:
  CTestLokaleWerbung() : AWerbung("CTestLokaleWerbung") {}
  CTestLokaleWerbung(TWerbeArten art, std::uint32_t dauer, std::uint32_t start)
    : AWerbung("CTestLokaleWerbung", art, dauer, start)
  {
  }
  AWerbung * clone() const override { return new CTestLokaleWerbung(*this); }
  float getAllgemeineWirkung() const override { return 0.0f; }
  std::int32_t getSpezielleWirkung() const override { return 3; }
  bool istLokaleWerbung() const override { return true; }
};

// A building that takes advertisements the way the placing operations hand them over.
class CWerbeTestGebaeude : public CGebaeude
{
public:
  using CGebaeude::CGebaeude;
  using CGebaeude::nimmWerbungAuf;
};

// A type offering fitness 2, culture 0, scene 1, family 3.
class CWerbeTestTyp : public CGebaeudeTestTyp
{
public:
  CWerbeTestTyp() : CGebaeudeTestTyp("WerbeAnspruchsTyp", 10, 10, 10)
  {
    const int werte[] = {2, 0, 1, 3};
    for (int i = 0; i < 4; ++i)
      mAnsprueche.set(i, werte[i]);
  }
};

class CWerbeEreignisZaehler : public CEreignisVerbindung1<CGebaeude *>
{
public:
  void aufrufen(CGebaeude *) override { ++mAnzahl; }
  int mAnzahl = 0;
};

class WerbungTest : public ::testing::Test
{
protected:
  WerbungTest() { AWerbung::loescheAlleWerbungen(); }
  ~WerbungTest() override { AWerbung::loescheAlleWerbungen(); }

  CTestWerbung mPrototyp;
  CTestLokaleWerbung mLokalerPrototyp;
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

std::vector<int> werteVon(const TAnsprueche<int> & ansprueche)
{
  return {ansprueche.get(0), ansprueche.get(1), ansprueche.get(2), ansprueche.get(3)};
}

// Each kind raises its own demand value, special advertisements add up to at most 5, and general
// ones leave the demand values alone.
TEST_F(WerbungTest, AnspruecheJeArtMitDeckel)
{
  struct SFall
  {
    TWerbeArten art;
    std::vector<int> ansprueche;
  };
  for (const SFall & fall : {SFall{WA_Allgemein, {0, 0, 0, 0}}, SFall{WA_Fitness, {2, 0, 0, 0}},
                             SFall{WA_Kultur, {0, 2, 0, 0}}, SFall{WA_Szene, {0, 0, 2, 0}},
                             SFall{WA_Familie, {0, 0, 0, 2}}, SFall{WA_Werbetraeger, {0, 0, 0, 0}}})
  {
    CTestWerbung werbung(fall.art, 10, 0);
    EXPECT_EQ(werteVon(werbung.getAnsprueche()), fall.ansprueche) << fall.art;
  }

  CWerbeTestTyp typ;
  CWerbeTestGebaeude g(typ);
  EXPECT_EQ(werteVon(g.getWerbeEffekt()), (std::vector<int>{0, 0, 0, 0}));
  g.nimmWerbungAuf(new CTestWerbung(WA_Allgemein, 300, 0));
  EXPECT_EQ(werteVon(g.getAnspruecheMitWerbung()), (std::vector<int>{2, 0, 1, 3}));
  g.nimmWerbungAuf(new CTestWerbung(WA_Fitness, 300, 0));
  g.nimmWerbungAuf(new CTestWerbung(WA_Szene, 300, 0));
  EXPECT_EQ(werteVon(g.getAnspruecheMitWerbung()), (std::vector<int>{4, 0, 3, 3}));
  g.nimmWerbungAuf(new CTestWerbung(WA_Fitness, 300, 0));
  g.nimmWerbungAuf(new CTestWerbung(WA_Familie, 300, 0));
  EXPECT_EQ(werteVon(g.getAnspruecheMitWerbung()), (std::vector<int>{5, 0, 3, 5}));
  EXPECT_EQ(werteVon(g.getWerbeEffekt()), (std::vector<int>{3, 0, 2, 2}));
}

// An ordinary building counts as advertised only with a local advertisement; an information office
// with any advertisement at all. Placing and removing each fire the advertising event once.
TEST_F(WerbungTest, BeworbenNurMitLokalerOderAnTIUndFlughafen)
{
  CWerbeEreignisZaehler zaehler;
  const int & ereignisse = zaehler.mAnzahl;
  CGebaeude::anmeldenAnWerbungHatSichVeraendert(&zaehler);

  CWerbeTestTyp typ;
  CGebaeudeTestTITyp tiTyp;
  CWerbeTestGebaeude hotel(typ);
  CWerbeTestGebaeude ti(tiTyp);
  EXPECT_FALSE(hotel.istBeworben());
  EXPECT_FALSE(ti.istBeworben());
  hotel.nimmWerbungAuf(new CTestWerbung(WA_Allgemein, 300, 0));
  ti.nimmWerbungAuf(new CTestWerbung(WA_Kultur, 300, 0));
  EXPECT_FALSE(hotel.istBeworben());
  EXPECT_TRUE(ti.istBeworben());
  EXPECT_EQ(ereignisse, 2);

  auto * lokal = new CTestLokaleWerbung(WA_Kultur, 300, 0);
  hotel.nimmWerbungAuf(lokal);
  EXPECT_TRUE(hotel.istBeworben());
  hotel.loescheWerbung(lokal);
  EXPECT_FALSE(hotel.istBeworben());
  EXPECT_EQ(ereignisse, 4);
  CGebaeude::abmeldenVonWerbungHatSichVeraendert(&zaehler);
}
