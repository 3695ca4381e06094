#include "simulation/staff/CAngestelltenFabrikDatei.h"

#include "foundation/CDateiName.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CEreignisVerbindung2.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/mobiles/CMobilFabrikRegistratur.h"
#include "simulation/mobiles/tests/MobilTestUmgebung.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class CAngestelltenZeuge : public CEreignisVerbindung1<CAngestellter *>,
                           public CEreignisVerbindung2<CAngestellter *, ISpieler *>
{
public:
  void aufrufen(CAngestellter * angestellter) override { mGesehen.push_back(angestellter->getAngestelltenID().getText()); }
  void aufrufen(CAngestellter *, ISpieler * spieler) override { mArbeitgeber.push_back(spieler); }
  std::vector<std::string> mGesehen;
  std::vector<ISpieler *> mArbeitgeber;
};

// The four staff factories on a path system with the real graphs, and the simulation's clock.
class AngestelltenFabrikTest : public ::testing::Test
{
protected:
  AngestelltenFabrikTest()
  {
    wegetest::setzeZaehlerZurueck();
    CAngestelltenID::reset();
    CBauarbeiterID::reset();
  }
  ~AngestelltenFabrikTest() override { CMobilFabrikRegistratur::zuruecksetzen(); }

  CTestSimulation mSimulation;
  CMobilTestWegeSystem mSystem;
  CBauarbeiterFabrik mBauarbeiter;
  CBeraterFabrik mBerater;
  CAnimateurFabrik mAnimateure;
  CSpionFabrik mSpione;
};

const char * const cAngestelltenTestDatei = "{ Bauarbeiter J N N 2  { }  Bauarbeiter 5 Bus_Pauschal }\n"
                                            "{ }\n"
                                            "{ Animateur J N N 3  { }  Animateur 2 Bus_Pauschal }\n"
                                            "{ Spion J N N 3  { }  Spion 1 Bus_Pauschal }\n";
} // namespace

// The staff factory file of the data set gives every factory the type of its kind name: staff
// access, no way through the guests' connections, found again without a file.
TEST_F(AngestelltenFabrikTest, DatenbestandLaedt)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  {
    CLogMitschnitt log;
    EXPECT_TRUE(CAngestelltenFabrikDatei::lade(mBauarbeiter, mBerater, mAnimateure, mSpione));
    const CAngestellterTyp & bauarbeiter = mBauarbeiter.getBauarbeiterTyp("Bauarbeiter");
    EXPECT_EQ(&mBauarbeiter.getBauarbeiterTyp("Bauarbeiter"), &bauarbeiter);
    EXPECT_EQ(&mBerater.getBeraterTyp("Berater"), CAngestellterTyp::getAngestelltenTyp("Berater"));
    EXPECT_EQ(mAnimateure.getAnimateurTyp("Animateur").getName(), "Animateur");
    EXPECT_EQ(mSpione.getSpionTyp("Spion").getName(), "Spion");
    for (IMobilFabrik * fabrik : {static_cast<IMobilFabrik *>(&mBauarbeiter), static_cast<IMobilFabrik *>(&mBerater),
                                  static_cast<IMobilFabrik *>(&mAnimateure), static_cast<IMobilFabrik *>(&mSpione)})
      EXPECT_EQ(fabrik->getAnzahlPrototypen(), 1) << fabrik->getFabrikName();
    EXPECT_EQ(bauarbeiter.getZugangsArt(), "AngestelltenZugang");
    EXPECT_FLOAT_EQ(bauarbeiter.getKostenFuerSchienenTyp("GebaeudeVerbindungUrlauber"), -1.0f);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
  }
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

