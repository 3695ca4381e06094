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
#include "simulation/commands/CSpionBefehlsHilfe.h"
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
    // The first player's office, whose catchment holds the path and the airport: a spy is chased
    // away only there.
    stelleAuf("FeriantenInformation", CKoordinate(15, 17), true).setBesitzer(*mpSpieler);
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
  std::function<bool(CSpion &, CSpion &, CAngestellter &, IGebaeude &, CSchleuse &)> pruefe;
};
} // namespace

// Sabotaging a lock and repairing it cost 1000, every other action 10000; exactly the price passes,
// one less is refused with "Nicht genug Geld". Each aims at a target its rules allow: a rival's
// building, a rival's builder, a rival's spy in the office's catchment, a footpath, a lock.
TEST_F(SpionBefehlTest, PreiseUndGeld)
{
  using S = CSpion;
  using A = CAngestellter;
  using G = IGebaeude;
  using L = CSchleuse;
  const SSpionBefehlFall faelle[] = {
    {"SpioniertGebaeudeAus", 10000,
     [](S & s, S &, A &, G & g, L &) { return pruefeSpionBefehl<CSimulationsBefehlSpionSpioniertGebaeudeAus>(s, g); }},
    {"VerschrecktUrlauber", 10000,
     [](S & s, S &, A &, G & g, L &) { return pruefeSpionBefehl<CSimulationsBefehlSpionVerschrecktUrlauber>(s, g); }},
    {"BehebtSabotage", 10000,
     [](S & s, S &, A &, G & g, L &) { return pruefeSpionBefehl<CSimulationsBefehlSpionBehebtSabotage>(s, g); }},
    {"SabotiertSchleuse", 1000,
     [](S & s, S &, A &, G &, L & l) { return pruefeSpionBefehl<CSimulationsBefehlSpionSabotiertSchleuse>(s, l); }},
    {"BehebtSabotageAnSchleuse", 1000,
     [](S & s, S &, A &, G &, L & l) { return pruefeSpionBefehl<CSimulationsBefehlSpionBehebtSabotageAnSchleuse>(s, l); }},
    {"SchaltetAngestelltenAus", 10000,
     [](S & s, S &, A & a, G &, L &) { return pruefeSpionBefehl<CSimulationsBefehlSpionSchaltetAngestelltenAus>(s, a); }},
    {"VerjagtSpion", 10000,
     [](S & s, S & z, A &, G &, L &) { return pruefeSpionBefehl<CSimulationsBefehlSpionVerjagtSpion>(s, z); }},
    {"ErrichtetWanderbaustelle", 10000,
     [](S & s, S &, A &, G &, L &) {
       const CKoordinate feld(14, 14);
       return pruefeSpionBefehl<CSimulationsBefehlSpionErrichtetWanderbaustelle>(s, feld);
     }},
  };
  CSpion & spion = neuerSpion(*mpSpieler);
  CSpion & ziel = neuerSpion(*mpRivale);
  CAngestellter * bauarbeiter = mpRivale->stelleAngestelltenEin("Bauarbeiter");
  ASSERT_NE(bauarbeiter, nullptr);
  for (const SSpionBefehlFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    setzeSaldo(*mpSpieler, fall.preis);
    ASimulationsBefehl::mFehlerMeldung = "alt";
    const auto pruefe = [&] { return fall.pruefe(spion, ziel, *bauarbeiter, *mpImbiss, *mpSchleuse); };
    EXPECT_TRUE(pruefe());
    EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "");
    setzeSaldo(*mpSpieler, fall.preis - 1);
    EXPECT_FALSE(pruefe());
    EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "Nicht genug Geld");
  }
}

