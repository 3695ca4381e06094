#include "foundation/tests/CLogMitschnitt.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/AFreiesSpielUndMultiPlayerGrundAnzeiger.h"
#include "gui/startscreens/CFreisesSpielSzenarioAnzeiger.h"
#include "gui/startscreens/tests/StartBildschirmTestHilfen.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/ISpieler.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
// The shared panel with its protected parts open, and a switch for the network variant.
class CTestGrundAnzeiger : public AFreiesSpielUndMultiPlayerGrundAnzeiger
{
public:
  CTestGrundAnzeiger(CSzenarioBeschreibung * szenario, bool mehrspieler = false)
    : AFreiesSpielUndMultiPlayerGrundAnzeiger(CViewRechteck(CRechteck(0, 0, 700, 500)), szenario, "Gold"),
      mMehrspieler(mehrspieler)
  {
  }
  using AFreiesSpielUndMultiPlayerGrundAnzeiger::erstelleSpieler;

private:
  bool istMultiplayerScreen() const override { return mMehrspieler; }
  bool mMehrspieler;
};

class CSpielEinstellungenTest : public CStartBildschirmTestBasis
{
protected:
  CSpielEinstellungenTest() = default;
  explicit CSpielEinstellungenTest(const std::string & spinDaten) : CStartBildschirmTestBasis(spinDaten) {}
  std::unique_ptr<CFreisesSpielSzenarioAnzeiger> panel(CSzenarioBeschreibung & s)
  {
    return std::make_unique<CFreisesSpielSzenarioAnzeiger>(CViewRechteck(CRechteck(0, 0, 700, 500)), &s, "Gold");
  }
  // A click on a colour switch: it flips and reports its new state.
  static void druecke(CSchalter & schalter)
  {
    schalter.setSchaltZustand(!schalter.getSchaltZustand());
    schalter.getEreignisAenderungSchaltZustand().feuern(schalter.getSchaltZustand());
  }
  static void waehle(CSpinButton & spin, int wert)
  {
    spin.setWert(wert);
    spin.getEreignisAenderungWert().feuern(wert);
  }
  static void starte(CKnopf & knopf)
  {
    knopf.getEreignisAenderungSchaltZustand().feuern(true);
    knopf.getEreignisAenderungSchaltZustand().feuern(false);
  }
  const CSzenarioBeschreibung & gestartet() const { return *parameter->getSzenarioBeschreibung(); }
};

// Lists shorter than the panel needs: one duration (its default index is 2), no start money at all.
std::string kurzeListen()
{
  std::string daten = mcStartTestSpinDaten;
  const std::string zeiten = "\"Z1\"=10 \"Z2\"=20 \"Z3\"=40";
  daten.replace(daten.find(zeiten), zeiten.size(), "\"Z1\"=10");
  daten.replace(daten.find("Startgelder"), 11, "Anderes");
  return daten;
}

class CKurzeListenTest : public CStartBildschirmTestBasis
{
protected:
  CKurzeListenTest() : CStartBildschirmTestBasis(kurzeListen()) {}
};