// Blocks go to the factories by position; an empty block leaves its factory without types; a
// block cut off by the end of the input is reported.
TEST_F(AngestelltenFabrikTest, BloeckeNachPosition)
{
  std::istringstream ein(cAngestelltenTestDatei);
  EXPECT_TRUE(CAngestelltenFabrikDatei::lade(ein, mBauarbeiter, mBerater, mAnimateure, mSpione));
  EXPECT_EQ(mBauarbeiter.getAnzahlPrototypen(), 1);
  EXPECT_EQ(mBauarbeiter.getBauarbeiterTyp("Bauarbeiter").getEffektivitaet(), 5);
  EXPECT_EQ(mBerater.getAnzahlPrototypen(), 0);
  EXPECT_EQ(mAnimateure.getAnzahlPrototypen(), 1);
  EXPECT_EQ(mAnimateure.getAnimateurTyp("Animateur").getGeschwindigkeit(), 3);

  // A block may open with any character: the usual "{" reads without a word, another is named with
  // its line, and the blocks after it read all the same.
  for (const char oeffnung : {'{', '[', '<'})
  {
    SCOPED_TRACE(oeffnung);
    std::string text = cAngestelltenTestDatei;
    text[text.find("{ Spion")] = oeffnung;
    text[text.find("{ Animateur")] = oeffnung;
    std::istringstream andere(text);
    CLogMitschnitt log;
    EXPECT_TRUE(CAngestelltenFabrikDatei::lade(andere, mBauarbeiter, mBerater, mAnimateure, mSpione));
    EXPECT_EQ(mAnimateure.getAnimateurTyp("Animateur").getGeschwindigkeit(), 3);
    EXPECT_EQ(mSpione.getAnzahlPrototypen(), 1);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), oeffnung == '{' ? 0u : 2u) << log.zeile(CLog::EStufe::Fehler, "");
    EXPECT_EQ(log.enthaelt(CLog::EStufe::Fehler, std::string("Zeile 3: AnimateurFabrik: der Typenblock: \"") +
                                                   oeffnung + "\" statt \"{\""),
              oeffnung != '{');
  }

  CLogMitschnitt log;
  std::istringstream abgeschnitten("{ Bauarbeiter J N N 2  { }  Bauarbeiter 5 Bus_Pauschal ");
  EXPECT_FALSE(CAngestelltenFabrikDatei::lade(abgeschnitten, mBauarbeiter, mBerater, mAnimateure, mSpione));
  EXPECT_EQ(mBauarbeiter.getAnzahlPrototypen(), 1);
  EXPECT_EQ(mSpione.getAnzahlPrototypen(), 0) << "each block empties its factory first";
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
}

// Staff types: the default and the converted names, staff access for all, and a destroyed type
// is no longer found by name.
TEST_F(AngestelltenFabrikTest, AngestelltenTypen)
{
  auto leer = std::make_unique<CAngestellterTyp>();
  EXPECT_EQ(leer->getName(), "unnitialisierter AngestelltenTyp");
  CMobilTyp mobilTyp;
  CAngestellterTyp umgewandelt(mobilTyp);
  EXPECT_EQ(umgewandelt.getName(), "Angestellter");
  EXPECT_EQ(umgewandelt.getZugangsArt(), "AngestelltenZugang");
  EXPECT_FLOAT_EQ(umgewandelt.getKostenFuerSchienenTyp("GebaeudeVerbindungUrlauber"), -1.0f);
  EXPECT_EQ(CAngestellterTyp::getAngestelltenTyp("unnitialisierter AngestelltenTyp"), leer.get());
  leer.reset();
  EXPECT_EQ(CAngestellterTyp::getAngestelltenTyp("unnitialisierter AngestelltenTyp"), nullptr);
}

// Save blocks: each kind's tag, the empty form, and a round trip in which reading first deletes
// the present staff (each announced), then makes the saved ones again with their identities,
// names and types, owned by the factory.
TEST_F(AngestelltenFabrikTest, SpeicherBloecke)
{
  std::istringstream datei(cAngestelltenTestDatei);
  CAngestelltenFabrikDatei::lade(datei, mBauarbeiter, mBerater, mAnimateure, mSpione);
  const auto text = [](const auto & fabrik) {
    std::ostringstream aus;
    aus << fabrik;
    return aus.str();
  };
  EXPECT_EQ(text(mBauarbeiter), "Bauarbeiter {\n}\n");
  EXPECT_EQ(text(mBerater), "Berater {\n}\n");
  EXPECT_EQ(text(mAnimateure), "Animateure {\n}\n");
  EXPECT_EQ(text(mSpione), "Spione {\n}\n");

  const CAngestellterTyp & typ = mBauarbeiter.getBauarbeiterTyp("Bauarbeiter");
  CBauarbeiter * erster = mBauarbeiter.produziere(typ);
  CBauarbeiter * zweiter = mBauarbeiter.produziere(typ);
  EXPECT_EQ(erster->getName(), "einer von den Bauarbeiter");
  EXPECT_EQ(&erster->getMobilFabrik(), static_cast<IMobilFabrik *>(&mBauarbeiter));
  EXPECT_EQ(erster->getWegeGraph(), &mSystem.mAngestellte);
  CWegeKnoten & knoten = mSystem.mAngestellte.erstelleKnoten(CFloatVektor2D(40, 40));
  erster->setAufenthaltsort(knoten);
  zweiter->setAufenthaltsort(knoten);
  const std::string gespeichert = text(mBauarbeiter);
  EXPECT_EQ(gespeichert.rfind("Bauarbeiter { 2\n#", 0), 0u) << gespeichert;

  CAngestelltenZeuge zeuge;
  CAngestellter::anmeldenAnAngestellterZerstoertSich(&zeuge);
  std::istringstream ein(gespeichert);
  ein >> mBauarbeiter;
  CAngestellter::abmeldenVonAngestellterZerstoertSich(&zeuge);
  EXPECT_EQ(zeuge.mGesehen, (std::vector<std::string>{"#1", "#2"}));
  ASSERT_EQ(mBauarbeiter.getProduktListe().size(), 2u);
  CBauarbeiter * geladen = mBauarbeiter.getProduktListe().front();
  EXPECT_EQ(geladen->getAngestelltenID().getText(), "#1");
  EXPECT_EQ(geladen->getBauarbeiterID().getText(), "#1");
  EXPECT_EQ(geladen->getName(), "einer von den Bauarbeiter");
  EXPECT_EQ(&geladen->getAngestelltenTyp(), &typ);
  EXPECT_EQ(&geladen->getTatsaechlichenAufenthaltsort(), &knoten);
  EXPECT_EQ(&geladen->getMobilFabrik(), static_cast<IMobilFabrik *>(&mBauarbeiter));
  EXPECT_EQ(text(mBauarbeiter), gespeichert);
  CBauarbeiter * neu = mBauarbeiter.produziere(typ);
  for (const char * geladeneID : {"#1", "#2"})
  {
    EXPECT_NE(neu->getAngestelltenID().getText(), geladeneID) << "identities read raise the counters";
    EXPECT_NE(neu->getBauarbeiterID().getText(), geladeneID);
  }
}

