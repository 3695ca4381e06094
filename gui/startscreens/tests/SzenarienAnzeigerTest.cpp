#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/CSzenarienAnzeiger.h"
#include "gui/startscreens/tests/StartBildschirmTestHilfen.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/IBefehlsVermittler.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/players/ISpieler.h"

#include <filesystem>
#include <fstream>

namespace
{
// Notes whether the start screens were finished when the game was to be created, then creates it as
// the local broker does.
class CSzenarioVermittler : public IBefehlsVermittler
{
public:
  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override
  {
    befehl.fuehreAus();
    return 0;
  }
  void initialisiereSimulation(ASimulationsParameter & parameter) override
  {
    ++anzahl;
    fertigBeimSenden = AHauptMenueHinterGurndUndSteuerungKlient::getHauptMenueHinterGurndUndSteuerung()->istFertig();
    if (erstellen)
      CSLSimulation::initialisiereUndStarte(parameter);
  }
  void JemandHatInitialisierungBeendet() override {}
  void neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &) override {}

  int anzahl = 0;
  bool fertigBeimSenden = false;
  bool erstellen = true; // false: the game does not come about
};

class CSzenarienAnzeigerTest : public CStartBildschirmTestBasis
{
protected:
  CSzenarienAnzeigerTest() : mVorher(ASimulationsBefehl::getInstalliertenBefehlsVermittler()) {}
  ~CSzenarienAnzeigerTest() override { ASimulationsBefehl::setBefehlsVermittler(mVorher); }

  std::unique_ptr<CSzenarienAnzeiger> seite(CSzenarioBeschreibung & s, const std::string & grad = "Gold")
  {
    return std::make_unique<CSzenarienAnzeiger>(CViewRechteck(CRechteck(0, 0, 700, 500)), &s, grad);
  }
  static void loslassen(CKnopf & knopf)
  {
    knopf.getEreignisAenderungSchaltZustand().feuern(true);
    knopf.getEreignisAenderungSchaltZustand().feuern(false);
  }
  static int anzahlLokale()
  {
    int n = 0;
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      n += spieler->istLokalerSpieler() ? 1 : 0;
    return n;
  }

  CSzenarioVermittler vermittler;

private:
  IBefehlsVermittler * mVorher;
};
} // namespace

TEST_F(CSzenarienAnzeigerTest, StartFuelltDieSitzeUndDieParameter)
{
  auto s = szenario("freiesspiel_strand.map");
  ASSERT_EQ(s->getMaximaleSpielerAnzahl(), 4);
  baueSteuerung();
  auto p = seite(*s);
  ASimulationsBefehl::setBefehlsVermittler(&vermittler);

  p->getKnopfStarten()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_EQ(vermittler.anzahl, 0) << "holding the button starts nothing";
  p->getKnopfStarten()->getEreignisAenderungSchaltZustand().feuern(false);
  EXPECT_EQ(vermittler.anzahl, 1);
  EXPECT_TRUE(vermittler.fertigBeimSenden);
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  // The local player and a computer player in each of the three other seats.
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 4u);
  EXPECT_EQ(anzahlLokale(), 1);
  EXPECT_EQ(CComputerSpieler::getAnzahl(), 3);

  // The parameters hold a copy: a change of the chapter's scenario does not reach them.
  ASSERT_NE(parameter->getSzenarioBeschreibung(), nullptr);
  EXPECT_NE(parameter->getSzenarioBeschreibung(), s.get());
  s->setMaximaleSpielerAnzahl(1);
  EXPECT_EQ(parameter->getSzenarioBeschreibung()->getMaximaleSpielerAnzahl(), 4);
  ASSERT_NE(parameter->getUrlaubsWelt(), nullptr);
  EXPECT_EQ(parameter->getUrlaubsWelt()->getWeltName(), "StrandWelt");

  // A second release in the same pass sends nothing more.
  loslassen(*p->getKnopfStarten());
  EXPECT_EQ(vermittler.anzahl, 1);
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 4u);
}

// A game that did not come about: the players made are taken back, the start screens stay, and the
// button can start again.
TEST_F(CSzenarienAnzeigerTest, MisslungenerStartWirdZurueckgenommen)
{
  auto s = szenario("freiesspiel_strand.map");
  baueSteuerung();
  auto p = seite(*s);
  ASimulationsBefehl::setBefehlsVermittler(&vermittler);
  vermittler.erstellen = false;
  loslassen(*p->getKnopfStarten());
  EXPECT_EQ(vermittler.anzahl, 1);
  EXPECT_FALSE(CSLSimulation::istInitialisiert());
  EXPECT_FALSE(steuerung->istFertig());
  EXPECT_FALSE(p->istGestartet());
  EXPECT_TRUE(ASpieler::getSpielerListe().empty());
  EXPECT_EQ(CComputerSpieler::getAnzahl(), 0);
  vermittler.erstellen = true;
  loslassen(*p->getKnopfStarten());
  EXPECT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 4u);
}

TEST_F(CSzenarienAnzeigerTest, ImEditorSindAlleSitzeLokal)
{
  auto s = szenario("freiesspiel_strand.map");
  baueSteuerung();
  auto p = seite(*s);
  CHelfer::schalteGlobalesFlagEin("Editieren");
  loslassen(*p->getKnopfStarten());
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_EQ(anzahlLokale(), 4);
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 4u);
}

