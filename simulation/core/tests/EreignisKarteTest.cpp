/*
 * Exercises event cards from the single card up to the deck file, against a small simulation
 * double and data files written on the spot. Card tests go through the holder CEreignisKarte,
 * which clones the card it owns, deletes it and forwards its hooks, or through the concrete kinds
 * built from CEreignisKartenInitDaten. The deck tests write stapel.dat, load it through
 * CEreignisKartenFabrik and compare the surviving cards with the log. A log capture has to be
 * alive before the call it observes, and the counting card keeps static tallies that outlive a
 * single test.
 */
#include "foundation/LeseRegel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/CEreignisKarte.h"
#include "simulation/core/CEreignisKarteTyp0.h"
#include "simulation/core/CEreignisKarteTyp2.h"
#include "simulation/core/CEreignisKartenFabrik.h"
#include "simulation/core/CEreignisKartenInitDaten.h"
#include "simulation/core/CNachrichtenEreignisKarte.h"
#include "simulation/core/tests/CTestSimulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// A card kind that counts its living cards and notes which of its hooks ran.
class CZaehlKarte : public TEreignisKartenArt<CZaehlKarte, 0>
{
public:
  // Cards are counted here and nowhere else. An implicit copy constructor would leave msLebende
  // unchanged while the destructor still lowers it, so the expected tally of 2 after a copy relies
  // on clone() building the new card from these three arguments.
  CZaehlKarte(std::uint32_t ausloeseDatum, std::uint32_t endDatum, std::vector<CNachricht> nachrichten)
    : TEreignisKartenArt(ausloeseDatum, endDatum, std::move(nachrichten))
  {
    ++msLebende;
  }
  ~CZaehlKarte() override { --msLebende; }

  void SimulationKarteAufdecken(ISimulationIntern &) override { msAufrufe.push_back("Aufdecken"); }
  void SimulationsAenderung(ISimulationIntern &) override { msAufrufe.push_back("Aenderung"); }
  void SimulationKarteWeglegen(ISimulationIntern &) override { msAufrufe.push_back("Weglegen"); }

  static inline int msLebende = 0;
  // Static, so entries stay from one test to the next; a test that compares the list has to clear
  // it first.
  static inline std::vector<std::string> msAufrufe;
};

// Republishes two inherited static getters as public members, so a test can call them without
// being a simulation client itself.
struct CInternerKlient : ASimulationsKlientIntern
{
  using ASimulationsKlientIntern::getMap;
  using ASimulationsKlientIntern::getZeitInSchritten;
};

// The second message leaves three fields empty, so the comparison after cloning covers blank
// fields as well as filled ones.
const std::vector<CNachricht> mcZweiNachrichten{CNachricht("eins", "a", "b", "c"), CNachricht("zwei", "", "", "")};
} // namespace

TEST(CEreignisKarteTest, HalterKopiertMitKlonUndLoeschtSeineKarte)
{
  {
    // The holder takes ownership of the raw pointer: nothing in this test deletes the card, yet
    // the tally must be back at 0 at the end.
    CEreignisKarte original(new CZaehlKarte(10, 20, mcZweiNachrichten));
    {
      CEreignisKarte kopie(original);
      EXPECT_EQ(CZaehlKarte::msLebende, 2);
      ASSERT_NE(kopie.getKarte(), original.getKarte());
      EXPECT_EQ(kopie.getKarte()->getAusloeseDatum(), 10u);
      EXPECT_EQ(kopie.getKarte()->getEndDatum(), 20u);
      EXPECT_EQ(kopie.getKarte()->getNachrichtenListe(), mcZweiNachrichten);
      // Changes the copy alone. The original must still answer 20 further down, which a shared
      // card would not.
      kopie.getKarte()->setEndDatum(99);
    }
    EXPECT_EQ(CZaehlKarte::msLebende, 1);
    EXPECT_EQ(original.getKarte()->getEndDatum(), 20u);
    // A holder may own no card. Copying it must give another empty holder instead of calling
    // clone() on null.
    CEreignisKarte leer(nullptr);
    CEreignisKarte leereKopie(leer);
    EXPECT_EQ(leereKopie.getKarte(), nullptr);
    // Assignment clones too: one living card becomes two, and both go when the scope closes.
    leer = original;
    EXPECT_EQ(CZaehlKarte::msLebende, 2);
  }
  EXPECT_EQ(CZaehlKarte::msLebende, 0);
}