// A saved record whose type no longer exists is dropped with a log line; reading stops at the
// end of a cut-off block.
TEST_F(AngestelltenFabrikTest, UnbekannterTypWirdVerworfen)
{
  std::istringstream datei(cAngestelltenTestDatei);
  CAngestelltenFabrikDatei::lade(datei, mBauarbeiter, mBerater, mAnimateure, mSpione);
  mSpione.produziere(mSpione.getSpionTyp("Spion"));
  std::ostringstream aus;
  aus << mSpione;
  std::string text = aus.str();
  for (std::size_t stelle = text.find("Spion "); stelle != std::string::npos; stelle = text.find("Spion "))
    text.replace(stelle, 5, "Agent");

  CLogMitschnitt log;
  std::istringstream ein(text);
  ein >> mSpione;
  EXPECT_TRUE(mSpione.getProduktListe().empty());
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);

  std::istringstream abgeschnitten("Spione {\n#4 Spion N N ");
  abgeschnitten >> mSpione;
  EXPECT_TRUE(mSpione.getProduktListe().empty());
}

// The employer: a change fires once with the new one, the same employer nothing; dismissal loses
// the employer. Out of action: a field target is ignored, the arrival puts the employee onto its
// out-of-action loop, and setzeAusserGefecht(0) ends the state.
TEST_F(AngestelltenFabrikTest, ArbeitgeberUndAusserGefecht)
{
  std::istringstream datei(cAngestelltenTestDatei);
  CAngestelltenFabrikDatei::lade(datei, mBauarbeiter, mBerater, mAnimateure, mSpione);
  CAnimateur * animateur = mAnimateure.produziere(mAnimateure.getAnimateurTyp("Animateur"));
  CAngestelltenZeuge zeuge;
  CAngestellter::anmeldenAnArbeitgeberWechselt(&zeuge);
  CGebaeudeTestSpieler arbeitgeber;
  ISpieler * spieler = &arbeitgeber;
  animateur->setArbeitgeber(spieler);
  animateur->setArbeitgeber(spieler);
  EXPECT_FALSE(animateur->istRecycleWillig());
  animateur->entlasse();
  CAngestellter::abmeldenVonArbeitgeberWechselt(&zeuge);
  EXPECT_EQ(zeuge.mArbeitgeber, (std::vector<ISpieler *>{spieler, nullptr}));
  EXPECT_TRUE(animateur->istRecycleWillig());

  CLogMitschnitt log; // work loops without a rail factory are logged
  CWegeKnoten & knoten = mSystem.mAngestellte.erstelleKnoten(CFloatVektor2D(40, 40));
  animateur->setAufenthaltsort(knoten);
  animateur->setzeAusserGefecht(50);
  EXPECT_TRUE(animateur->istAusserGefechtGesetzt());
  EXPECT_FALSE(animateur->kannAktionAbbrechen());
  animateur->setZiel(CKoordinate(4, 4));
  EXPECT_EQ(animateur->getZielSuchKnoten(), nullptr);
  animateur->wennAngekommen();
  ASSERT_TRUE(animateur->hatWegeKante());
  CWegeKante * schleife = &animateur->getWegeKante();
  animateur->wennAngekommen();
  EXPECT_EQ(&animateur->getWegeKante(), schleife) << "the loop is made once and reused";
  animateur->setzeAusserGefecht(0);
  EXPECT_FALSE(animateur->istAusserGefechtGesetzt());
  animateur->wennAngekommen();
  EXPECT_TRUE(animateur->istWartend()) << "back to its own arrival: just made, it starts waiting";
}

