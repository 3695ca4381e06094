// The end-of-game screen on games of the shipped data: the first tutorial scenario plays for medals
// as its conditions say (advisor spending of 10, 50 and 100), a free game shows the ranking page.

#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/views/CPavrinManager.h"
#include "foundation/Textumwandlung.h"
#include "gui/windows/tests/SpielErgebnisTestHilfen.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace
{
std::string ergebnisSzenarioText(const std::string & name)
{
  std::ifstream ein(std::string(FERIANT_QUELLVERZEICHNIS) + "/data/global/data/szenarien/" + name,
                    std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

// The first tutorial with another type word in front and, when given, other medal conditions.
std::string ergebnisSzenario(const std::string & typ, const std::string & bedingungen = "")
{
  std::string text = ergebnisSzenarioText("tutorial_01.dat");
  text.replace(0, text.find(' '), typ);
  if (!bedingungen.empty())
  {
    const std::size_t von = text.find("Gold\n");
    const std::size_t bis = text.find("\n{\nStartGeld");
    text.replace(von, bis - von, bedingungen);
  }
  return text;
}

std::wstring ergebnisText(CTextFeld * feld) { return feld == nullptr ? L"-" : feld->getText(); }

// Press, then release, as the mouse hands them to the button; Shift held when asked.
void ergebnisKlick(CKnopf & knopf, bool druecken)
{
  CKnopfTestTastatur tastatur;
  CMausZustand m(&tastatur);
  m.setLinks(druecken);
  m.setLinksGeradeGeaendert(true);
  m.setRelativeMausPosition(CIntvector2D(1, 1));
  m.setViewDieEingabeHat(&knopf);
  knopf.verteileMausEingabe(&m);
}

class SpielErgebnisAnzeigerTest : public ::testing::Test
{
protected:
  ~SpielErgebnisAnzeigerTest() override
  {
    CPavrinManager::setStarteZumSzenarioDurch("Nein");
    CPavrinManager::setZurueckZumMenue(false);
  }
  std::unique_ptr<CSpielErgebnisAnzeiger> anzeiger()
  {
    return std::make_unique<CSpielErgebnisAnzeiger>(CViewRechteck(CRechteck(0, 0, 800, 600)));
  }
};
} // namespace

TEST_F(SpielErgebnisAnzeigerTest, KnoepfeNachSpielArtUndSieWirkenBeimLoslassen)
{
  struct SFall
  {
    const char * typ;
    bool medaillen;
  };
  for (const SFall & f : {SFall{"TypSzenario", true}, SFall{"TypKampagne", true}, SFall{"TypFreiesSpiel", false},
                          SFall{"TypMultiPlayer", false}})
  {
    SCOPED_TRACE(f.typ);
    CErgebnisSpiel spiel(ergebnisSzenario(f.typ));
    ASSERT_TRUE(spiel.gestartet);
    auto s = anzeiger();
    using Z = CSpielErgebnisTestZugang;
    EXPECT_EQ(Z::weiter(*s) != nullptr, f.medaillen);
    EXPECT_EQ(Z::naechstes(*s) != nullptr, f.medaillen);
    ASSERT_NE(Z::hauptmenue(*s), nullptr);
    EXPECT_EQ(Z::ueberschrift(*s)->getText(), ufText("Spielergebnis"));
    EXPECT_EQ(Z::ueberschrift(*s)->getTextFarbe(), 0xFF000000u);
    EXPECT_EQ(Z::titel(*s)->getText(), L"Erste Schritte");
    EXPECT_EQ(Z::titel(*s)->getTextFarbe(), 0xFFFFFFFFu);

    CPavrinManager::setStarteZumSzenarioDurch("Tutorial");
    ergebnisKlick(*Z::hauptmenue(*s), true);
    EXPECT_FALSE(CPavrinManager::getZurueckZumMenue());
    ergebnisKlick(*Z::hauptmenue(*s), false);
    EXPECT_TRUE(CPavrinManager::getZurueckZumMenue());
    EXPECT_EQ(CPavrinManager::getStarteZumSzenarioDurch(), "Nein");
    CPavrinManager::setZurueckZumMenue(false);
    if (!f.medaillen)
      continue;

    // Back to the chooser keeps the chooser the record named.
    CPavrinManager::setStarteZumSzenarioDurch("Tutorial");
    ergebnisKlick(*Z::naechstes(*s), true);
    ergebnisKlick(*Z::naechstes(*s), false);
    EXPECT_TRUE(CPavrinManager::getZurueckZumMenue());
    EXPECT_EQ(CPavrinManager::getStarteZumSzenarioDurch(), "Tutorial");
    CPavrinManager::setZurueckZumMenue(false);

    s->setSichtbar(true);
    spiel.zustand->setSpielGeschwindigkeit(0);
    ergebnisKlick(*Z::weiter(*s), true);
    EXPECT_TRUE(s->istSichtbar());
    ergebnisKlick(*Z::weiter(*s), false);
    EXPECT_FALSE(s->istSichtbar());
    EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 1) << "stopped before: normal speed";
    // Going on keeps the speed the game ran at when the medal stopped it.
    s->setSichtbar(true);
    s->merkeSpielGeschwindigkeit(3);
    spiel.zustand->setSpielGeschwindigkeit(0);
    ergebnisKlick(*Z::weiter(*s), true);
    ergebnisKlick(*Z::weiter(*s), false);
    EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 3);
    EXPECT_EQ(CPavrinManager::getStarteZumSzenarioDurch(), "Nein");
    EXPECT_FALSE(CPavrinManager::getZurueckZumMenue());
  }
}