TEST(CEreignisKarteTest, HalterReichtDieHakenWeiter)
{
  CTestSimulation simulation;
  CZaehlKarte::msAufrufe.clear();
  CEreignisKarte karte(new CZaehlKarte(1, 2, {}));
  karte.SimulationKarteAufdecken(simulation);
  karte.SimulationsAenderung(simulation);
  karte.SimulationKarteWeglegen(simulation);
  // Forwarding from an empty holder must be a silent no-op; the expected list therefore still has
  // just the three calls made above.
  CEreignisKarte(nullptr).SimulationsAenderung(simulation);
  EXPECT_EQ(CZaehlKarte::msAufrufe, (std::vector<std::string>{"Aufdecken", "Aenderung", "Weglegen"}));
}

TEST(CEreignisKarteTest, NachrichtenKarteZeigtIhreNachricht)
{
  CTestDatenWurzel wurzel;
  // The first block gives the text and then a line with mood, picture and film. KEINBILD and
  // KEINFILM come back as empty strings, and the second block stays unread because this kind takes
  // one message.
  wurzel.schreibe("karte.txt", "# Wetter\nSonne satt\nJubel KEINBILD KEINFILM\n# zweite\nnie gelesen\nS B V\n");
  CTestSimulation simulation;
  const CNachrichtenEreignisKarte karte(CEreignisKartenInitDaten(5, 9, "karte.txt", &simulation));
  ASSERT_EQ(karte.getNachrichtenListe().size(), 1u);
  EXPECT_EQ(karte.getNachricht(0), CNachricht("Sonne satt", "Jubel", "", ""));

  std::unique_ptr<CBasisEreignisKarte> klon(karte.clone());
  // Cloning through the base pointer must keep the concrete kind; a copy sliced to the base would
  // fail this cast.
  ASSERT_NE(dynamic_cast<CNachrichtenEreignisKarte *>(klon.get()), nullptr);
  EXPECT_EQ(klon->getNachricht(0), karte.getNachricht(0));
  EXPECT_EQ(klon->getAusloeseDatum(), 5u);
  EXPECT_EQ(klon->getEndDatum(), 9u);

  // Played through all phases it changes nothing of the simulation.
  klon->SimulationKarteAufdecken(simulation);
  klon->SimulationsAenderung(simulation);
  klon->SimulationKarteWeglegen(simulation);
  EXPECT_TRUE(simulation.mVerbreiteteNachrichten.empty());
  EXPECT_EQ(simulation.getZeitInSchritten(), 0u);

  // The kinds without messages ask for none, whatever the file holds.
  EXPECT_TRUE(CEreignisKarteTyp0(CEreignisKartenInitDaten(1, 2, "karte.txt", &simulation)).getNachrichtenListe().empty());
  const CEreignisKarteTyp2 typ2(CEreignisKartenInitDaten(1, 2, "karte.txt", &simulation));
  EXPECT_TRUE(typ2.getNachrichtenListe().empty());
  std::unique_ptr<CBasisEreignisKarte> klon2(typ2.clone());
  EXPECT_NE(dynamic_cast<CEreignisKarteTyp2 *>(klon2.get()), nullptr);
}