// What is wrong with a target is the command's to say, in the words the player reads at the
// pointer; the check stops there, before money or way. The repair takes the spy's own building.
// Rebuilt from text (a peer's, a save's), the command holds to the same rules where it is carried out
// and logs the same words.
TEST_F(SpionBefehlTest, ZielRegelnSagenWarum)
{
  CSpion & spion = neuerSpion(*mpSpieler);
  CSpion & eigenerSpion = neuerSpion(*mpSpieler);
  CSpion & fremderSpion = neuerSpion(*mpRivale);
  CAngestellter * eigener = mpSpieler->stelleAngestelltenEin("Bauarbeiter");
  CAngestellter * fremder = mpRivale->stelleAngestelltenEin("Bauarbeiter");
  CAngestellter * gehender = mpRivale->stelleAngestelltenEin("Berater");
  ASSERT_TRUE(eigener != nullptr && fremder != nullptr && gehender != nullptr);
  gehender->schickeZuKoordinate(CKoordinate(12, 12));
  ASSERT_FALSE(gehender->istAmWarten());
  IGebaeude & eigenes = stelleAuf("Imbissbude", CKoordinate(8, 8));
  eigenes.setBesitzer(*mpSpieler);
  IGebaeude & keines = map().getFeld(CKoordinate(30, 30))->getGebaeude();
  const char * fremdesGebaeude = CSpionBefehlsHilfe::mcKeinFremdesGebaeude;
  const char * schleuse = CSpionBefehlsHilfe::mcKeineSchleuse;
  using CAus = CSimulationsBefehlSpionSchaltetAngestelltenAus;
  using CJag = CSimulationsBefehlSpionVerjagtSpion;
  const struct
  {
    const char * grund; // null: the target is right
    std::function<bool()> pruefe;
  } faelle[] = {
    {fremdesGebaeude, [&] { return CSimulationsBefehlSpionSpioniertGebaeudeAus(spion, eigenes).istAusfuehrbar(); }},
    {fremdesGebaeude, [&] { return CSimulationsBefehlSpionSpioniertGebaeudeAus(spion, keines).istAusfuehrbar(); }},
    {fremdesGebaeude, [&] { return CSimulationsBefehlSpionVerschrecktUrlauber(spion, eigenes).istAusfuehrbar(); }},
    {"Hier steht weder ein Geb\xE4ude noch eine Schleuse",
     [&] { return CSimulationsBefehlSpionBehebtSabotage(spion, keines).istAusfuehrbar(); }},
    {nullptr, [&] { return CSimulationsBefehlSpionBehebtSabotage(spion, eigenes).istAusfuehrbar(); }},
    {schleuse, [&] { return CSimulationsBefehlSpionSabotiertSchleuse(spion, nullptr).istAusfuehrbar(); }},
    {schleuse, [&] { return CSimulationsBefehlSpionBehebtSabotageAnSchleuse(spion, nullptr).istAusfuehrbar(); }},
    {"Hier steht kein Angestellter eines Mitspielers", [&] { return CAus(spion, nullptr).istAusfuehrbar(); }},
    {"Das ist Ihr eigener Angestellter", [&] { return CAus(spion, eigener).istAusfuehrbar(); }},
    {"Einen Spion schaltet man nicht aus, man verjagt ihn", [&] { return CAus(spion, &fremderSpion).istAusfuehrbar(); }},
    {"Nur ein Angestellter, der wartet, kann ausgeschaltet werden", [&] { return CAus(spion, gehender).istAusfuehrbar(); }},
    {"Hier steht kein fremder Spion", [&] { return CJag(spion, nullptr).istAusfuehrbar(); }},
    {"Hier steht kein fremder Spion", [&] { return CJag(spion, fremder).istAusfuehrbar(); }},
    {"Das ist Ihr eigener Spion", [&] { return CJag(spion, &eigenerSpion).istAusfuehrbar(); }},
    // The rival has no office: nothing stands in his catchment.
    {"Der fremde Spion steht nicht im Einzugsgebiet Ihrer Ferianteninformation",
     [&] { return CJag(fremderSpion, &spion).istAusfuehrbar(); }},
    {"Eine Wanderbaustelle steht nur auf einer Stra\xDF" "e oder einem Fu\xDFweg der Spieler",
     [&] { return CSimulationsBefehlSpionErrichtetWanderbaustelle(spion, CKoordinate(30, 30)).istAusfuehrbar(); }},
  };
  for (const auto & fall : faelle)
  {
    const std::string grund = fall.grund != nullptr ? fall.grund : "";
    SCOPED_TRACE(grund);
    ASimulationsBefehl::mFehlerMeldung = "alt";
    EXPECT_EQ(fall.pruefe(), fall.grund == nullptr);
    EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, grund);
  }

  CLogMitschnitt log;
  const std::string text = CSimulationsBefehlSpionSpioniertGebaeudeAus(spion, eigenes).getAlsString();
  std::unique_ptr<ISimulationsBefehl> ausText(ASimulationsBefehl::newNachricht(text, mpSpieler));
  ASSERT_NE(ausText, nullptr);
  ausText->fuehreAus();
  EXPECT_FALSE(spion.hatJob());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fremdesGebaeude));
}