// Day by day on the first tutorial: nothing met gives no event; one advertisement (1,000 for advisors)
// is bronze; 2,000 more meets silver and gold on one day, which is the gold page, after which the screen stays away. Every
// page is recorded in the user's copy of the tutorial list, never in the shipped one.
TEST_F(SpielErgebnisAnzeigerTest, MedaillenTagFuerTagUndDasErgebnisInDerBenutzerListe)
{
  CErgebnisSpiel spiel(ergebnisSzenario("TypSzenario"));
  ASSERT_TRUE(spiel.gestartet);
  ASSERT_TRUE(ALokalerSpielerKlient::existiertLokalerSpieler());
  const std::string geliefert = ergebnisSzenarioText("Tutorial.dat");
  auto s = anzeiger();
  using Z = CSpielErgebnisTestZugang;
  CErgebnisZeigen zeigen(*s);
  // Built at once, while hidden: the not-achieved page with every condition red.
  EXPECT_EQ(ufBildName(*Z::pokal(*s)), "szenario_pokal_nicht.png");
  EXPECT_EQ(Z::beschreibung(*s)->getText(), ufText("SpielEndeBeschreibungNichtGeschafft"));
  EXPECT_FALSE(Z::weiter(*s)->istSichtbar());
  for (int m = 0; m < 3; ++m)
  {
    ASSERT_NE(Z::box(*s, 0, m), nullptr);
    EXPECT_EQ(ufBildName(*Z::box(*s, 0, m)), "checkbox_rot.png");
    EXPECT_EQ(Z::box(*s, 1, m), nullptr);
  }
  EXPECT_EQ(Z::bedingung(*s, 0, 2)->getText(), spiel.bedingungen->getSiegBedingungen("Bronze")
                                                  ->getNtSiegBedingung(0)
                                                  ->getSiegBedingungBeschreibung());

  ergebnisBeraterArbeitet(spiel.lokal(), 1000);
  spiel.tag();
  ASSERT_EQ(zeigen.mAufrufe, 1);
  EXPECT_TRUE(s->istSichtbar());
  EXPECT_EQ(ufBildName(*Z::pokal(*s)), "szenario_pokal_bronze.png");
  EXPECT_EQ(Z::beschreibung(*s)->getText(), ufText("SpielEndeBeschreibungBronze"));
  EXPECT_TRUE(Z::weiter(*s)->istSichtbar());
  EXPECT_FALSE(s->getSollNichtMehrAngezeigtWerden());
  EXPECT_EQ(ufBildName(*Z::box(*s, 0, 2)), "checkbox_gruen.png");
  EXPECT_EQ(ufBildName(*Z::box(*s, 0, 1)), "checkbox_rot.png");
  EXPECT_EQ(Z::grad(*s), "Bronze");
  EXPECT_EQ(CPavrinManager::getStarteZumSzenarioDurch(), "Tutorial");
  EXPECT_NE(spiel.benutzer("Tutorial.dat").find("%Szenarien%tutorial_01.dat Bronze\n"), std::string::npos);

  ergebnisBeraterArbeitet(spiel.lokal(), 2000);
  spiel.tag();
  ASSERT_EQ(zeigen.mAufrufe, 2);
  EXPECT_EQ(ufBildName(*Z::pokal(*s)), "szenario_pokal_gold.png");
  EXPECT_EQ(Z::beschreibung(*s)->getText(), ufText("SpielEndeBeschreibungGold"));
  EXPECT_TRUE(Z::weiter(*s)->istSichtbar());
  EXPECT_TRUE(s->getSollNichtMehrAngezeigtWerden());
  for (int m = 0; m < 3; ++m)
    EXPECT_EQ(ufBildName(*Z::box(*s, 0, m)), "checkbox_gruen.png");
  EXPECT_EQ(Z::grad(*s), "Gold");
  const std::string liste = spiel.benutzer("Tutorial.dat");
  std::string erwartet = geliefert;
  erwartet.replace(erwartet.find("tutorial_01.dat Freigespielt"), 28, "tutorial_01.dat Gold");
  EXPECT_EQ(liste, erwartet);
  EXPECT_EQ(ergebnisSzenarioText("Tutorial.dat"), geliefert);
  EXPECT_FALSE(std::filesystem::exists(spiel.wurzel.pfad() / "benutzer" / "Tutorial_.dat"));
}