std::string mitgelieferteDatei(const std::string & name)
{
  std::ifstream ein(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/config/vorgaben" / name,
                    std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

// The set-up page on the value lists and the dictionary the game ships.
class CMitgelieferteListenTest : public CSpielEinstellungenTest
{
protected:
  CMitgelieferteListenTest() : CSpielEinstellungenTest(mitgelieferteDatei("SpinButtonDaten.cfg"))
  {
    for (const char * datei : {"TexteDeutsch_code_auto.txt", "TexteDeutsch_uni_auto.txt"})
      mWurzel.schreibe(std::string("benutzer/config/") + datei, mitgelieferteDatei(datei));
    woerterbuch = std::make_unique<CUebersetzer>("TexteDeutsch");
    // The lists take their texts from the dictionary as they are read.
    manager.reset();
    manager = std::make_unique<CPavrinManager>(&grafik);
  }
  std::unique_ptr<CUebersetzer> woerterbuch;
};
} // namespace

TEST_F(CSpielEinstellungenTest, SpinButtonGrenzenUndWerte)
{
  CViewRechteck r(CRechteck(0, 0, 300, 20));
  TSpinButton<int> zeit(r, "", "h.png", "h_an.png", "r.png", "r_an.png", 0, "Spielzeit");
  EXPECT_EQ(zeit.getObereGrenze(), 2);
  EXPECT_EQ(zeit.getAktuellenWert(), 10);
  zeit.setDefaultWert(2);
  EXPECT_EQ(zeit.getAktuellenWert(), 40);
  EXPECT_EQ(zeit.getAuswahlTextAnzeige()->getText(), L"Z3");
  // An index past the list reads its last entry, never beyond it.
  zeit.setWert(9);
  EXPECT_FALSE(zeit.istWertGueltig());
  EXPECT_EQ(zeit.getAktuellenWert(), 40);

  TSpinButton<CText> leer(r, "", "h.png", "h_an.png", "r.png", "r_an.png", 0, "GibtEsNicht");
  EXPECT_EQ(leer.getObereGrenze(), -1);
  EXPECT_FALSE(leer.istWertGueltig());
  EXPECT_EQ(leer.getAktuellenWert().getText(), "");
  leer.erneuereTextAnzeige();
  EXPECT_EQ(leer.getAuswahlTextAnzeige()->getText(), L"");
}

// A list shorter than the default index starts at its last entry; values the start reads that name
// no entry grey "Starten", and a release then starts nothing.
TEST_F(CKurzeListenTest, KurzeListenSindBegrenztUndStartenAusgegraut)
{
  karte("zwei.map", "StrandWelt 2\n");
  auto s = szenario("zwei.map");
  CFreisesSpielSzenarioAnzeiger p(CViewRechteck(CRechteck(0, 0, 700, 500)), s.get(), "Gold");
  EXPECT_EQ(p.getSpinSpielDauer()->getWert(), 0);
  EXPECT_EQ(p.getSpinSpielDauer()->getAktuellenWert(), 10);
  EXPECT_TRUE(p.getKnopfStarten()->istAusgegraut());
  p.getKnopfStarten()->getEreignisAenderungSchaltZustand().feuern(false);
  EXPECT_FALSE(p.istGestartet());
  EXPECT_TRUE(ASpieler::getSpielerListe().empty());
}

TEST_F(CSpielEinstellungenTest, SpielerZahlAusDerKarte)
{
  struct SFall
  {
    const char * anfang;
    int erwartet;
    const char * imLog; // what the log names with the map's file and line; empty for none
  };
  // The scenario reads 3 from the map; then the map is changed before the panel reads it again.
  const SFall faelle[] = {{"StrandWelt 2\n", 2, ""},
                          {"StrandWelt 7\n", 4, "die Spielerzahl 7 liegt nicht zwischen 1 und 4"},
                          {"StrandWelt 0\n", 1, "die Spielerzahl 0 liegt nicht zwischen 1 und 4"},
                          {"StrandWelt -3\n", 1, "die Spielerzahl -3 liegt nicht zwischen 1 und 4"},
                          {"StrandWelt zwei\n", 3, "die Spielerzahl der Karte ist keine Zahl"},
                          {"", 3, "die Welt der Karte fehlt"}};
  for (const SFall & f : faelle)
  {
    karte("test.map", "StrandWelt 3\n");
    auto s = szenario("test.map");
    karte("test.map", f.anfang);
    CLogMitschnitt log;
    CTestGrundAnzeiger p(s.get());
    EXPECT_EQ(p.getMaximaleAnzahlSpieler(), f.erwartet) << f.anfang;
    if (*f.imLog != '\0')
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, std::string("test.map: Block Kartenkopf, Zeile 1: ") + f.imLog))
        << f.anfang << "\n" << log.zeile(CLog::EStufe::Fehler, "");
    }
  }
  // A missing map: the scenario's own count, bounded.
  karte("weg.map", "StrandWelt 9\n");
  auto s = szenario("weg.map");
  std::filesystem::remove(wurzel().pfad() / "global/data/szenarien/weg.map");
  CTestGrundAnzeiger p(s.get());
  EXPECT_EQ(p.getMaximaleAnzahlSpieler(), 4);
}

TEST_F(CSpielEinstellungenTest, ZweiSpielerKarteZeigtZweiSitzReihen)
{
  karte("zwei.map", "StrandWelt 2\n");
  auto s = szenario("zwei.map");
  auto p = panel(*s);
  EXPECT_EQ(p->getAnzahlSitzReihen(), 2);
  EXPECT_NE(p->getFarbSchalter(1), nullptr);
  EXPECT_EQ(p->getFarbSchalter(2), nullptr);
  EXPECT_EQ(p->getSpinSpieler(3), nullptr);
  // The player's name from the name file labels seat 1, shown as it is: never looked up in the
  // dictionary, whose keys it may spell.
  EXPECT_EQ(p->getSpinSpieler(0)->getBeschriftungsText(), CWText(CHelfer::ladeNamen()).getText());
}

