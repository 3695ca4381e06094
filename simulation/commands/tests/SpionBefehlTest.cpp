// The eight spy commands in a running game over the shipped data (see SpionTestHilfen.h): their
// prices and money check, the knock-out's test of its target, their texts, and the rule that a
// command acts only on spies of the player it acts for.

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotage.h"
#include "simulation/commands/CSimulationsBefehlSpionBehebtSabotageAnSchleuse.h"
#include "simulation/commands/CSimulationsBefehlSpionErrichtetWanderbaustelle.h"
#include "simulation/commands/CSimulationsBefehlSpionSabotiertSchleuse.h"
#include "simulation/commands/CSimulationsBefehlSpionSchaltetAngestelltenAus.h"
#include "simulation/commands/CSimulationsBefehlSpionSpioniertGebaeudeAus.h"
#include "simulation/commands/CSimulationsBefehlSpionVerjagtSpion.h"
#include "simulation/commands/CSimulationsBefehlSpionVerschrecktUrlauber.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/staff/CSpionJobs.h"
#include "simulation/staff/tests/SpionTestHilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
class SpionBefehlTest : public ASpionSpielTest
{
protected:
  void SetUp() override
  {
    ASpionSpielTest::SetUp();
    ASchleusenVerwaltungKlient::getSchleusenVerwaltung().erstelleSchleuse(mcSchleusenFeld);
    mpSchleuse = ASchleusenVerwaltungKlient::getSchleusenVerwaltung().getSchleuse(mcSchleusenFeld);
    ASSERT_NE(mpSchleuse, nullptr);
  }

  void setzeSaldo(ISpieler & spieler, int saldo)
  {
    const int jetzt = spieler.getKonto().getSaldo();
    if (jetzt > saldo)
      spieler.getKonto().Ausgeben(static_cast<std::uint32_t>(jetzt - saldo));
    else
      spieler.getKonto().Einnehmen(static_cast<std::uint32_t>(saldo - jetzt));
  }

  const CKoordinate mcSchleusenFeld{13, 13};
  CSchleuse * mpSchleuse = nullptr;
};

// A command of the kind, built with the arguments and checked once.
template <class TBefehl, class... TArgumente>
bool pruefeSpionBefehl(TArgumente &... argumente)
{
  TBefehl befehl(argumente...);
  return befehl.istAusfuehrbar();
}

struct SSpionBefehlFall
{
  const char * name;
  int preis;
  std::function<bool(CSpion &, CSpion &, IGebaeude &, CSchleuse &)> pruefe;
};
} // namespace

// Sabotaging a lock and repairing it cost 1000, every other action 10000; exactly the price passes,
// one less is refused with "Nicht genug Geld". Nothing about the target is asked, not even that the
// building is the spy's own player's.
TEST_F(SpionBefehlTest, PreiseUndGeld)
{
  using S = CSpion;
  using G = IGebaeude;
  using L = CSchleuse;
  const SSpionBefehlFall faelle[] = {
    {"SpioniertGebaeudeAus", 10000,
     [](S & s, S &, G & g, L &) { return pruefeSpionBefehl<CSimulationsBefehlSpionSpioniertGebaeudeAus>(s, g); }},
    {"VerschrecktUrlauber", 10000,
     [](S & s, S &, G & g, L &) { return pruefeSpionBefehl<CSimulationsBefehlSpionVerschrecktUrlauber>(s, g); }},
    {"BehebtSabotage", 10000,
     [](S & s, S &, G & g, L &) { return pruefeSpionBefehl<CSimulationsBefehlSpionBehebtSabotage>(s, g); }},
    {"SabotiertSchleuse", 1000,
     [](S & s, S &, G &, L & l) { return pruefeSpionBefehl<CSimulationsBefehlSpionSabotiertSchleuse>(s, l); }},
    {"BehebtSabotageAnSchleuse", 1000,
     [](S & s, S &, G &, L & l) { return pruefeSpionBefehl<CSimulationsBefehlSpionBehebtSabotageAnSchleuse>(s, l); }},
    {"SchaltetAngestelltenAus", 10000,
     [](S & s, S & z, G &, L &) { return pruefeSpionBefehl<CSimulationsBefehlSpionSchaltetAngestelltenAus>(s, z); }},
    {"VerjagtSpion", 10000,
     [](S & s, S & z, G &, L &) { return pruefeSpionBefehl<CSimulationsBefehlSpionVerjagtSpion>(s, z); }},
    {"ErrichtetWanderbaustelle", 10000,
     [](S & s, S &, G &, L &) {
       const CKoordinate feld(14, 14);
       return pruefeSpionBefehl<CSimulationsBefehlSpionErrichtetWanderbaustelle>(s, feld);
     }},
  };
  CSpion & spion = neuerSpion(*mpSpieler);
  CSpion & ziel = neuerSpion(*mpRivale);
  IGebaeude & eigenes = stelleAuf("Imbissbude", CKoordinate(8, 8));
  eigenes.setBesitzer(*mpSpieler);
  for (const SSpionBefehlFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    for (IGebaeude * gebaeude : {mpImbiss, &eigenes})
    {
      setzeSaldo(*mpSpieler, fall.preis);
      ASimulationsBefehl::mFehlerMeldung = "alt";
      const auto pruefe = [&] { return fall.pruefe(spion, ziel, *gebaeude, *mpSchleuse); };
      EXPECT_TRUE(pruefe());
      EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "");
      setzeSaldo(*mpSpieler, fall.preis - 1);
      EXPECT_FALSE(pruefe());
      EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "Nicht genug Geld");
    }
  }
}