// The staff file's numbers are held to their rules: the builder's effectiveness of -2147483648 (or a
// speed beyond a field a step) is refused with the file, its line and the rule, and that type is not
// taken.
TEST_F(AngestelltenFabrikTest, ZahlenAusserhalbIhrerRegelWerdenMitDateiUndZeileAbgelehnt)
{
  CTestDatenWurzel wurzel;
  wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg",
                  "{\n%AngestelltenFabrikDatei% = data/angestellte/angestelltenfabrik.dat\n}\n");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  for (const auto & [bauarbeiter, regel] : std::vector<std::pair<std::string, std::string>>{
         {"Bauarbeiter J N N 2  { }  Bauarbeiter -2147483648 Bus_Pauschal",
          "Zeile 2: Angestelltentyp Bauarbeiter: die Effektivitaet -2147483648 liegt nicht zwischen 1 und 100"},
         {"Bauarbeiter J N N 2  { }  Bauarbeiter 0 Bus_Pauschal",
          "Zeile 2: Angestelltentyp Bauarbeiter: die Effektivitaet 0 liegt nicht zwischen 1 und 100"},
         {"Bauarbeiter J N N 99  { }  Bauarbeiter 1 Bus_Pauschal",
          "Zeile 2: Mobiltyp Bauarbeiter: die Geschwindigkeit 99 liegt nicht zwischen 0 und 64"}})
  {
    SCOPED_TRACE(bauarbeiter);
    wurzel.schreibe("global/data/angestellte/angestelltenfabrik.dat",
                    "{\n" + bauarbeiter + "\n}\n{ }\n{ Animateur J N N 2  { }  Animateur 1 Bus_Pauschal }\n{ }\n");
    CBauarbeiterFabrik bauarbeiterFabrik;
    CBeraterFabrik berater;
    CAnimateurFabrik animateure;
    CSpionFabrik spione;
    CLogMitschnitt log;
    CAngestelltenFabrikDatei::lade(bauarbeiterFabrik, berater, animateure, spione);
    EXPECT_EQ(bauarbeiterFabrik.getAnzahlPrototypen(), 0);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler,
                             "Datei global/data/angestellte/angestelltenfabrik.dat: Block Angestelltentypen, " + regel))
      << log.zeile(CLog::EStufe::Fehler, "");
  }
  CPfadeVerzeichnis::zuruecksetzen();
}

// Hiring asks each factory for the type of its kind's name, and the pools sort a member of staff by it:
// a type name misspelt in an edit ("Anqmateur"), or a type of another kind's block, is refused with the
// file and its line and left out, and the types beside it are taken.
TEST_F(AngestelltenFabrikTest, FalscheTypNamenWerdenMitZeileAusgelassen)
{
  CTestDatenWurzel wurzel;
  wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg",
                  "{\n%AngestelltenFabrikDatei% = data/angestellte/angestelltenfabrik.dat\n}\n");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  for (const auto & [animateure, typ] : std::vector<std::pair<std::string, std::string>>{
         {"Animateur J N N 2  { }  Anqmateur 1 Bus_Pauschal", "Anqmateur"},
         {"Animateur J N N 2  { }  Spion 1 Bus_Pauschal", "Spion"}})
  {
    SCOPED_TRACE(animateure);
    wurzel.schreibe("global/data/angestellte/angestelltenfabrik.dat",
                    "{ Bauarbeiter J N N 2  { }  Bauarbeiter 1 Bus_Pauschal }\n{ }\n{\n"
                    "Animateur J N N 2  { }  Animateur 1 Bus_Pauschal\n" +
                      animateure + "\n}\n{ Spion J N N 3  { }  Spion 1 Bus_Pauschal }\n");
    CBauarbeiterFabrik bauarbeiter;
    CBeraterFabrik berater;
    CAnimateurFabrik animateurFabrik;
    CSpionFabrik spione;
    CLogMitschnitt log;
    EXPECT_TRUE(CAngestelltenFabrikDatei::lade(bauarbeiter, berater, animateurFabrik, spione));
    EXPECT_EQ(animateurFabrik.getAnzahlPrototypen(), 1);
    EXPECT_EQ(animateurFabrik.getAnimateurTyp("Animateur").getEffektivitaet(), 1);
    EXPECT_EQ(spione.getAnzahlPrototypen(), 1) << "the blocks after it are read";
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler,
                             "Datei global/data/angestellte/angestelltenfabrik.dat: Block Angestelltentypen, Zeile 5: "
                             "AnimateurFabrik: den Angestelltentyp \"" + typ + "\" gibt es nicht"))
      << log.zeile(CLog::EStufe::Fehler, "");
  }
  CPfadeVerzeichnis::zuruecksetzen();
}