TEST(CEreignisKarteTest, FehlendeNachrichtIstLeer)
{
  CLogMitschnitt log;
  // No message file, and no simulation: the card works without messages.
  const CNachrichtenEreignisKarte ohneSimulation(CEreignisKartenInitDaten(1, 2, "fehlt.txt", nullptr));
  EXPECT_TRUE(ohneSimulation.getNachrichtenListe().empty());
  // Index 0 is already out of range in an empty list, and the answer is a default message rather
  // than an invalid access.
  EXPECT_EQ(ohneSimulation.getNachricht(0), CNachricht());
  // The capture spans construction and the query for message 0, so the two errors are the total of
  // both steps.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
}

TEST(CEreignisKarteTest, InitDatenAlsText)
{
  // Blanks and line ends both separate the fields, and the %Data% variable is kept as written, not
  // resolved while reading.
  std::istringstream ein("  100\n250 %Data%ereigniskarten/erdbeben.txt 7");
  const CEreignisKartenInitDaten daten(ein, nullptr);
  EXPECT_EQ(daten.mAusloeseDatum, 100u);
  EXPECT_EQ(daten.mEndDatum, 250u);
  EXPECT_EQ(daten.mDateiName, "%Data%ereigniskarten/erdbeben.txt");

  // The 100 itself is readable, but the record breaks off after it. The stream fails and the date
  // stays 0, so a partial record leaves no half-filled data behind.
  std::istringstream kurz("100 ");
  const CEreignisKartenInitDaten halb(kurz, nullptr);
  EXPECT_TRUE(kurz.fail());
  EXPECT_EQ(halb.mAusloeseDatum, 0u);
  EXPECT_EQ(halb.mDateiName, "");
}

TEST(SimulationsKlientTest, BeideZugaengeZeigenAufDieselbeSimulation)
{
  // Holds only while no simulation from another test is still alive, since both accesses look at
  // one global registration.
  EXPECT_FALSE(ASimulationsKlientIntern::existiertSimulation());
  EXPECT_FALSE(ASimulationsKlientExtern::existiertSimulation());
  {
    // Construction registers the simulation and the end of this scope withdraws it, which the
    // checks after the block rely on.
    CTestSimulation simulation;
    ASSERT_TRUE(ASimulationsKlientIntern::existiertSimulation());
    ASSERT_TRUE(ASimulationsKlientExtern::existiertSimulation());
    EXPECT_EQ(&ASimulationsKlientIntern::getSimulation(), &simulation);
    EXPECT_EQ(&ASimulationsKlientExtern::getSimulation(), &simulation);
    // Seven steps from 0 must show as 7 through both accesses, proving that they read the same
    // clock and not copies.
    for (int i = 0; i < 7; ++i)
      simulation.getZeit().einSchritt();
    EXPECT_EQ(CInternerKlient::getZeitInSchritten(), 7u);
    EXPECT_EQ(ASimulationsKlientExtern::getSimulation().getZeitConst().getSchritte(), 7u);
    EXPECT_EQ(CInternerKlient::getMap(), nullptr);
    EXPECT_EQ(ASimulationsKlientExtern::getMapConst(), nullptr);
  }
  EXPECT_FALSE(ASimulationsKlientIntern::existiertSimulation());
  EXPECT_FALSE(ASimulationsKlientExtern::existiertSimulation());
}