// Putting out of action an employee that walks is refused with an empty text, also when the money
// is short.
TEST_F(SpionBefehlTest, AusschaltenNurWartende)
{
  CSpion & spion = neuerSpion(*mpSpieler);
  CSpion & ziel = neuerSpion(*mpRivale);
  ziel.schickeZuKoordinate(CKoordinate(12, 12));
  ASSERT_FALSE(ziel.istAmWarten());
  CSimulationsBefehlSpionSchaltetAngestelltenAus befehl(spion, ziel);
  for (int saldo : {100000, 10})
  {
    setzeSaldo(*mpSpieler, saldo);
    ASimulationsBefehl::mFehlerMeldung = "alt";
    EXPECT_FALSE(befehl.istAusfuehrbar());
    EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "");
  }
}

// The repair command writes the spy before the building; a lock command carries the lock's field,
// and read back where no lock stands it names none and orders nothing. A command naming another
// player's spy is refused where it is carried out; a spy that does not live here refuses the text.
TEST_F(SpionBefehlTest, TexteUndFremdeSpione)
{
  CLogMitschnitt log;
  CSpion & spion = neuerSpion(*mpSpieler);
  CSpion & fremder = neuerSpion(*mpRivale);
  const std::string spionID = spion.getSpionID().getText();
  const std::string hausID = mpImbiss->getGebaeudeID().getText();

  const std::string reparatur = CSimulationsBefehlSpionBehebtSabotage(spion, *mpImbiss).getAlsString();
  EXPECT_NE(reparatur.find(spionID + "  " + hausID + " "), std::string::npos) << reparatur;

  std::string schleuse = CSimulationsBefehlSpionSabotiertSchleuse(spion, *mpSchleuse).getAlsString();
  EXPECT_NE(schleuse.find(spionID + "  (13,13) "), std::string::npos) << schleuse;
  schleuse.replace(schleuse.find("(13,13)"), 7, "(12,13)");
  std::unique_ptr<ISimulationsBefehl> ohneSchleuse(ASimulationsBefehl::newNachricht(schleuse, mpSpieler));
  ASSERT_NE(ohneSchleuse, nullptr);
  ohneSchleuse->fuehreAus();
  EXPECT_FALSE(spion.hatJob());

  // The rival's spy, ordered in the name of the first player: refused where it is carried out.
  {
    CTestBefehlsVermittlerSchleife vermittler(mpSpieler);
    CSimulationsBefehlSpionSpioniertGebaeudeAus(fremder, *mpImbiss).schickeAb();
    ASSERT_EQ(vermittler.mTexte.size(), 1u);
  }
  EXPECT_FALSE(fremder.hatJob());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "abgelehnt"));

  std::string unbekannt = reparatur;
  unbekannt.replace(unbekannt.find(spionID), spionID.size(), "#999");
  EXPECT_EQ(ASimulationsBefehl::newNachricht(unbekannt, mpSpieler), nullptr);
}

// Sabotage and repair of a lock by the commands: the spy walks to the lock's field, and the flag
// changes when the work is done.
TEST_F(SpionBefehlTest, SchleuseSabotierenUndBeheben)
{
  CSpion & spion = neuerSpion(*mpSpieler);
  const int saldo = mpSpieler->getKonto().getSaldo();
  {
    CTestBefehlsVermittlerSchleife vermittler(mpSpieler);
    CSimulationsBefehlSpionSabotiertSchleuse(spion, *mpSchleuse).schickeAb();
  }
  ASSERT_TRUE(spion.hatJob());
  laufeBis([&] { return mpSchleuse->getSabotiert(); });
  EXPECT_TRUE(mpSchleuse->getSabotiert());
  EXPECT_EQ(mpSpieler->getKonto().getSaldo(), saldo - 1000);
  laufeBis([&] { return spion.istAmWarten(); });
  {
    CTestBefehlsVermittlerSchleife vermittler(mpSpieler);
    CSimulationsBefehlSpionBehebtSabotageAnSchleuse(spion, *mpSchleuse).schickeAb();
  }
  laufeBis([&] { return !mpSchleuse->getSabotiert(); });
  EXPECT_FALSE(mpSchleuse->getSabotiert());
  EXPECT_EQ(mpSpieler->getKonto().getSaldo(), saldo - 2000);
}