// The pages that no newly met medal decides, and a rebuild that leaves nothing of the last one.
TEST_F(SpielErgebnisAnzeigerTest, SeitenOhneNeueMedailleUndNeuaufbauOhneReste)
{
  CErgebnisSpiel spiel(ergebnisSzenario("TypSzenario", "Gold\nSiegbedingungen:\n{ Mindestausgabenberater = 300 }\n"
                                                       "Silber\nSiegbedingungen:\n{ Mindestausgabenberater = 200 }\n"
                                                       "Bronze\nSiegbedingungen:\n{ Mindestausgabenberater = 100 "
                                                       "Mindestausgabenspion = 10 Mindestausgabenanimateur = 10 "
                                                       "Bilanzsumme = -100000000 }\n"));
  ASSERT_TRUE(spiel.gestartet);
  auto s = anzeiger();
  using Z = CSpielErgebnisTestZugang;
  struct SFall
  {
    const char * grad;
    const char * pokal;
    const char * text;
    bool nichtMehr;
  };
  for (const SFall & f : {SFall{"", "szenario_pokal_nicht.png", "SpielEndeBeschreibungNichtGeschafft", false},
                          SFall{"Freigespielt", "szenario_pokal_nicht.png", "SpielEndeBeschreibungNichtGeschafft", false},
                          SFall{"gold", "szenario_pokal_nicht.png", "SpielEndeBeschreibungNichtGeschafft", false},
                          SFall{"Silber", "szenario_pokal_Silber.png", "SpielEndeBeschreibungKeineWeiteren", true}})
  {
    SCOPED_TRACE(f.grad);
    const std::size_t kinder = s->getUnterViewListe().size();
    Z::grad(*s) = f.grad;
    Z::baueSeite(*s);
    EXPECT_EQ(ufBildName(*Z::pokal(*s)), f.pokal);
    EXPECT_EQ(Z::beschreibung(*s)->getText(), ufText(f.text));
    EXPECT_FALSE(Z::weiter(*s)->istSichtbar());
    EXPECT_EQ(s->getSollNichtMehrAngezeigtWerden(), f.nichtMehr);
    EXPECT_EQ(s->getUnterViewListe().size(), kinder);
  }
  // Bronze's four rows: the fourth has its own cell, number 10.
  for (int z = 0; z < 4; ++z)
    EXPECT_NE(Z::box(*s, z, 2), nullptr) << z;
  EXPECT_EQ(CSpielErgebnisAnzeiger::getZellenNummer(3, 2), 10);
  EXPECT_EQ(CSpielErgebnisAnzeiger::getZellenNummer(0, 1), 4);
  // The balance condition is met by the local player now: green although bronze is not.
  EXPECT_EQ(ufBildName(*Z::box(*s, 3, 2)), "checkbox_gruen.png");
  EXPECT_EQ(ufBildName(*Z::box(*s, 0, 2)), "checkbox_rot.png");
}