// A setting object the parameters held before goes; the new one is made from the scenario's name.
TEST_F(CSzenarienAnzeigerTest, FruehereWeltWirdErsetzt)
{
  auto s = szenario("freiesspiel_strand.map");
  parameter->setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt("SafariWelt"));
  baueSteuerung();
  auto p = seite(*s);
  loslassen(*p->getKnopfStarten());
  ASSERT_NE(parameter->getUrlaubsWelt(), nullptr);
  EXPECT_EQ(parameter->getUrlaubsWelt()->getWeltName(), "StrandWelt");
}

TEST_F(CSzenarienAnzeigerTest, PokalBildUndZurueck)
{
  karte("zwei.map", "StrandWelt 2\n");
  auto s = szenario("zwei.map");
  baueSteuerung();
  auto gold = seite(*s, "Gold");
  EXPECT_EQ(gold->getPokalBildDatei(), "%Startmenue%szenarien/szenario_pokal_Gold.png");
  EXPECT_EQ(gold->getPokalGrafik() != nullptr, CDateiName(gold->getPokalBildDatei()).existiertDatei());
  // Grades read from a campaign file are never put into a path: an unknown one shows no trophy.
  for (const char * grad : {"Platin", "../../x", ""})
  {
    auto fremd = seite(*s, grad);
    EXPECT_EQ(fremd->getPokalBildDatei(), "") << grad;
    EXPECT_EQ(fremd->getPokalGrafik(), nullptr) << grad;
  }

  CPavrinManager::setStarteZumSzenarioDurch("Kampagne");
  gold->getKnopfZurueck()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_TRUE(gold->istSichtbar());
  gold->getKnopfZurueck()->getEreignisAenderungSchaltZustand().feuern(false);
  EXPECT_FALSE(gold->istSichtbar());
  EXPECT_EQ(CPavrinManager::getStarteZumSzenarioDurch(), "Nein");
  EXPECT_FALSE(steuerung->istFertig());
}

// The page names every medal step under "Trophäen:", Gold first, in the words of the result screen;
// the shipped first tutorial chapter asks at least one advertisement (1,000 €) for its lowest medal,
// so that no chapter is won by a step it never asks for.
TEST_F(CSzenarienAnzeigerTest, MedaillenStufenUnterDenTrophaeen)
{
  std::ifstream ein(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/szenarien/tutorial_01.dat",
                    std::ios::binary);
  CSzenarioBeschreibung kapitel;
  ein >> kapitel;
  ASSERT_TRUE(static_cast<bool>(ein));
  baueSteuerung();
  auto s = seite(kapitel, "Freigespielt");
  const std::wstring text = s->getTextMedaillen()->getText();
  const std::wstring gold = CUText("Gold").getText(), silber = CUText("Silber").getText();
  const std::wstring bronze = CUText("Bronze").getText();
  ASSERT_EQ(text.rfind(gold + L": ", 0), 0u) << text;
  EXPECT_LT(text.find(L"\n" + silber + L": "), text.find(L"\n" + bronze + L": "));
  for (const char * medaille : {"Gold", "Silber", "Bronze"})
  {
    CSiegBedingungen * satz = kapitel.getSpielEndeBedingungen()->getSiegBedingungen(medaille);
    ASSERT_NE(satz, nullptr);
    ASSERT_GT(satz->getAnzahlSiegBedingungen(), 0u);
    EXPECT_NE(text.find(satz->getNtSiegBedingung(0)->getSiegBedingungBeschreibung()), std::wstring::npos) << medaille;
  }
  EXPECT_NE(text.find(Int2Geld(1000)), std::wstring::npos) << "bronze asks one advertisement: " << CHelfer::wstring2string(text);
  EXPECT_EQ(text.find(Int2Geld(100) + L" "), std::wstring::npos);

  // A scenario without conditions shows nothing there.
  karte("zwei.map", "StrandWelt 2\n");
  auto leer = szenario("zwei.map");
  EXPECT_EQ(seite(*leer)->getTextMedaillen()->getText(), L"");
}

// The tutorial's chapters that teach the player his own resort start him alone; the first, whose
// description names its three rivals, fills the other seats with computer players.
TEST_F(CSzenarienAnzeigerTest, TutorialKapitelBesetzenIhreSitze)
{
  const struct
  {
    const char * datei;
    int sitze;
  } kapitel[] = {{"tutorial_01.dat", 4}, {"tutorial_02.dat", 1}, {"tutorial_03.dat", 1}};
  std::unique_ptr<CSzenarioBeschreibung> zweites;
  for (const auto & k : kapitel)
  {
    CDatei datei(CDateiName(std::string("%Szenarien%") + k.datei));
    ASSERT_TRUE(datei.is_open()) << k.datei;
    auto s = std::make_unique<CSzenarioBeschreibung>();
    datei >> *s;
    EXPECT_EQ(s->getUrlaubsWelt(), "StrandWelt") << k.datei;
    EXPECT_EQ(s->getMaximaleSpielerAnzahl(), k.sitze) << k.datei;
    if (k.sitze == 1 && !zweites)
      zweites = std::move(s);
  }
  ASSERT_NE(zweites, nullptr);
  baueSteuerung();
  auto p = seite(*zweites);
  ASimulationsBefehl::setBefehlsVermittler(&vermittler);
  loslassen(*p->getKnopfStarten());
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 1u);
  EXPECT_EQ(anzahlLokale(), 1);
  EXPECT_EQ(CComputerSpieler::getAnzahl(), 0);
}
