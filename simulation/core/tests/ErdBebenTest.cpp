#include "foundation/CEreignisVerbindung1.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CEreignisKartenFabrik.h"
#include "simulation/core/CErdBebenEreignisKarte.h"
#include "simulation/core/CNachricht.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/IBefehlsVermittler.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/paths/KStrassen.h"
#include "sound/CTonEngine.h"
#include "sound/tests/StummeTonEngines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <list>
#include <string>
#include <vector>

namespace
{
// Counts what is sent: the quake sends nothing, every machine carries out its own blows.
class CBebenVermittler : public IBefehlsVermittler
{
public:
  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override
  {
    ++mGesendet;
    befehl.fuehreAus();
    return 0;
  }
  void initialisiereSimulation(ASimulationsParameter &) override {}
  void JemandHatInitialisierungBeendet() override {}
  void neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &) override {}

  int mGesendet = 0;
};

// Notes the field of every blow: each field carries a footpath piece, so each blow changes its field,
// which the map announces last in its list.
class CBebenFelder : public CEreignisVerbindung1<const CMap::TVeraenderungsListe &>
{
public:
  void aufrufen(const CMap::TVeraenderungsListe & veraenderungen) override
  {
    if (veraenderungen.empty())
      return;
    mFelder.push_back(veraenderungen.back().mIterator.getKoordinate());
    mSchritte.push_back(CSLSimulation::getSimulation().getZeitInSchritten());
  }
  std::vector<CKoordinate> mFelder;
  std::vector<std::uint32_t> mSchritte;
};

class CNachrichtenZaehler : public CEreignisVerbindung1<const CNachricht &>
{
public:
  void aufrufen(const CNachricht & nachricht) override
  {
    mTexte.push_back(nachricht.getText());
    mSchritte.push_back(CSLSimulation::getSimulation().getZeitInSchritten());
  }
  std::vector<std::string> mTexte;
  std::vector<std::uint32_t> mSchritte;
};

// Plays nothing, notes what was played and keeps the sound-end subscriptions as an engine does: an
// unsubscription takes effect only after the sound's end has been announced.
class CBebenSoundEngine : public CStummeSoundEngine
{
public:
  void playSound(const std::string & name) override { mGespielt.push_back(name); }
  bool anmeldenAnSoundEndeInfo(std::string name, CEreignisVerbindung0 * verbindung) override
  {
    if (name != "OhOh")
      return false;
    mpHoerer = verbindung;
    return true;
  }
  bool abmeldenVonSoundEndeInfo(std::string name, CEreignisVerbindung0 *) override { return name == "OhOh"; }
  void alarmIstZuEnde()
  {
    if (CEreignisVerbindung0 * hoerer = mpHoerer)
    {
      hoerer->aufrufen();
      mpHoerer = nullptr;
    }
  }
  std::vector<std::string> mGespielt;
  CEreignisVerbindung0 * mpHoerer = nullptr;
};

const std::vector<CNachricht> mcBebenNachrichten{CNachricht("Es bebt", "", "", ""), CNachricht("Vorbei", "", "", "")};

class ErdBebenTest : public ::testing::Test
{
protected:
  ~ErdBebenTest() override
  {
    CSLSimulation::beenden();
    ASimulationsBefehl::setBefehlsVermittler(mpVorher);
    setzeZufallSimuAufAnfang();
  }

  // A running game on a 12 by 12 map with nothing in its deck but one quake from step 3 lasting
  // `dauer` steps, played for 20 steps.
  void spieleBeben(std::uint32_t dauer, int saat)
  {
    CSLSimulation::beenden();
    CSimulationsTestStandardParameter parameter(CIntvector2D(12, 12));
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
    ASimulationsBefehl::setBefehlsVermittler(&mVermittler);
    CSimulation & simulation = CSLSimulation::getSimulationsObjekt();
    CMap & map = *simulation.getMap();
    simulation.anmeldenAnEreignisNachricht(&mNachrichten);
    map.anmeldenAnEreignisAenderungFelder(&mFelder);
    CEreignisKartenFabrik & stapel = simulation.getEreignisKartenFabrik();
    stapel.verwirfKartenBis(std::numeric_limits<std::uint32_t>::max());
    stapel.fuegeKarteEin(new CErdBebenEreignisKarte(3, 3 + dauer, mcBebenNachrichten));
    setzeZurueckZufallSimu(saat);
    for (int i = 0; i < 20; ++i)
    {
      legeFusswegeAuf(map);
      simulation.schritt();
    }
    map.abmeldenVonEreignisAenderungFelder(&mFelder);
    simulation.abmeldenVonEreignisNachricht(&mNachrichten);
  }

  // A footpath piece on every field, laid again before each step: a field blown twice changes twice.
  static void legeFusswegeAuf(CMap & map)
  {
    for (int x = 0; x < 12; ++x)
      for (int y = x % 2; y < 12; y += 2)
      {
        const CKoordinate k{CIntvector2D(x, y)};
        if (map.istFeldKoordinateTeilDerMap(k) && !map.getFeld(k)->hatStrasse())
          map.getFeld(k)->addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LU);
      }
  }

  CTestDatenWurzel mWurzel;
  CNorveltManager mManager;
  IBefehlsVermittler * mpVorher = ASimulationsBefehl::getInstalliertenBefehlsVermittler();
  CBebenVermittler mVermittler;
  CBebenFelder mFelder;
  CNachrichtenZaehler mNachrichten;
};
} // namespace

