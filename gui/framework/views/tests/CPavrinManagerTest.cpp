/*
 * Exercises the module object CPavrinManager and what hangs on it: key codes, control switches,
 * the clock, debug texts, messages and the return of surfaces. Most tests build a
 * CPavrinTestUmgebung and work through its manager, while the last one sets up its own engine in
 * order to look at it after the module is gone. Switches, the last command error and message
 * handlers are reached through static functions, so the tests put values back and take handlers
 * off before they end. SZaehler serves as the witness that records what the handlers deliver.
 */
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler2.h"
#include "graphics/CTestGrafik.h"
#include "gui/framework/audio/CAudioMeldungsGenerator.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/views/AGUITaktKlient.h"
#include "gui/framework/views/KTasten.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CNorveltManager.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Opens the clock's presence to the tests.
struct STaktBlick : AGUITaktKlient
{
  static bool gibtEsTakt() { return existiertTaktManager(); }
  void melde(CEreignisVerbindung0 * v, std::uint32_t periode) { anmeldenAnTakt(v, periode, 0); }
  // Taking a handler off needs its period as well as its pointer, so a caller has to keep both.
  void gibAb(CEreignisVerbindung0 * v, std::uint32_t periode) { abmeldenVonTakt(v, periode); }
};
// Receiver for handlers with no, two and one arguments. merke keeps only the latest call, whereas
// merkeMeldung appends, so the number and order of messages stay visible, empty ones included.
struct SZaehler
{
  void zaehle() { ++anzahl; }
  void merke(int schluessel, const std::string & text)
  {
    letzterSchluessel = schluessel;
    letzterText = text;
  }
  void merkeMeldung(const std::string & text) { meldungen.push_back(text); }
  int anzahl = 0;
  // Differs from the key 7 used below, so a handler that was never called cannot pass for one that
  // was.
  int letzterSchluessel = -1;
  std::string letzterText;
  std::vector<std::string> meldungen;
};
} // namespace

TEST(KTastenTest, DieLaeufeSindLueckenlosUndDasEndeStimmt)
{
  EXPECT_EQ(KTasten::mcTC_NichtBelegt, 0);
  // A run of 26 letters spans a distance of 25, here 111 - 86; ten digits span 9.
  EXPECT_EQ(STastenBlick::Z - STastenBlick::A, 25);
  EXPECT_EQ(STastenBlick::z - STastenBlick::a, 25);
  EXPECT_EQ(STastenBlick::neun - STastenBlick::null, 9);
  EXPECT_EQ(STastenBlick::a, STastenBlick::Z + 1);
  EXPECT_EQ(STastenBlick::esc, 169);
  EXPECT_EQ(STastenBlick::anzahl, 170);
  EXPECT_EQ(STastenBlick::zoomIn, 8);
  // The last column of one row and the first of the next must be neighbours, 155 and 156, for row
  // and column arithmetic to hold.
  EXPECT_EQ(STastenBlick::matrix20, STastenBlick::matrix16 + 1);
}

TEST(CPavrinManagerTest, SteuerSchalterSindDieDesSimulationsModuls)
{
  CPavrinTestUmgebung u;
  EXPECT_EQ(CPavrinManager::getStarteZumSzenarioDurch(), "Nein");
  // Values are set through one class and read through the other, in both directions, which shows
  // that the two share one state and do not keep copies.
  CPavrinManager::setSpielZuende(true);
  EXPECT_TRUE(CNorveltManager::getSpielZuende());
  CNorveltManager::setZurueckZumMenue(true);
  EXPECT_TRUE(CPavrinManager::getZurueckZumMenue());
  CPavrinManager::setAufloesungGeaendert(true);
  EXPECT_TRUE(CNorveltManager::getAufloesungGeaendert());
  CNorveltManager::setMitwirkendeZeigen(true);
  EXPECT_TRUE(CPavrinManager::getMitwirkendeZeigen());
  CPavrinManager::setSpielZuende(false);
  CPavrinManager::setZurueckZumMenue(false);
  CPavrinManager::setAufloesungGeaendert(false);
  CPavrinManager::setMitwirkendeZeigen(false);
  // The combined expression is false only if all four switches have been cleared.
  EXPECT_FALSE(CNorveltManager::getSpielZuende() || CNorveltManager::getZurueckZumMenue() ||
               CNorveltManager::getAufloesungGeaendert() || CNorveltManager::getMitwirkendeZeigen());
  CPavrinManager::setStarteZumSzenarioDurch("Insel");
  EXPECT_EQ(CPavrinManager::getStarteZumSzenarioDurch(), "Insel");
  CPavrinManager::setStarteZumSzenarioDurch("Nein");
}

