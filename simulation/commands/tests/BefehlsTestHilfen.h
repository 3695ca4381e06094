#pragma once

// Aids the command tests share: a small flat land map that is the game's, two players with an
// information office and a builder each, and the broker that sends every command through its text.

#include "foundation/CIntvector2D.h"
#include "foundation/CKoordinate.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/IBefehlsVermittler.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"
#include "simulation/players/CGeld.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/tests/AngestelltenTestHilfen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

// Stands for a network peer's broker: every sent command is written as text, rebuilt from it for
// the seat this broker serves, as the network layer would, and the rebuilt command runs. The rebuilt
// command must write a text that rebuilds to the same text again: the receiver's text may differ
// from the sender's only in what the receiver recomputes (an area's cursor, prepared corners).
class CTestBefehlsVermittlerSchleife : public IBefehlsVermittler
{
public:
  explicit CTestBefehlsVermittlerSchleife(ISpieler * sitz) : mpSitz(sitz)
  {
    ASimulationsBefehl::setBefehlsVermittler(this);
  }
  ~CTestBefehlsVermittlerSchleife() override { ASimulationsBefehl::setBefehlsVermittler(nullptr); }
  CTestBefehlsVermittlerSchleife(const CTestBefehlsVermittlerSchleife &) = delete;
  CTestBefehlsVermittlerSchleife & operator=(const CTestBefehlsVermittlerSchleife &) = delete;

  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override
  {
    const std::string text = befehl.getAlsString();
    mTexte.push_back(text);
    std::unique_ptr<ISimulationsBefehl> empfangen(ASimulationsBefehl::newNachricht(text, mpSitz));
    if (!empfangen)
    {
      ADD_FAILURE() << "nicht wieder aufgebaut: " << text;
      return 0;
    }
    const std::string weiter = empfangen->getAlsString();
    std::unique_ptr<ISimulationsBefehl> nochmal(ASimulationsBefehl::newNachricht(weiter, mpSitz));
    EXPECT_TRUE(nochmal && nochmal->getAlsString() == weiter) << weiter;
    EXPECT_EQ(empfangen->getBefehlsName(), befehl.getBefehlsName());
    empfangen->fuehreAus();
    return 0;
  }
  void initialisiereSimulation(ASimulationsParameter &) override {}
  void JemandHatInitialisierungBeendet() override {}
  void neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &) override {}

  ISpieler * mpSitz;
  std::vector<std::string> mTexte;
};

// A 20 by 20 map of land at height 1, the game's map; each player has an office in its middle
// (whose catchment covers the map) and a builder.
class ABefehlsTest : public ABauFlaechenTest
{
protected:
  ABefehlsTest()
  {
    mSimulation.mpMap = &mMap;
    setzeAlleHoehen(mMap, 1);
    mSpieler.stelleInformationAuf({10, 10});
    mAnderer.stelleInformationAuf({10, 10});
    mBauarbeiter.setArbeitgeber(&mSpieler);
    mFremderBauarbeiter.setArbeitgeber(&mAnderer);
  }

  static void setzeGeld(ASpieler & spieler, int betrag) { spieler.getKonto().setStartGeld(betrag); }
  static int geld(ASpieler & spieler) { return spieler.getKonto().getSaldo(); }
  CFeld & feld(const CKoordinate & k) { return *mMap.getFeld(k); }
  bool hatArt(const CKoordinate & k, unsigned int art) { return feld(k).istVonStrassenArt(art); }

  CMap mMap{CIntvector2D(20, 20)};
  CTestSimulation mSimulation;
  CTestSpieler mSpieler;
  CTestSpieler mAnderer;
  CAngestelltenTestTyp mBauarbeiterTyp;
  CBauarbeiter mBauarbeiter{mBauarbeiterTyp};
  CBauarbeiter mFremderBauarbeiter{mBauarbeiterTyp};
};