// Revealed at its trigger step, a quake of d steps demolishes once in each of its d - 1 further
// steps, on a field of the map's inside; its message comes five steps after the trigger, so only a
// quake of at least six steps spreads it.
TEST_F(ErdBebenTest, AbrisseJeSchrittUndNachrichtNachFuenfSchritten)
{
  struct SFall
  {
    std::uint32_t dauer;
    std::size_t nachrichten;
  };
  for (const SFall fall : {SFall{2, 0}, SFall{5, 0}, SFall{6, 1}, SFall{12, 1}})
  {
    SCOPED_TRACE("Dauer " + std::to_string(fall.dauer));
    mVermittler = CBebenVermittler();
    mFelder = CBebenFelder();
    mNachrichten = CNachrichtenZaehler();
    spieleBeben(fall.dauer, 5);
    EXPECT_EQ(mVermittler.mGesendet, 0);
    ASSERT_EQ(mFelder.mFelder.size(), fall.dauer - 1);
    EXPECT_EQ(mFelder.mSchritte.front(), 4u);
    EXPECT_EQ(mFelder.mSchritte.back(), 3 + fall.dauer - 1);
    for (const CKoordinate & feld : mFelder.mFelder)
    {
      EXPECT_EQ(feld.getSpalte() % 2, feld.getZeile() % 2) << feld.alsString() << ": fields only";
      EXPECT_GE(feld.getSpalte(), 1);
      EXPECT_LE(feld.getSpalte(), 10);
      EXPECT_GE(feld.getZeile(), 1);
      EXPECT_LE(feld.getZeile(), 11) << "the row may be raised past the drawn range by one";
    }
    ASSERT_EQ(mNachrichten.mTexte.size(), fall.nachrichten);
    if (fall.nachrichten > 0)
    {
      EXPECT_EQ(mNachrichten.mTexte.front(), "Es bebt");
      EXPECT_EQ(mNachrichten.mSchritte.front(), 8u);
    }
  }
}

// The fields come from the quake's own named stream: the same seed demolishes the same fields.
TEST_F(ErdBebenTest, GleicheSaatGleicheFelder)
{
  spieleBeben(15, 11);
  const std::vector<CKoordinate> erste = mFelder.mFelder;
  mFelder = CBebenFelder();
  spieleBeben(15, 11);
  EXPECT_EQ(mFelder.mFelder, erste);
  mFelder = CBebenFelder();
  spieleBeben(15, 12);
  EXPECT_NE(mFelder.mFelder, erste);
}

// The deck makes kind 1 an earthquake with the first two messages of its message file.
TEST_F(ErdBebenTest, StapelMachtArtEinsZumBeben)
{
  mWurzel.schreibe("beben.txt", "# 0\nEs bebt\nKEINSOUND\nKEINBILD\nKEINFILM\n# 1\nVorbei\nKEINSOUND\nKEINBILD\nKEINFILM\n");
  mWurzel.schreibe("stapel.dat", "1 Beben 10 11 100 7 " + (mWurzel.pfad() / "beben.txt").string() + "\n-1\n");
  CSimulationsTestStandardParameter parameter(CIntvector2D(12, 12));
  ASSERT_TRUE(CSLSimulation::initialisiere(parameter)) << "messages are read for a running game";
  CEreignisKartenFabrik stapel;
  stapel.initialisiereStapel((mWurzel.pfad() / "stapel.dat").string());
  ASSERT_EQ(stapel.getStapel().size(), 1u);
  const CBasisEreignisKarte * karte = stapel.getStapel().back().getKarte();
  ASSERT_NE(dynamic_cast<const CErdBebenEreignisKarte *>(karte), nullptr);
  EXPECT_EQ(karte->getEndDatum() - karte->getAusloeseDatum(), 7u);
  ASSERT_EQ(karte->getNachrichtenListe().size(), 2u);
  EXPECT_EQ(karte->getNachricht(0).getText(), "Es bebt");
}

// Revealed, the quake sounds its two alarms. The engine may announce the alarm's end after the card
// is gone (the schedule dropped it, or the game ended): the card's handler stays valid and does nothing.
TEST_F(ErdBebenTest, AlarmUndSoundEndeNachDemEndeDerKarte)
{
  CBebenSoundEngine engine;
  ISoundEngine * vorher = CTonEngine::Sound();
  CTonEngine::setSoundEngine(&engine);
  CSimulationsTestStandardParameter parameter(CIntvector2D(12, 12));
  ASSERT_TRUE(CSLSimulation::initialisiere(parameter));
  {
    CErdBebenEreignisKarte karte(1, 5, mcBebenNachrichten);
    karte.SimulationKarteAufdecken(CSLSimulation::getSimulation());
    EXPECT_EQ(engine.mGespielt, (std::vector<std::string>{"OhOh", "Erdbeben"}));
    ASSERT_NE(engine.mpHoerer, nullptr);
  }
  engine.alarmIstZuEnde();

  CErdBebenEreignisKarte zweite(1, 5, mcBebenNachrichten);
  zweite.SimulationKarteAufdecken(CSLSimulation::getSimulation());
  engine.alarmIstZuEnde();
  engine.alarmIstZuEnde();
  CTonEngine::setSoundEngine(vorher);
}