TEST_F(CSpielEinstellungenTest, SiegBedingungsZeileFolgtDerAuswahl)
{
  karte("zwei.map", "StrandWelt 2\n");
  auto s = szenario("zwei.map");
  CTestGrundAnzeiger p(s.get());
  EXPECT_EQ(p.getSpinSiegBedingungen(), nullptr);
  EXPECT_EQ(p.getSpinSpielDauer()->getWert(), 2);
  waehle(*p.getSpinSiegBedingungenAuswahl(), 1);
  ASSERT_NE(p.getSpinSiegBedingungen(), nullptr);
  EXPECT_EQ(p.getSpinSiegBedingungen()->getWert(), 1);
  EXPECT_NE(p.getHintergrundSiegBedingungenDunkel(), nullptr);
  // A list of one set starts at its only entry.
  waehle(*p.getSpinSiegBedingungenAuswahl(), 2);
  ASSERT_NE(p.getSpinSiegBedingungen(), nullptr);
  EXPECT_EQ(p.getSpinSiegBedingungen()->getWert(), 0);
  waehle(*p.getSpinSiegBedingungenAuswahl(), 0);
  EXPECT_EQ(p.getSpinSiegBedingungen(), nullptr);
  EXPECT_EQ(p.getHintergrundSiegBedingungenDunkel(), nullptr);
}

TEST_F(CSpielEinstellungenTest, FarbTausch)
{
  karte("vier.map", "StrandWelt 4\n");
  auto s = szenario("vier.map");
  auto p = panel(*s);
  CSchalter & gelb = *p->getFarbSchalter(0);
  CSchalter & gruen = *p->getFarbSchalter(2);
  const CIntvector2D gelbOrt = gelb.getPosition();
  const CIntvector2D gruenOrt = gruen.getPosition();
  druecke(gelb);
  EXPECT_FALSE(gelb.istGeHighLighted());
  for (int i : {1, 2, 3})
    EXPECT_TRUE(p->getFarbSchalter(i)->istGeHighLighted()) << i;
  druecke(gruen);
  EXPECT_EQ(p->getFarbe(0), "Gruen");
  EXPECT_EQ(p->getFarbe(2), "Gelb");
  EXPECT_EQ(gelb.getPosition(), gruenOrt);
  EXPECT_EQ(gruen.getPosition(), gelbOrt);
  for (int i : {0, 1, 2, 3})
  {
    EXPECT_FALSE(p->getFarbSchalter(i)->getSchaltZustand()) << i;
    EXPECT_FALSE(p->getFarbSchalter(i)->istGeHighLighted()) << i;
  }
  // One switch on and off again: all plain, nothing swapped.
  druecke(gelb);
  druecke(gelb);
  EXPECT_EQ(p->getFarbe(0), "Gruen");
  EXPECT_FALSE(p->getFarbSchalter(1)->istGeHighLighted());
}

// On a network screen the editor flag makes no extra local player for a computer seat.
TEST_F(CSpielEinstellungenTest, ImNetzwerkZaehltDasEditorFlagNicht)
{
  karte("vier.map", "StrandWelt 4\n");
  auto s = szenario("vier.map");
  CTestGrundAnzeiger p(s.get(), true);
  CHelfer::schalteGlobalesFlagEin("Editieren");
  p.erstelleSpieler("Computer");
  ASSERT_EQ(ASpieler::getSpielerListe().size(), 1u);
  EXPECT_TRUE((*ASpieler::getSpielerListe().begin())->istComputerSpieler()) << "the host seats the computer player";
  ASpieler::loeschAlleSpielerAusListe();
}