TEST(CPavrinManagerTest, GUITaktUndDieKlientenZeiger)
{
  {
    // The inner block ends the environment, so that the checks behind it see the client pointers
    // after the module is gone.
    CPavrinTestUmgebung u;
    EXPECT_TRUE(APavrinManagerKlient::existiertPavrinManager());
    EXPECT_TRUE(STaktBlick::gibtEsTakt());
    SZaehler zaehler;
    CEreignisBehandler0<SZaehler> behandler(&zaehler, &SZaehler::zaehle);
    STaktBlick klient;
    klient.melde(&behandler, 2);
    // Six steps at a period of 2 give three calls, whichever step of a pair is the one that fires.
    for (int i = 0; i < 6; ++i)
      u.manager->schritt();
    EXPECT_EQ(zaehler.anzahl, 3);
    // The handler is declared after the environment and so dies before it; left registered, the
    // clock would keep a pointer to a dead object.
    klient.gibAb(&behandler, 2);
    u.manager->schritt();
    EXPECT_EQ(zaehler.anzahl, 3);
  }
  EXPECT_FALSE(APavrinManagerKlient::existiertPavrinManager());
  EXPECT_FALSE(STaktBlick::gibtEsTakt());
}

TEST(CPavrinManagerTest, DebugInfoUnbekannterSchluesselIstLeerUndFuegtNichtsEin)
{
  CPavrinTestUmgebung u;
  EXPECT_EQ(CGlobal::getDebugInfo(7), "");
  // The count is taken after the read above, so it would show an entry that the read itself had
  // created.
  EXPECT_EQ(CGlobal::getAnzahlDebugInfos(), 0u);
  SZaehler zeuge;
  CEreignisBehandler2<SZaehler, int, const std::string &> behandler(&zeuge, &SZaehler::merke);
  CGlobal::anmeldenAnAenderungDebugInfo(&behandler);
  CGlobal::setDebugInfo(7, "alt");
  // The second value for the same key must replace the first, leaving a count of 1, and must be
  // reported to the handler again.
  CGlobal::setDebugInfo(7, "neu");
  CGlobal::abmeldenVonAenderungDebugInfo(&behandler);
  EXPECT_EQ(CGlobal::getDebugInfo(7), "neu");
  EXPECT_EQ(CGlobal::getAnzahlDebugInfos(), 1u);
  EXPECT_EQ(zeuge.letzterSchluessel, 7);
  EXPECT_EQ(zeuge.letzterText, "neu");
}

TEST(CPavrinManagerTest, ZweitesInitialisierenErsetztSammlungUndWarnungen)
{
  CPavrinTestUmgebung u;
  u.manager->deinitialisiere(); // without a game: nothing to end
  EXPECT_FALSE(u.manager->existiertGebaeudeGrafikDatenSammlung());
  u.manager->initialisiere();
  CAudioMeldungsGenerator * erster = u.manager->getAudioMeldungsGenerator();
  ASSERT_NE(erster, nullptr);
  EXPECT_TRUE(u.manager->existiertGebaeudeGrafikDatenSammlung());
  // Initialises again without ending the first round, which has to leave a usable generator
  // behind.
  u.manager->initialisiere();
  // A comparison with erster would prove nothing, since a new object may be given the address of
  // the old one.
  EXPECT_NE(u.manager->getAudioMeldungsGenerator(), nullptr);
  u.manager->deinitialisiere();
  // Ending twice in a row has to be harmless.
  u.manager->deinitialisiere();
  EXPECT_EQ(u.manager->getAudioMeldungsGenerator(), nullptr);
  // The collection of the last game stays until the next one or the module's end.
  EXPECT_TRUE(u.manager->existiertGebaeudeGrafikDatenSammlung());
}