// Putting out of action an employee that walks is refused for that reason, also when the money is
// short.
TEST_F(SpionBefehlTest, AusschaltenNurWartende)
{
  CSpion & spion = neuerSpion(*mpSpieler);
  CAngestellter * ziel = mpRivale->stelleAngestelltenEin("Bauarbeiter");
  ASSERT_NE(ziel, nullptr);
  ziel->schickeZuKoordinate(CKoordinate(12, 12));
  ASSERT_FALSE(ziel->istAmWarten());
  CSimulationsBefehlSpionSchaltetAngestelltenAus befehl(spion, *ziel);
  for (int saldo : {100000, 10})
  {
    setzeSaldo(*mpSpieler, saldo);
    ASimulationsBefehl::mFehlerMeldung = "alt";
    EXPECT_FALSE(befehl.istAusfuehrbar());
    EXPECT_EQ(ASimulationsBefehl::mFehlerMeldung, "Nur ein Angestellter, der wartet, kann ausgeschaltet werden");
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

// Every spy command writes the spy, two blanks and its target, and its text read back writes the
// same text again: the text travels between peers and into saves, so no byte of it may move.
TEST_F(SpionBefehlTest, TexteAllerBefehleLesenSichZurueck)
{
  CSpion & spion = neuerSpion(*mpSpieler);
  CSpion & ziel = neuerSpion(*mpRivale);
  const std::string spionID = spion.getSpionID().getText();
  const std::string hausID = mpImbiss->getGebaeudeID().getText();
  const std::string zielID = ziel.getSpionID().getText();
  const std::string angestellterID = ziel.getAngestelltenID().getText();
  const struct
  {
    std::string text;
    std::string parameter;
  } faelle[] = {
    {CSimulationsBefehlSpionSpioniertGebaeudeAus(spion, *mpImbiss).getAlsString(), spionID + "  " + hausID + "   "},
    {CSimulationsBefehlSpionVerschrecktUrlauber(spion, *mpImbiss).getAlsString(), spionID + "  " + hausID + "   "},
    {CSimulationsBefehlSpionBehebtSabotage(spion, *mpImbiss).getAlsString(), spionID + "  " + hausID + "   "},
    {CSimulationsBefehlSpionSabotiertSchleuse(spion, *mpSchleuse).getAlsString(), spionID + "  (13,13)  "},
    {CSimulationsBefehlSpionBehebtSabotageAnSchleuse(spion, *mpSchleuse).getAlsString(), spionID + "  (13,13)  "},
    {CSimulationsBefehlSpionErrichtetWanderbaustelle(spion, CKoordinate(4, 5)).getAlsString(), spionID + "  (4,5)  "},
    {CSimulationsBefehlSpionVerjagtSpion(spion, ziel).getAlsString(), spionID + "  " + zielID + "   "},
    {CSimulationsBefehlSpionSchaltetAngestelltenAus(spion, ziel).getAlsString(), spionID + "  " + angestellterID + "    "},
  };
  for (const auto & fall : faelle)
  {
    EXPECT_NE(fall.text.find("(\" " + fall.parameter + "\"))"), std::string::npos) << fall.text;
    std::unique_ptr<ISimulationsBefehl> gelesen(ASimulationsBefehl::newNachricht(fall.text, mpSpieler));
    ASSERT_NE(gelesen, nullptr) << fall.text;
    EXPECT_EQ(gelesen->getAlsString(), fall.text);
  }
}