TEST_F(CSpielEinstellungenTest, ErstelleSpielerNachSitzArt)
{
  karte("vier.map", "StrandWelt 4\n");
  auto s = szenario("vier.map");
  CTestGrundAnzeiger p(s.get());
  struct SFall
  {
    const char * art;
    bool editieren;
    int lokal;
    int platzhalter;
    int computer;
  };
  // Outside the editor a computer seat makes a computer player; in the editor a local one.
  const SFall faelle[] = {{"Mensch", false, 1, 0, 0},      {"Computer", true, 1, 0, 0}, {"Computer", false, 0, 0, 1},
                          {"Geschlossen", false, 0, 1, 0}, {"Host", false, 0, 0, 0},    {"Frei", false, 0, 0, 0},
                          {"mensch", false, 0, 0, 0}};
  for (const SFall & f : faelle)
  {
    if (f.editieren)
      CHelfer::schalteGlobalesFlagEin("Editieren");
    p.erstelleSpieler(f.art);
    CHelfer::schalteGlobalesFlagAus("Editieren");
    int lokal = 0;
    int platzhalter = 0;
    int computer = 0;
    for (ISpieler * spieler : ASpieler::getSpielerListe())
    {
      lokal += spieler->istLokalerSpieler() ? 1 : 0;
      platzhalter += dynamic_cast<CDummySpieler *>(spieler) != nullptr ? 1 : 0;
      computer += spieler->istComputerSpieler() ? 1 : 0;
    }
    EXPECT_EQ(lokal, f.lokal) << f.art;
    EXPECT_EQ(platzhalter, f.platzhalter) << f.art;
    EXPECT_EQ(computer, f.computer) << f.art;
    ASpieler::loeschAlleSpielerAusListe();
  }
}

// The whole start on the shipped beach map: start money for every seat, play-time conditions without
// a chosen kind, the players in colour order after a swap, and one game only for two releases.
TEST_F(CSpielEinstellungenTest, FreiesSpielStarten)
{
  auto s = szenario("freiesspiel_strand.map");
  baueSteuerung();
  auto p = panel(*s);
  ASSERT_EQ(p->getAnzahlSitzReihen(), 4);
  EXPECT_FALSE(p->getKnopfStarten()->istAusgegraut());
  waehle(*p->getSpinSpieler(1), 2); // seat 2 closed
  waehle(*p->getSpinStartGeld(), 1);
  druecke(*p->getFarbSchalter(0));
  druecke(*p->getFarbSchalter(1)); // seat 2 now yellow: made first

  p->getKnopfStarten()->getEreignisAenderungSchaltZustand().feuern(true);
  EXPECT_FALSE(CSLSimulation::istInitialisiert()) << "pressing starts nothing";
  starte(*p->getKnopfStarten());
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_TRUE(p->istGestartet());
  EXPECT_TRUE(steuerung->istFertig());

  const CSpielerListe & spieler = ASpieler::getSpielerListe();
  ASSERT_EQ(spieler.size(), 2u);
  EXPECT_NE(dynamic_cast<CDummySpieler *>(*spieler.begin()), nullptr);
  EXPECT_TRUE((*std::next(spieler.begin()))->istLokalerSpieler());
  for (std::uint32_t i = 0; i < 4; ++i)
    EXPECT_EQ(gestartet().getStartGeld(i), 250000) << i;
  // A copy of its own; the panel's scenario is not the parameters'.
  EXPECT_NE(&gestartet(), s.get());
  ASSERT_NE(parameter->getUrlaubsWelt(), nullptr);
  EXPECT_EQ(parameter->getUrlaubsWelt()->getWeltName(), "StrandWelt");

  std::ostringstream bedingungen;
  bedingungen << *gestartet().getSpielEndeBedingungen();
  EXPECT_NE(bedingungen.str().find("Spielzeit"), std::string::npos) << bedingungen.str();
  for (const char * pokal : {"Gold", "Silber", "Bronze"})
    EXPECT_EQ(gestartet().getSpielEndeBedingungen()->getSiegBedingungen(pokal)->getAnzahlSiegBedingungen(), 1u);

  // Mouse and key release in the same pass: no second set of players, no second game.
  starte(*p->getKnopfStarten());
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 2u);
}

// Without a file every game needs "Starten" plays no game: the page stays and says on screen which
// file is missing, with the same words the log and the headless runner give.
TEST_F(CSpielEinstellungenTest, OhneGebaeudeTypenSagtDieSeiteWarum)
{
  auto s = szenario("freiesspiel_strand.map");
  baueSteuerung();
  const std::filesystem::path gebaeude = wurzel().pfad() / "global/data/gebaeude";
  std::filesystem::remove(gebaeude);
  std::filesystem::create_directory(gebaeude);
  auto p = panel(*s);
  CLogMitschnitt log;
  starte(*p->getKnopfStarten());
  EXPECT_FALSE(CSLSimulation::istInitialisiert());
  EXPECT_FALSE(p->istGestartet());
  EXPECT_FALSE(steuerung->istFertig()) << "the start screens stay";
  const std::wstring & text = p->getTextAufgabe()->getText();
  EXPECT_NE(text.find(L"Das Spiel kann nicht beginnen"), std::wstring::npos);
  EXPECT_NE(text.find(L"gebaeude.dat"), std::wstring::npos);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "gebaeude.dat"));
}