TEST(CPavrinManagerTest, MeldungGehtMitDemLetztenBefehlsFehlerAnDenToolTip)
{
  CPavrinTestUmgebung u;
  SZaehler zeuge;
  CEreignisBehandler1<SZaehler, const std::string &> behandler(&zeuge, &SZaehler::merkeMeldung);
  CAudioMeldungsGenerator::anmeldenAnMeldungAufToolTipAusgeben(&behandler);
  // Clears what an earlier command may have left, so that the first message is known to be empty.
  // It must still arrive, as the expected list has two entries.
  ASimulationsBefehl::setLetzterFehlerAlsString("");
  CAudioMeldungsGenerator::erstelleMeldung();
  ASimulationsBefehl::setLetzterFehlerAlsString("Nicht genug Geld");
  CAudioMeldungsGenerator::erstelleMeldung();
  CAudioMeldungsGenerator::abmeldenVonMeldungAufToolTipAusgeben(&behandler);
  ASimulationsBefehl::setLetzterFehlerAlsString("");
  EXPECT_EQ(zeuge.meldungen, (std::vector<std::string>{"", "Nicht genug Geld"}));
}

TEST(CPavrinManagerTest, NochGehalteneZeichenflaechenGehenVorDerEngineZurueck)
{
  // A surface still held when the module ends must go back to the engine before the engine goes.
  // The engine here outlives the module and keeps account of the pictures it handed out.
  struct SBuchfuehrendeGrafik : CTestGrafik
  {
    SBuchfuehrendeGrafik() : CTestGrafik(0, 0, 32) {}
    IGrafikObjekt & produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override
    {
      return merke(CTestGrafik::produziereGrafikObjektRGB(breite, hoehe, farbe, maske));
    }
    IGrafikObjekt & produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override
    {
      return merke(CTestGrafik::produziereGrafikObjektARGB(breite, hoehe, farbe, maske));
    }
    void recycleGrafikObjekt(IGrafikObjekt * objekt) override
    {
      // The entry goes before the base class takes the picture, while the pointer value is still
      // valid. Erasing a pointer that is not in the set does nothing.
      ausgegeben.erase(objekt);
      CTestGrafik::recycleGrafikObjekt(objekt);
    }
    IGrafikObjekt & merke(IGrafikObjekt & objekt)
    {
      ausgegeben.insert(&objekt);
      return objekt;
    }
    std::set<IGrafikObjekt *> ausgegeben; // handed out and not yet given back
  };
  CTestDatenWurzel wurzel;
  CPfadeVerzeichnis::zuruecksetzen();
  // Declared before the manager and therefore destroyed after it, so the manager never outlives
  // its engine, even if an assertion leaves the test early.
  SBuchfuehrendeGrafik engine;
  auto manager = std::make_unique<CPavrinManager>(&engine);
  // Counted after the manager is built, so the growth checked below comes from the two surfaces
  // and not from pictures the manager already holds.
  const std::size_t vorher = engine.ausgegeben.size();
  CZeichenflaeche & flaeche =
    manager->getZeichenflaechenFabrik().produziereRealeZeichenflaeche(20, 20, CFloatVektor2D(1.0f, 1.0f));
  // The virtual surface refers to the real one, so both kinds are still held when the module ends.
  manager->getZeichenflaechenFabrik().produziereVirtuelleZeichenflaeche(flaeche, CRechteck(0, 0, 5, 5),
                                                                        CFloatVektor2D(1.0f, 1.0f));
  ASSERT_GT(engine.ausgegeben.size(), vorher);
  manager.reset();
  // Demands an empty set and not merely the earlier count, so pictures handed out while the
  // manager was being built must be back as well.
  EXPECT_TRUE(engine.ausgegeben.empty()) << engine.ausgegeben.size() << " Bilder nicht zurueckgegeben";
  CPfadeVerzeichnis::zuruecksetzen();
}
