// The tutorial panel on the first tutorial scenario of the shipped data, which names the shipped
// tutorial file: three sections (a welcome with picture and speech, a condition of 10 spent on
// advisors with speech, a last one with neither picture nor speech).

#include "foundation/CHelfer.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/views/CGUITakt.h"
#include "gui/windows/tests/SpielErgebnisTestHilfen.h"
#include "sound/CTonEngine.h"
#include "sound/tests/StummeTonEngines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
// Speech started and stopped, in order ("+name", "-name"); button sounds are left out.
class CTutorialSprachAufnahme : public CStummeSoundEngine
{
public:
  void playSound(const std::string & name) override
  {
    if (name.rfind("Tutorial", 0) == 0)
      liste.push_back("+" + name);
  }
  void stopSound(std::string & name) override { liste.push_back("-" + name); }
  bool getSoundZustand() override { return an; }
  std::vector<std::string> liste;
  bool an = true;
};

class CTutorialMusik : public CStummeMusikEngine
{
public:
  bool getMusikZustand() override { return true; }
  void setVolume(CIntProzentWert wert) override { lautstaerke = wert.getWert(); }
  int lautstaerke = -1;
};

std::string tutorialSzenarioText()
{
  std::ifstream ein(std::string(FERIANT_QUELLVERZEICHNIS) + "/data/global/data/szenarien/tutorial_01.dat",
                    std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

class TutorialIngameAnzeigerTest : public ::testing::Test
{
protected:
  TutorialIngameAnzeigerTest()
  {
    CTonEngine::setSoundEngine(&sprache);
    mMusikVorher = CHelfer::getLautstaerkeMusik();
  }
  ~TutorialIngameAnzeigerTest() override
  {
    CTonEngine::setSoundEngine(nullptr);
    CTonEngine::setMusikEngine(nullptr);
    CTonEngine::setAthmoEngine(nullptr);
    CHelfer::setLautstaerkeMusik(mMusikVorher);
  }
  std::unique_ptr<CTutorialIngameAnzeiger> panel()
  {
    auto p = std::make_unique<CTutorialIngameAnzeiger>(CViewRechteck(CRechteck(0, 0, 400, 300)));
    sprache.liste.clear();
    return p;
  }
  // Press and release with the mouse; Shift held from press to release when asked.
  void klick(CKnopf & knopf, bool shift = false)
  {
    CKnopfTestTastatur tastatur;
    if (shift)
      tastatur.gehalten = {mcTastenShift};
    for (bool links : {true, false})
    {
      CMausZustand m(&tastatur);
      m.setLinks(links);
      m.setLinksGeradeGeaendert(true);
      m.setRelativeMausPosition(CIntvector2D(1, 1));
      m.setViewDieEingabeHat(&knopf);
      knopf.verteileMausEingabe(&m);
    }
  }

  struct STasten : KTasten
  {
    static constexpr int shift = mcTC_Shift;
  };
  static constexpr int mcTastenShift = STasten::shift;

  CTutorialSprachAufnahme sprache;
  CErgebnisSpiel spiel{tutorialSzenarioText()};

private:
  int mMusikVorher = 0;
};
} // namespace

TEST_F(TutorialIngameAnzeigerTest, AbschnitteVorUndZurueckMitSprache)
{
  ASSERT_TRUE(spiel.gestartet);
  using Z = CTutorialTestZugang;
  auto p = std::make_unique<CTutorialIngameAnzeiger>(CViewRechteck(CRechteck(0, 0, 400, 300)));
  ASSERT_EQ(Z::anzahl(*p), 3u);
  EXPECT_EQ(sprache.liste, (std::vector<std::string>{"+TutorialSprache1"}));
  EXPECT_EQ(Z::abschnitt(*p), 0u);
  EXPECT_EQ(Z::text(*p).getText(), ufText("TutorialAbschnitt1"));
  ASSERT_NE(Z::bild(*p), nullptr);
  EXPECT_EQ(ufBildName(*Z::bild(*p)), "abschnitt_willkommen.png");
  EXPECT_FALSE(Z::box(*p).istSichtbar()); // the first section's set is empty
  EXPECT_TRUE(Z::sprache(*p).istSichtbar());
  EXPECT_TRUE(Z::wiederholen(*p).istSichtbar());
  sprache.liste.clear();

  // Back on the first section stops its speech and changes nothing else.
  klick(Z::zurueck(*p));
  EXPECT_EQ(Z::abschnitt(*p), 0u);
  EXPECT_EQ(sprache.liste, (std::vector<std::string>{"-TutorialSprache1", "-TutorialSprache1"}));
  sprache.liste.clear();

  // A Shift-click goes to the second function: nothing.
  klick(Z::vor(*p), true);
  EXPECT_EQ(Z::abschnitt(*p), 0u);
  EXPECT_TRUE(sprache.liste.empty());

  // Forward: the press stops the speech, the release moves on and starts the next.
  klick(Z::vor(*p));
  EXPECT_EQ(Z::abschnitt(*p), 1u);
  EXPECT_EQ(sprache.liste,
            (std::vector<std::string>{"-TutorialSprache1", "-TutorialSprache1", "+TutorialSprache2"}));
  EXPECT_EQ(ufBildName(*Z::bild(*p)), "abschnitt_berater.png");
  EXPECT_TRUE(Z::box(*p).istSichtbar());
  EXPECT_FALSE(Z::box(*p).getSchaltZustand());
  EXPECT_FALSE(Z::bedingung(*p).getText().empty());

  klick(Z::vor(*p));
  EXPECT_EQ(Z::abschnitt(*p), 2u);
  EXPECT_EQ(Z::bild(*p), nullptr);
  EXPECT_FALSE(Z::sprache(*p).istSichtbar());
  EXPECT_FALSE(Z::wiederholen(*p).istSichtbar());
  EXPECT_TRUE(p->istSichtbar());

  // Past the last section the panel goes and the last section stays current.
  klick(Z::vor(*p));
  EXPECT_FALSE(p->istSichtbar());
  EXPECT_EQ(Z::abschnitt(*p), 2u);
  EXPECT_EQ(Z::text(*p).getText(), ufText("TutorialAbschnitt3"));
}

// With the speech switch on, changing sections neither plays nor stops speech; sound effects off
// play nothing but still offer the switch.
TEST_F(TutorialIngameAnzeigerTest, SprachSchalterUndAbgeschalteteEffekte)
{
  ASSERT_TRUE(spiel.gestartet);
  using Z = CTutorialTestZugang;
  sprache.an = false;
  auto p = panel();
  klick(Z::vor(*p));
  EXPECT_EQ(sprache.liste, (std::vector<std::string>{"-TutorialSprache1", "-TutorialSprache1"}));
  EXPECT_TRUE(Z::sprache(*p).istSichtbar());
  sprache.an = true;
  Z::sprache(*p).setSchaltZustand(true);
  sprache.liste.clear();
  klick(Z::zurueck(*p));
  klick(Z::wiederholen(*p));
  EXPECT_EQ(Z::abschnitt(*p), 0u);
  EXPECT_TRUE(sprache.liste.empty());
}

// A condition met by the local player turns the box green within 25 clock ticks, without input.
TEST_F(TutorialIngameAnzeigerTest, ErfuellteBedingungWirdGruen)
{
  ASSERT_TRUE(spiel.gestartet);
  using Z = CTutorialTestZugang;
  auto p = panel();
  klick(Z::vor(*p));
  ASSERT_EQ(Z::abschnitt(*p), 1u);
  ASSERT_FALSE(Z::box(*p).getSchaltZustand());
  ergebnisBeraterArbeitet(spiel.lokal(), 1000); // one advertisement, the first step of the shipped tutorial
  CGUITakt & takt = spiel.manager->getTaktManager();
  for (int i = 0; i < 25; ++i)
    takt.schritt();
  EXPECT_TRUE(Z::box(*p).getSchaltZustand());
}

// The music plays at half volume while the panel exists; the stored setting is never touched, and a
// change made meanwhile is what the engines get back.
TEST_F(TutorialIngameAnzeigerTest, MusikHalbLautOhneDieEinstellungZuAendern)
{
  ASSERT_TRUE(spiel.gestartet);
  CTutorialMusik musik, athmo;
  CHelfer::setLautstaerkeMusik(80);
  {
    auto p = panel();
    EXPECT_EQ(musik.lautstaerke, -1); // no engines registered: untouched
  }
  EXPECT_EQ(musik.lautstaerke, -1);
  CTonEngine::setMusikEngine(&musik);
  CTonEngine::setAthmoEngine(&athmo);
  {
    auto p = panel();
    EXPECT_EQ(musik.lautstaerke, 40);
    EXPECT_EQ(athmo.lautstaerke, 40);
    EXPECT_EQ(CHelfer::getLautstaerkeMusik(), 80);
    CHelfer::setLautstaerkeMusik(70);
  }
  EXPECT_EQ(musik.lautstaerke, 70);
  EXPECT_EQ(athmo.lautstaerke, 70);
  EXPECT_EQ(CHelfer::getLautstaerkeMusik(), 70);
}

// A tutorial file that cannot be read gives no section: the panel shows nothing to read, offers only
// forward, and forward closes it.
TEST(TutorialIngameAnzeigerOhneAbschnitteTest, VorSchliesstDasLeerePanel)
{
  std::string text = tutorialSzenarioText();
  text.replace(text.find("tutorial_01.tut"), 15, "fehlt.tut");
  CErgebnisSpiel spiel(text);
  ASSERT_TRUE(spiel.gestartet);
  using Z = CTutorialTestZugang;
  CTutorialIngameAnzeiger p(CViewRechteck(CRechteck(0, 0, 400, 300)));
  EXPECT_EQ(Z::anzahl(p), 0u);
  EXPECT_TRUE(Z::text(p).getText().empty());
  EXPECT_FALSE(Z::box(p).istSichtbar());
  EXPECT_FALSE(Z::zurueck(p).istSichtbar());
  EXPECT_TRUE(Z::vor(p).istSichtbar());
  for (bool links : {true, false})
  {
    CKnopfTestTastatur tastatur;
    CMausZustand m(&tastatur);
    m.setLinks(links);
    m.setLinksGeradeGeaendert(true);
    m.setRelativeMausPosition(CIntvector2D(1, 1));
    m.setViewDieEingabeHat(&Z::vor(p));
    Z::vor(p).verteileMausEingabe(&m);
  }
  EXPECT_FALSE(p.istSichtbar());
  EXPECT_EQ(Z::anzahl(p), 0u);
}