TEST_F(CSpielEinstellungenTest, GewaehlteSiegBedingungenBekommenHoechstZeit)
{
  auto s = szenario("freiesspiel_strand.map");
  baueSteuerung();
  auto p = panel(*s);
  waehle(*p->getSpinSiegBedingungenAuswahl(), 2);
  starte(*p->getKnopfStarten());
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  std::ostringstream bedingungen;
  bedingungen << *gestartet().getSpielEndeBedingungen();
  EXPECT_NE(bedingungen.str().find("Bilanzsumme"), std::string::npos) << bedingungen.str();
  EXPECT_NE(bedingungen.str().find("Hoechstzeit"), std::string::npos) << bedingungen.str();
  for (const char * pokal : {"Gold", "Silber", "Bronze"})
    EXPECT_EQ(gestartet().getSpielEndeBedingungen()->getSiegBedingungen(pokal)->getAnzahlSiegBedingungen(), 2u);
}

// A setting that does not exist: nothing is made, the start screens stay, and the button may be
// pressed again.
TEST_F(CSpielEinstellungenTest, UnbekannteWeltStartetNichts)
{
  karte("fremd.map", "KeineWelt 2\n");
  auto s = szenario("fremd.map");
  baueSteuerung();
  auto p = panel(*s);
  starte(*p->getKnopfStarten());
  EXPECT_FALSE(CSLSimulation::istInitialisiert());
  EXPECT_FALSE(steuerung->istFertig());
  EXPECT_FALSE(p->istGestartet());
  EXPECT_TRUE(ASpieler::getSpielerListe().empty());
}

TEST_F(CSpielEinstellungenTest, PokalBildNurFuerBekannteGrade)
{
  karte("zwei.map", "StrandWelt 2\n");
  auto s = szenario("zwei.map");
  CTestGrundAnzeiger p(s.get());
  EXPECT_EQ(p.getPokalBildDatei(), "%Startmenue%szenarien/szenario_nuss_Gold.png");
  CFreisesSpielSzenarioAnzeiger fremd(CViewRechteck(CRechteck(0, 0, 700, 500)), s.get(), "../../etc/x");
  EXPECT_EQ(fremd.getPokalBildDatei(), "");
}

// Until the player turns the victory choice the page makes no row of targets, and the game it starts
// has its length as its only goal: the choice the page shows then must say so, not name a goal the
// game does not have. Turned once, it names the goal the game gets.
TEST_F(CMitgelieferteListenTest, DieSiegAuswahlNenntWasDasSpielBekommt)
{
  ASSERT_GT(CUebersetzer::getAnzahlEintraege(), 0);
  struct SFall
  {
    int gedreht; // how often the up arrow of the victory choice was pressed
    const wchar_t * gezeigt;
    const char * ziel; // the kind of condition the started game carries besides its length
  };
  for (const SFall & fall : {SFall{0, L"Keine", nullptr}, SFall{1, L"Urlauberzahl", "Urlauber"},
                             SFall{2, L"Bilanzsumme", "Bilanzsumme"}})
  {
    SCOPED_TRACE(fall.gedreht);
    auto s = szenario("freiesspiel_strand.map");
    baueSteuerung();
    auto p = panel(*s);
    for (int i = 0; i < fall.gedreht; ++i)
      starte(*p->getSpinSiegBedingungenAuswahl()->getKnopfHoch());
    EXPECT_EQ(p->getSpinSiegBedingungenAuswahl()->getAuswahlTextAnzeige()->getText(), fall.gezeigt);
    EXPECT_EQ(p->getSpinSiegBedingungen() != nullptr, fall.ziel != nullptr);
    starte(*p->getKnopfStarten());
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    std::ostringstream bedingungen;
    bedingungen << *gestartet().getSpielEndeBedingungen();
    for (const char * art : {"Urlauber", "Bilanzsumme"})
      EXPECT_EQ(bedingungen.str().find(art) != std::string::npos, fall.ziel != nullptr && std::string(art) == fall.ziel)
        << art << ": " << bedingungen.str();
    p.reset();
    steuerung.reset();
    CSLSimulation::beenden();
    ASpieler::loeschAlleSpielerAusListe();
    parameter.reset();
    parameter = std::make_unique<CSimulationsParameter>();
  }
}