// The deck's numbers are held to their rules: a card whose steps or chance lie outside is refused with
// the file, its line and the rule, and the deck ends there; the cards before it stay.
TEST(CEreignisKarteTest, StapelLehntZahlenAusserhalbIhrerRegelMitZeileAb)
{
  struct SFall
  {
    const char * karte;
    const char * regel;
  };
  // The values are chosen to expose narrowing. In 32 unsigned bits -5 would wrap to 4294967291,
  // and 99999999999 does not fit at all, yet the message must quote each number as it stands in
  // the file.
  const SFall faelle[] = {
    {"0 Regen -5 60000 60 9000 n.txt", "Ereigniskarte 2: der frueheste Schritt -5 liegt nicht zwischen 0 und 100000000"},
    {"0 Regen 10 99999999999 60 9000 n.txt",
     "Ereigniskarte 2: der spaeteste Schritt 99999999999 liegt nicht zwischen 0 und 100000000"},
    {"0 Regen 10 20 60 4294967295 n.txt", "Ereigniskarte 2: die Dauer 4294967295 liegt nicht zwischen 0 und 100000000"},
  };
  CTestDatenWurzel wurzel;
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.karte);
    wurzel.schreibe("stapel.dat", std::string("0 Sonne 10 11 100 7 n.txt\n") + fall.karte + "\n-1\n");
    CLogMitschnitt log;
    CEreignisKartenFabrik stapel;
    stapel.initialisiereStapel((wurzel.pfad() / "stapel.dat").string());
    EXPECT_EQ(stapel.getStapel().size(), 1u) << "the card before the broken one stays";
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "stapel.dat: Block Ereigniskarten, Zeile 2: " + std::string(fall.regel)))
      << log.zeile(CLog::EStufe::Fehler, "");
  }
}

// A deck file that is missing leaves the deck empty with one warning; one that names no card leaves it
// empty with its line named; neither stops a game. A card after the end mark, or a record cut short, is
// named with its line.
TEST(CEreignisKarteTest, StapelDerFehltOderKaputtIstWirdGemeldet)
{
  CTestDatenWurzel wurzel;
  const std::string datei = (wurzel.pfad() / "stapel.dat").string();
  // Clears what earlier tests may have recorded, because this test demands an empty list after
  // every load: a bad deck must not count as a failed mandatory file.
  vergissPflichtDateiFehler();
  // The cast gives all three entries the type const char *; with a bare nullptr the element type
  // of the list could not be deduced.
  for (const char * inhalt : {static_cast<const char *>(nullptr), "", "Sonne"})
  {
    SCOPED_TRACE(inhalt != nullptr ? inhalt : "(fehlt)");
    // Removes the previous round's file so that the null case really finds none; removing a file
    // that does not exist is no error.
    std::filesystem::remove(datei);
    if (inhalt != nullptr)
      wurzel.schreibe("stapel.dat", inhalt);
    CLogMitschnitt log;
    CEreignisKartenFabrik stapel;
    stapel.initialisiereStapel(datei);
    EXPECT_TRUE(stapel.getStapel().empty());
    EXPECT_TRUE(getPflichtDateiFehler().empty());
    // Errors and warnings are added up so that a second message of either level fails the test;
    // the next check settles which level it was.
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler) + log.anzahl(CLog::EStufe::Warnung), 1u);
    EXPECT_TRUE(log.enthaelt(inhalt == nullptr ? CLog::EStufe::Warnung : CLog::EStufe::Fehler, "stapel.dat"))
      << log.zeile(CLog::EStufe::Fehler, "");
  }
  struct SFall
  {
    const char * inhalt;
    const char * meldung;
  };
  const SFall faelle[] = {
    {"0 Sonne 10 11 100 7 n.txt\n-1\n0 Regen 10 11 100 7 n.txt\n", "Zeile 3: der Ereigniskartenstapel: nach dem Ende"},
    {"0 Sonne 10 11 100 7 n.txt\n0 Regen 10 11\n", "Ereigniskarte 2 ist unvollstaendig"},
    {"0 Sonne 10 11 100 7 n.txt\n", "Zeile 2: das Endezeichen -1 fehlt"},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.inhalt);
    wurzel.schreibe("stapel.dat", fall.inhalt);
    CLogMitschnitt log;
    CEreignisKartenFabrik stapel;
    stapel.initialisiereStapel(datei);
    // The block prefix and the detail are checked separately, since the expected detail for the
    // cut-off record carries no line number.
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, std::string("stapel.dat: Block Ereigniskarten, ")))
      << log.zeile(CLog::EStufe::Fehler, "");
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.meldung)) << log.zeile(CLog::EStufe::Fehler, "");
  }
  EXPECT_TRUE(getPflichtDateiFehler().empty());
}