// Another player meeting bronze wins the local player nothing: the page and the record agree.
TEST_F(SpielErgebnisAnzeigerTest, MedailleEinesAnderenSpielersZaehltNicht)
{
  CErgebnisSpiel spiel(ergebnisSzenario("TypSzenario"));
  ASSERT_TRUE(spiel.gestartet);
  auto * gegner = ASpieler::erstelle<CDummySpieler>();
  ergebnisBeraterArbeitet(*gegner, 1500);
  auto s = anzeiger();
  using Z = CSpielErgebnisTestZugang;
  ASSERT_EQ(spiel.bedingungen->sindSiegbedingungenErfuellt("Bronze"), gegner);
  s->aktualisiere();
  EXPECT_EQ(ufBildName(*Z::pokal(*s)), "szenario_pokal_nicht.png");
  EXPECT_EQ(Z::grad(*s), "Freigespielt");
  EXPECT_EQ(spiel.benutzer("Tutorial.dat").find("tutorial_01.dat Bronze"), std::string::npos);
  s.reset();
  ASpieler::loescheSpieler(gegner);
}

// A free game of two players: rows 0 and 1, names as written, a tie names both, goals by kind from
// the first four bronze conditions.
TEST_F(SpielErgebnisAnzeigerTest, RanglisteMitGleichstandUndZielen)
{
  CErgebnisSpiel spiel(ergebnisSzenario("TypFreiesSpiel", "Gold\nSiegbedingungen:\n{ }\nSilber\nSiegbedingungen:\n{ }\n"
                                                          "Bronze\nSiegbedingungen:\n{ Spielzeit = 100 Hoechstzeit = 30 "
                                                          "Urlauber = N 4 J 100 Mindestausgabenberater = 5 "
                                                          "Bilanzsumme = 5000 }\n"));
  ASSERT_TRUE(spiel.gestartet);
  ASSERT_EQ(ASpieler::getSpielerListe().size(), 1u);
  auto * gegner = ASpieler::erstelle<CDummySpieler>();
  gegner->setName("Hauptmenue"); // a dictionary key, shown as written
  auto s = anzeiger();
  using Z = CSpielErgebnisTestZugang;
  ASSERT_NE(Z::name(*s, 1), nullptr);
  EXPECT_EQ(Z::name(*s, 2), nullptr);
  EXPECT_EQ(Z::name(*s, 3), nullptr);
  EXPECT_EQ(Z::name(*s, 1)->getText(), L"Hauptmenue");
  EXPECT_EQ(Z::name(*s, 1)->getTextFarbe(), gegner->getFarbe());
  EXPECT_EQ(Z::gewinner(*s)->getText(),
            ufText("Spielergebnis Unentschieden") + L": " + cp1252NachWide(spiel.lokal().getNamen()) + L", Hauptmenue");
  EXPECT_EQ(Z::platz(*s)->getText(), ufText("Sie haben den") + L" 2 " + ufText("Platz erreicht."));
  EXPECT_EQ(Z::punkte(*s, 0)->getText(), Z::punkte(*s, 1)->getText());
  EXPECT_EQ(Z::urlauber(*s, 0)->getText(), L"0");
  CSiegBedingungen & bronze = *spiel.bedingungen->getSiegBedingungen("Bronze");
  EXPECT_EQ(Z::maxDauer(*s)->getText(), bronze.getNtSiegBedingung(1)->getSiegBedingungBeschreibung());
  EXPECT_EQ(Z::urlauberZiel(*s)->getText(), bronze.getNtSiegBedingung(2)->getSiegBedingungBeschreibung());
  EXPECT_TRUE(Z::bilanzZiel(*s)->getText().empty()); // the fifth condition is never read
  EXPECT_EQ(ergebnisText(Z::beschreibung(*s)), L"");

  // The event shows the ranking again each time; nothing is recorded.
  CErgebnisZeigen zeigen(*s);
  s->aktualisiere();
  EXPECT_FALSE(s->getSollNichtMehrAngezeigtWerden());
  EXPECT_FALSE(std::filesystem::exists(spiel.wurzel.pfad() / "benutzer" / "Tutorial.dat"));
  s.reset();
  ASpieler::loescheSpieler(gegner);
}

// The scenario of a game is read while it runs, so its conditions follow the game calendar, which
// lives as long as the process; they end only after the game has. The next game's days must not
// call them.
TEST_F(SpielErgebnisAnzeigerTest, BedingungenEinesBeendetenSpielsHoerenNichtMehrAufDenKalender)
{
  std::vector<int> hoerer; // the calendar's day listeners while each game runs
  for (int runde = 0; runde < 3; ++runde)
  {
    CErgebnisSpiel spiel(ergebnisSzenario("TypSzenario"));
    ASSERT_TRUE(spiel.gestartet);
    spiel.tag();
    hoerer.push_back(spiel.simulation().getZeit().getAnzahlVerbindungenNeuerTag());
  }
  EXPECT_GT(hoerer[0], 0);
  EXPECT_EQ(hoerer[1], hoerer[0]);
  EXPECT_EQ(hoerer[2], hoerer[0]);
}

// The winner is named only when ahead alone; on a tie at the top the screen says so and names every
// tied player, never just the last of them.
TEST_F(SpielErgebnisAnzeigerTest, GewinnerNurMitVorsprungSonstGleichstand)
{
  CErgebnisSpiel spiel(ergebnisSzenario("TypMultiPlayer", "Gold\nSiegbedingungen:\n{ }\nSilber\nSiegbedingungen:\n{ }\n"
                                                          "Bronze\nSiegbedingungen:\n{ Bilanzsumme = 5000 }\n"));
  ASSERT_TRUE(spiel.gestartet);
  CNetzwerkSpieler * otto = CNetzwerkSpieler::newNetzwerkSpieler(5); // freed with the game
  otto->setName("Otto");
  CNetzwerkSpieler * greta = CNetzwerkSpieler::newNetzwerkSpieler(6);
  greta->setName("Greta");
  auto * geschlossen = ASpieler::erstelle<CDummySpieler>(); // a closed seat: nobody who could win
  const std::wstring ich = cp1252NachWide(spiel.lokal().getNamen());
  const std::wstring gleich = ufText("Spielergebnis Unentschieden") + L": ";
  struct SFall
  {
    ISpieler * ausgabe; // books an expense: falls behind
    std::wstring gewinner;
  };
  const SFall faelle[] = {
    {nullptr, gleich + ich + L", Otto, Greta"},
    {&spiel.lokal(), gleich + L"Otto, Greta"},
    {otto, L"Greta"},
  };
  auto s = anzeiger();
  using Z = CSpielErgebnisTestZugang;
  for (const SFall & fall : faelle)
  {
    if (fall.ausgabe != nullptr)
      const_cast<CAngestelltenStatistik &>(fall.ausgabe->getAngestelltenStatistik())
        .bucheAusgabeAngestellter(fall.ausgabe, "Berater", 1000);
    s->aktualisiere();
    EXPECT_EQ(Z::gewinner(*s)->getText(), fall.gewinner);
  }
  s.reset();
  ASpieler::loescheSpieler(geschlossen);
}
