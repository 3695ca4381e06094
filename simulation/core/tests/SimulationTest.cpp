/*
 * Runs whole games on small maps and checks their life cycle, event cards, saves and path system.
 * The static access class starts, pauses, saves, loads and ends the one current game, and the
 * tests drive it step by step. Most save checks write the game as text, load it and compare the
 * text again, so anything lost on the way shows as a difference. Durable writing goes through a
 * replaceable table of system calls, which lets the tests log each call and stop a save at a
 * chosen one. Settings, path names and player lists are static, so tests that change them have to
 * reset them.
 */
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/tests/CTestVerbindung.h"
#include "simulation/core/tests/EchtesSpielTestHilfen.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/CAutoSpeicherer.h"
#include "simulation/core/CBefehlsVermittlerLokal.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "simulation/core/CEreignisKartenFabrik.h"
#include "simulation/core/CNorveltManager.h"
#include "foundation/ZufallSimu.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/CBasisEreignisKarte.h"
#include "simulation/core/CEreignisKarte.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CSpielerID.h"
#include "foundation/CDateiName.h"
#include "foundation/DauerhaftSchreiben.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKanteID.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/CWegeKnotenID.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/core/CNetzwerkSpielStand.h"
#include "simulation/core/tests/CMitAnderenSpielen.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/players/CGeld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/wait.h>
#include <sys/file.h>
#include <unistd.h>

namespace
{
// Records which phase each card went through in which step.
struct CProtokollKarte : CBasisEreignisKarte
{
  // The card keeps a pointer to the caller's vector, which therefore has to outlive every step in
  // which the card is played. The trigger step starts at 0 and can be moved with setAusloeseDatum.
  CProtokollKarte(std::string name, std::uint32_t ende, std::vector<std::string> & protokoll)
    : CBasisEreignisKarte(0, ende, {}), mName(std::move(name)), mpProtokoll(&protokoll)
  {
  }
  // The copy shares the log pointer, so entries land in the same vector whichever copy the game
  // plays.
  CBasisEreignisKarte * clone() const override { return new CProtokollKarte(*this); }
  void SimulationKarteAufdecken(ISimulationIntern & s) override { notiere("auf", s); }
  void SimulationsAenderung(ISimulationIntern & s) override { notiere("aktiv", s); }
  void SimulationKarteWeglegen(ISimulationIntern & s) override { notiere("weg", s); }
  void notiere(const char * phase, ISimulationIntern & s)
  {
    // An entry reads name, phase, step, for example "A auf 90". The step is taken from the
    // simulation at the moment of the call.
    mpProtokoll->push_back(mName + " " + phase + " " + std::to_string(s.getZeitInSchritten()));
  }
  std::string mName;
  std::vector<std::string> * mpProtokoll;
};

// The stream output is the save format itself, so two games with equal text would also be saved
// alike.
std::string spielstandAlsText(const CSimulation & simulation)
{
  std::ostringstream aus;
  aus << simulation;
  return aus.str();
}

// A module manager and a small prepared map, in a data root of the test's own.
class SimulationTest : public ::testing::Test
{
protected:
  // Runs before the fixture's members are destroyed, so the game ends while the manager and the
  // data root still exist. Tests that have already ended their game are fine, because ending twice
  // is allowed.
  void TearDown() override { CSLSimulation::beenden(); }

  void starte()
  {
    CSimulationsTestStandardParameter parameter(CIntvector2D(8, 8));
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
  }
  // Counts calls, not game time: while the game is paused the step number does not move.
  void laufe(int schritte)
  {
    for (int i = 0; i < schritte; ++i)
      CSLSimulation::getSimulation().schritt();
  }

  // Declared before the manager and so made before it and destroyed after it: the manager has this
  // data root for its whole life.
  CTestDatenWurzel mWurzel;
  CNorveltManager mManager;
};
} // namespace

TEST_F(SimulationTest, LebenslaufPausiertLaeuftUndEndetMitZurueckgesetztenZaehlern)
{
  int initialisiert = 0;
  CTestVerbindung beimStart([&] { ++initialisiert; });
  // The subscription is made before any game exists and is taken back after the game has ended, so
  // it does not hang on a single game.
  CSLSimulation::anmeldenAnSimulationInitialisieren(&beimStart);

  CSimulationsTestStandardParameter parameter(CIntvector2D(8, 8));
  ASSERT_TRUE(CSLSimulation::initialisiere(parameter));
  EXPECT_EQ(initialisiert, 1);
  EXPECT_TRUE(CSLSimulation::istPausiert()) << "initialisiere alone leaves the game paused";
  EXPECT_TRUE(ASimulationsKlientIntern::existiertSimulation());
  ASSERT_NE(CSLSimulation::getSimulation().getMap(), nullptr);
  EXPECT_EQ(CSLSimulation::getSimulation().getMap()->getGroesse(), CIntvector2D(8, 8));
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 1u) << "a local player was made";

  laufe(3);
  EXPECT_EQ(CSLSimulation::getSimulation().getZeitInSchritten(), 0u) << "a paused step does nothing";
  CSLSimulation::pausiere(false);
  laufe(3);
  EXPECT_EQ(CSLSimulation::getSimulation().getZeitInSchritten(), 3u);

  CSLSimulation::beenden();
  // The second call finds no game and must do nothing.
  CSLSimulation::beenden();
  EXPECT_FALSE(CSLSimulation::istInitialisiert());
  EXPECT_FALSE(ASimulationsKlientIntern::existiertSimulation());
  EXPECT_EQ(ASpieler::getSpielerListe().size(), 0u);
  EXPECT_EQ(CSpielerID().getWert(), 1u) << "ids start from 1 again";
  CSLSimulation::abmeldenVonSimulationInitialisieren(&beimStart);
}

TEST_F(SimulationTest, LokalerVermittlerStartetEinLaufendesSpiel)
{
  CBefehlsVermittlerLokal vermittler;
  CSimulationsTestStandardParameter parameter(CIntvector2D(8, 8));
  // Unlike the plain initialisiere of the test above, the local broker also takes the game out of
  // its pause.
  vermittler.initialisiereSimulation(parameter);
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_FALSE(CSLSimulation::istPausiert());
}

TEST_F(SimulationTest, KartenplanAktivBisZumEndeWeggelegtAmEnde)
{
  starte();
  std::vector<std::string> protokoll;
  // Ninety steps put the game at step 90, so both cards are turned up there: A with ten steps to
  // go, B with one.
  laufe(90);
  CSLSimulation::getSimulation().fuegeEreignisKarteEin(CEreignisKarte(new CProtokollKarte("A", 100, protokoll)));
  CSLSimulation::getSimulation().fuegeEreignisKarteEin(CEreignisKarte(new CProtokollKarte("B", 91, protokoll)));
  // Runs to step 102, past the end of both cards, so that an entry made after a card was put away
  // would show up at the back of the log.
  laufe(12);
  ASSERT_GE(protokoll.size(), 4u);
  EXPECT_EQ(protokoll[0], "A auf 90");
  EXPECT_EQ(protokoll[1], "B auf 90");
  EXPECT_EQ(protokoll[2], "A aktiv 91");
  EXPECT_EQ(protokoll[3], "B weg 91") << "an end step of n+1 gives no active event";
  // The last active event comes one step before the end: with end step 100 card A is active from
  // 91 to 99 and is put away at 100.
  EXPECT_EQ(protokoll[protokoll.size() - 2], "A aktiv 99");
  EXPECT_EQ(protokoll.back(), "A weg 100");
  EXPECT_TRUE(CSLSimulation::getSimulationsObjekt().getEreignisKarten().empty());
}

TEST_F(SimulationTest, SpielstandRahmenUndGleicherTextNachDemLaden)
{
  starte();
  laufe(40);
  const std::string text = spielstandAlsText(CSLSimulation::getSimulationsObjekt());
  // A find position of 0 means that the text begins with this frame.
  EXPECT_EQ(text.rfind("Simulation:\n[", 0), 0u);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), ']') << "no line break after the last bracket";
  EXPECT_NE(text.find(" 0\nSpielerListe: {"), std::string::npos) << "the reserved number of a new game";
  EXPECT_NE(text.find("{\n}\n"), std::string::npos) << "an empty rail block";

  int neuGeladen = 0;
  CTestVerbindung beimLaden([&] { ++neuGeladen; });
  // Signed on at the running game, which loading from the stream fills anew in place; the
  // subscription is still there when the load reports itself.
  CSLSimulation::getSimulation().anmeldenAnEreignisSimulationNeuGeladen(&beimLaden);
  std::istringstream ein(text);
  ein >> CSLSimulation::getSimulationsObjekt();
  EXPECT_TRUE(CSLSimulation::getSimulationsObjekt().istVollstaendigGeladen());
  EXPECT_EQ(neuGeladen, 1);
  CSLSimulation::getSimulation().abmeldenVonEreignisSimulationNeuGeladen(&beimLaden);
  EXPECT_EQ(spielstandAlsText(CSLSimulation::getSimulationsObjekt()), text);

  // What a save killed halfway left behind goes with the next save; the saves themselves stay.
  mWurzel.schreibe("benutzer/b.sav", "ganz");
  mWurzel.schreibe("benutzer/b.sav.tmp", "halb");
  // A save another game is writing right now holds its temporary file locked: that one stays.
  mWurzel.schreibe("benutzer/c.sav.tmp", "wird geschrieben");
  // flock ties the lock to this opening of the file. A second opening meets it as a foreign lock
  // even within the same process, so the test can play the other game by itself.
  const int schreibtGerade = ::open((mWurzel.pfad() / "benutzer" / "c.sav.tmp").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::flock(schreibtGerade, LOCK_EX), 0);
  const std::string datei = (mWurzel.pfad() / "benutzer" / "a.sav").string();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei));
  EXPECT_EQ(mWurzel.lies("benutzer/c.sav.tmp"), "wird geschrieben");
  ::close(schreibtGerade);
  // The file carries the seal of the game's text after it.
  EXPECT_EQ(mWurzel.lies("benutzer/a.sav"), CSpielstandSiegel::versiegle(text));
  // The save is written under the temporary name and then renamed, so nothing may be left there.
  EXPECT_FALSE(std::filesystem::exists(datei + ".tmp"));
  EXPECT_FALSE(std::filesystem::exists(mWurzel.pfad() / "benutzer" / "b.sav.tmp"));
  EXPECT_EQ(mWurzel.lies("benutzer/b.sav"), "ganz");
  // Moves the game on to step 50. Only a real load can bring back the text and the step number 40.
  laufe(10);
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
  EXPECT_EQ(spielstandAlsText(CSLSimulation::getSimulationsObjekt()), text);
  EXPECT_EQ(CSLSimulation::getSimulation().getZeitInSchritten(), 40u);
}

// A saved network game comes back as the game it was, on this machine alone: the scenario keeps its
// kind, and with nobody else playing along it is no network game.
TEST_F(SimulationTest, GespeichertesNetzwerkspielKommtAlsEigenesSpielZurueck)
{
  starte();
  auto * netz = new CSzenarioBeschreibung();
  // Only the kind of the scenario is changed; no other player takes part at any point of this
  // test.
  netz->setSzenarioTyp("TypMultiPlayer");
  ASimulationsParameterKlient::getSimulationsParameter().setSzenarioBeschreibung(netz);
  const std::string datei = (mWurzel.pfad() / "benutzer" / "Last.sav").string();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei));
  // Makes sure the kind is really in the file, so that finding it after the load means it was read
  // back.
  ASSERT_NE(mWurzel.lies("benutzer/Last.sav").find("TypMultiPlayer"), std::string::npos);
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
  const CSzenarioBeschreibung * geladen = ASimulationsParameterKlient::getSimulationsParameter().getSzenarioBeschreibung();
  ASSERT_NE(geladen, nullptr);
  EXPECT_EQ(geladen->getSzenarioTyp(), "TypMultiPlayer");
  EXPECT_FALSE(CNetzwerkSpielStand::istNetzwerkSpiel());
}

TEST_F(SimulationTest, BeschaedigterOderFehlenderSpielstandLaesstDasSpielWeiterlaufen)
{
  starte();
  laufe(20);
  const std::string vorher = spielstandAlsText(CSLSimulation::getSimulationsObjekt());
  // The first half of a valid text: the beginning reads well and the end is missing, so the fault
  // shows only after reading has started.
  mWurzel.schreibe("kaputt.sav", vorher.substr(0, vorher.size() / 2));
  EXPECT_FALSE(CSLSimulation::ladeSpielstandVon((mWurzel.pfad() / "kaputt.sav").string()));
  EXPECT_FALSE(CSLSimulation::ladeSpielstandVon((mWurzel.pfad() / "fehlt.sav").string()));
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  // Equal text means that neither failed load has changed the running game, not even its step
  // number.
  EXPECT_EQ(spielstandAlsText(CSLSimulation::getSimulationsObjekt()), vorher);
}

TEST_F(SimulationTest, MisslungenesSpeichernLaesstDenAltenSpielstandStehen)
{
  starte();
  mWurzel.schreibe("alt.sav", "der alte Stand");
  // A directory already holds the temporary name, so the save cannot open its file there and fails
  // before it touches the old one.
  std::filesystem::create_directories(mWurzel.pfad() / "alt.sav.tmp");
  EXPECT_FALSE(CSLSimulation::speichereSpielstandUnter((mWurzel.pfad() / "alt.sav").string()));
  EXPECT_EQ(mWurzel.lies("alt.sav"), "der alte Stand");
}

namespace
{
// Records the calls of a durable write in order and stops it at a chosen call: by failing it, or by
// ending the process there as a kill or a power cut would.
struct SAufrufProtokoll
{
  // The number of entries is also the number of the next call, counted from 0.
  std::vector<std::string> aufrufe;
  std::vector<int> geoeffnet; // descriptors in the order they were opened
  int abbruchBei = -1;        // the number of the call that does not happen
  bool beendeProzess = false; // end the process there instead of failing the call

  // Asked before a call is logged. With abbruchBei 2, two calls are in the log and the third is
  // stopped; -1 matches no count. A failed call is not logged, so the count stands still and
  // following calls fail too, until a close, which is logged even when it fails, moves it on.
  bool bricht()
  {
    if (static_cast<int>(aufrufe.size()) != abbruchBei)
      return false;
    // _exit runs no destructors and no exit handlers, so nothing tidies up, just as after a kill.
    // Status 0 tells the parent that the chosen call was reached.
    if (beendeProzess)
      ::_exit(0);
    errno = EIO;
    return true;
  }
  // The newest opening with that descriptor: a closed descriptor's number is given out again.
  std::string name(int datei) const
  {
    // Counts down from the newest entry; testing i before lowering it keeps the unsigned index
    // from running below 0. If descriptor 5 was first the save file and then the directory, the
    // answer is #1.
    for (std::size_t i = geoeffnet.size(); i-- > 0;)
      if (geoeffnet[i] == datei)
        return "#" + std::to_string(i);
    return "?";
  }
};
// The lambdas in the table below become plain function pointers and so cannot capture anything;
// they reach the log through this one static object.
SAufrufProtokoll & protokoll()
{
  static SAufrufProtokoll p;
  return p;
}

// The entries are matched by position: open, write, fsync, close, rename. Each one asks bricht,
// logs the call and then makes the real one, so the files on disk change as in a normal save.
const SDauerhaftAufrufe cProtokollierend = {
    [](const char * pfad, int schalter, mode_t rechte) -> int {
      // The flag tells the opening of the folder, needed to sync the new name, from the opening of
      // the save file itself.
      const bool ordner = (schalter & O_DIRECTORY) != 0;
      if (protokoll().bricht())
        return -1;
      protokoll().aufrufe.push_back(std::string(ordner ? "oeffne Ordner " : "oeffne ") +
                                    std::filesystem::path(pfad).filename().string());
      const int datei = ::open(pfad, schalter, rechte);
      // Stored in the order of opening, which gives each file its number in the log: the first one
      // opened is #0.
      protokoll().geoeffnet.push_back(datei);
      return datei;
    },
    [](int datei, const void * daten, std::size_t laenge) -> ssize_t {
      if (protokoll().bricht())
        return -1;
      protokoll().aufrufe.push_back("schreibe " + protokoll().name(datei));
      return ::write(datei, daten, laenge);
    },
    [](int datei) -> int {
      if (protokoll().bricht())
        return -1;
      protokoll().aufrufe.push_back("fsync " + protokoll().name(datei));
      return ::fsync(datei);
    },
    [](int datei) -> int {
      // The answer has to be taken before the entry is added, because the entry changes the count
      // that bricht compares.
      const bool bricht = protokoll().bricht();
      protokoll().aufrufe.push_back("schliesse " + protokoll().name(datei));
      // Closed even when it is to fail: the test must not leak descriptors.
      const int ergebnis = ::close(datei);
      // Set once more, since the real close in between may have changed errno.
      if (bricht)
        errno = EIO;
      return bricht ? -1 : ergebnis;
    },
    [](const char * von, const char * nach) -> int {
      if (protokoll().bricht())
        return -1;
      protokoll().aufrufe.push_back("benenne um " + std::filesystem::path(von).filename().string() + " -> " +
                                    std::filesystem::path(nach).filename().string());
      return std::rename(von, nach);
    },
};

struct CProtokollierteAufrufe
{
  explicit CProtokollierteAufrufe(int abbruchBei = -1, bool beendeProzess = false)
  {
    // The log is cleared here and not in the destructor, so a test can still read it after the
    // table has been taken out.
    protokoll() = SAufrufProtokoll{};
    protokoll().abbruchBei = abbruchBei;
    protokoll().beendeProzess = beendeProzess;
    setzeDauerhaftAufrufe(&cProtokollierend);
  }
  // Takes the table out at the end of the scope, also when an assertion leaves the test early;
  // later saves are not logged or stopped.
  ~CProtokollierteAufrufe() { setzeDauerhaftAufrufe(nullptr); }
};
} // namespace

// The data reaches the disk before the name points at it, and the name before the save reports
// success; otherwise a power cut can leave an empty file under the name of the last good save.
TEST_F(SimulationTest, SpeichernBringtDatenUndNamenAufDiePlatte)
{
  starte();
  const std::string datei = (mWurzel.pfad() / "a.sav").string();
  {
    const CProtokollierteAufrufe aufrufe;
    ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei));
  }
  // The data may go out in one write or in several, depending on its size. Neighbouring equal
  // entries are folded, so "schreibe #0, schreibe #0, fsync #0" becomes "schreibe #0, fsync #0".
  std::vector<std::string> ohneWiederholteSchreibe;
  for (const std::string & aufruf : protokoll().aufrufe)
    if (ohneWiederholteSchreibe.empty() || aufruf != ohneWiederholteSchreibe.back())
      ohneWiederholteSchreibe.push_back(aufruf);
  // #0 is the temporary file and #1 the folder. The folder is synced after the renaming because
  // the new name is an entry in the folder, not part of the file.
  const std::vector<std::string> erwartet = {"oeffne a.sav.tmp",        "schreibe #0",   "fsync #0",
                                             "schliesse #0",            "benenne um a.sav.tmp -> a.sav",
                                             "oeffne Ordner " + mWurzel.pfad().filename().string(),
                                             "fsync #1",                "schliesse #1"};
  EXPECT_EQ(ohneWiederholteSchreibe, erwartet);
  EXPECT_EQ(mWurzel.lies("a.sav"), CSpielstandSiegel::versiegle(spielstandAlsText(CSLSimulation::getSimulationsObjekt())));
}

// Stopped at any call, by a failure or by the end of the process, a save leaves under its name the
// previous save or the new one, whole, and never a half-written file.
TEST_F(SimulationTest, UnterbrochenesSpeichernLaesstEinenGanzenStand)
{
  starte();
  laufe(10);
  const std::string datei = (mWurzel.pfad() / "a.sav").string();
  // The game takes no step after this, so each save in the loop writes exactly these bytes.
  const std::string neu = CSpielstandSiegel::versiegle(spielstandAlsText(CSLSimulation::getSimulationsObjekt()));
  int aufrufeGesamt = 0;
  {
    // One undisturbed save counts the calls, so the loop below covers each of them without a fixed
    // number that would go stale.
    const CProtokollierteAufrufe zaehlen;
    ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei));
    aufrufeGesamt = static_cast<int>(protokoll().aufrufe.size());
  }
  for (const bool beendeProzess : {false, true})
    for (int abbruch = 0; abbruch < aufrufeGesamt; ++abbruch)
    {
      SCOPED_TRACE((beendeProzess ? "process ends at call " : "call fails: ") + std::to_string(abbruch));
      // Puts the old save back for each round; otherwise a round could pass on the new save that
      // an earlier one left.
      mWurzel.schreibe("a.sav", "der alte Stand");
      bool gemeldet = false;
      if (beendeProzess)
      {
        // The child works on its own copy of the game and the log, but on the same files. When it
        // ends there, the parent's game is untouched and can look at what is left on disk.
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0)
        {
          const CProtokollierteAufrufe aufrufe(abbruch, true);
          CSLSimulation::speichereSpielstandUnter(datei);
          ::_exit(1); // the save ran past the call it should have stopped at
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        // Status 0 comes from the chosen call. Status 1 would mean that the save finished without
        // reaching it, and a signal that the child crashed.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
      }
      else
      {
        const CProtokollierteAufrufe aufrufe(abbruch);
        // Stays false in the rounds that end the process, since a dead process reports nothing.
        gemeldet = CSLSimulation::speichereSpielstandUnter(datei);
      }
      const std::string steht = mWurzel.lies("a.sav");
      EXPECT_TRUE(steht == "der alte Stand" || steht == neu) << "a half-written save: " << steht.size() << " bytes";
      // Only success promises the new save. After a failure either one may stand: if the folder
      // cannot be synced, the renaming has already happened and the new save is in place.
      if (gemeldet)
      {
        EXPECT_EQ(steht, neu) << "success reported for a save that is not there";
      }
      // A save that fails must remove its temporary file itself. A process that was ended could
      // not, so its leftover is allowed here.
      if (!beendeProzess)
      {
        EXPECT_FALSE(std::filesystem::exists(datei + ".tmp"));
      }
    }
}

TEST_F(SimulationTest, SzenarioKarteUndStartgeldDerSpieler)
{
  mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%Szenarien% = szenarien/\n}\n");
  // Makes the path directory read its file again, so that the entry just written counts. The same
  // call at the end keeps this entry from later tests.
  CPfadeVerzeichnis::zuruecksetzen();
  starte();
  const std::string karte = "%Szenarien%karte.map";
  std::filesystem::create_directories(mWurzel.pfad() / "szenarien");
  {
    // Binary mode keeps the bytes as the game writes them, without any conversion of line ends.
    std::ofstream aus(mWurzel.pfad() / "szenarien" / "karte.map", std::ios::binary);
    CSLSimulation::getSimulation().speichereSzenarioMap(aus);
  }
  const std::string karteText = mWurzel.lies("szenarien/karte.map");
  EXPECT_EQ(karteText.rfind("TestWelt\n1\n", 0), 0u) << "setting name and player count head the map";
  CSLSimulation::beenden();

  std::ostringstream vorlage;
  // A default scenario written as text serves as the template. Only the map name and the start
  // money of seat 0 are replaced, so the test need not spell out the whole format.
  vorlage << CSzenarioBeschreibung();
  std::string text = vorlage.str();
  text.replace(text.find(CSzenarioBeschreibung::mcLeererDateiName), std::string(CSzenarioBeschreibung::mcLeererDateiName).size(), karte);
  const std::string sitz0 = "StartGeldSpieler0 0";
  ASSERT_NE(text.find(sitz0), std::string::npos) << text;
  text.replace(text.find(sitz0), sitz0.size(), "StartGeldSpieler0 1000");
  std::istringstream ein(text);
  auto szenario = std::make_unique<CSzenarioBeschreibung>();
  ASSERT_TRUE(ein >> *szenario) << text;

  // The size of 3 by 3 differs from the stored map on purpose: finding 8 by 8 afterwards shows
  // that the scenario's map was used.
  CSimulationsTestStandardParameter parameter(CIntvector2D(3, 3));
  // release gives up the unique_ptr's ownership, so the description is not deleted here while the
  // parameters use it.
  parameter.setSzenarioBeschreibung(szenario.release());
  ASSERT_TRUE(CSLSimulation::initialisiere(parameter));
  EXPECT_EQ(CSLSimulation::getSimulation().getMap()->getGroesse(), CIntvector2D(8, 8)) << "the map of the scenario";
  ASSERT_EQ(ASpieler::getSpielerListe().size(), 1u);
  EXPECT_EQ((*ASpieler::getSpielerListe().begin())->getKonto().getSaldo(), 1000);
  CSLSimulation::beenden();
  CPfadeVerzeichnis::zuruecksetzen();
}

TEST(EreignisKartenStapelTest, EndezeichenHoechstzahlUndAusloeseschritt)
{
  CTestDatenWurzel wurzel;
  const char * strom = "CEreignisKartenFabrik::initialisiereStapel";
  // Writes the text as a deck file and reads it with a new factory, so each check starts from an
  // empty deck.
  auto stapelAus = [&wurzel](const std::string & inhalt)
  {
    wurzel.schreibe("stapel.dat", inhalt);
    auto stapel = std::make_unique<CEreignisKartenFabrik>();
    stapel->initialisiereStapel((wurzel.pfad() / "stapel.dat").string());
    return stapel;
  };

  setzeZurueckZufallSimu(1);
  // The first number drawn after seed 1 is the yardstick: if reading a deck has drawn anything,
  // the next number no longer matches it.
  const int ersterWurf = getNaechsterZufallSimu(strom);
  setzeZurueckZufallSimu(1);
  EXPECT_TRUE(stapelAus("-1\n")->getStapel().empty());
  EXPECT_EQ(getNaechsterZufallSimu(strom), ersterWurf) << "the end mark alone draws nothing";

  // The numbers after the name are from, to, probability and duration. The upper bound is left
  // out, so from 10 to 11 leaves only step 10, and a duration of 5 gives the end step 15.
  const std::string sicher = "0 K 10 11 100 5 KEINEDATEI\n";
  auto einer = stapelAus(sicher + "-1");
  ASSERT_EQ(einer->getStapel().size(), 1u);
  EXPECT_EQ(einer->getStapel().back().getKarte()->getAusloeseDatum(), 10u);
  EXPECT_EQ(einer->getStapel().back().getKarte()->getEndDatum(), 15u);

  EXPECT_EQ(stapelAus(sicher + sicher)->getStapel().size(), 2u) << "no end mark: the last record is not repeated";
  std::string viele;
  // One record more than the deck takes: with 101 in the file the last one is left out.
  for (int i = 0; i < 101; ++i)
    viele += sicher;
  EXPECT_EQ(stapelAus(viele + "-1")->getStapel().size(), 100u);
  EXPECT_TRUE(stapelAus("0 K 10 10 100 5 KEINEDATEI\n-1")->getStapel().empty()) << "from must lie below to";

  // A probability of 99 or more always takes part, a negative one never; a kind no card has gives no
  // card but makes its draws as a card does, so the cards after it are drawn alike.
  EXPECT_EQ(stapelAus("0 K 10 11 250 5 KEINEDATEI\n-1")->getStapel().size(), 1u);
  EXPECT_TRUE(stapelAus("0 K 10 11 -1 5 KEINEDATEI\n-1")->getStapel().empty());
  const std::string zweite = "0 Z 100 1000 100 5 KEINEDATEI\n-1";
  setzeZurueckZufallSimu(1);
  const auto mitKarte = stapelAus("2 K 10 500 100 5 KEINEDATEI\n" + zweite);
  // The same seed again: both decks draw the same numbers as long as they draw equally often, so
  // the second card shows whether the unknown kind used up its share.
  setzeZurueckZufallSimu(1);
  const auto mitFremderArt = stapelAus("7 K 10 500 100 5 KEINEDATEI\n" + zweite);
  ASSERT_EQ(mitKarte->getStapel().size(), 2u);
  ASSERT_EQ(mitFremderArt->getStapel().size(), 1u);
  std::uint32_t zweiterSchritt = 0;
  for (const CEreignisKarte & karte : mitKarte->getStapel())
    if (karte.getKarte()->getAusloeseDatum() >= 100)
      zweiterSchritt = karte.getKarte()->getAusloeseDatum();
  EXPECT_EQ(mitFremderArt->getStapel().back().getKarte()->getAusloeseDatum(), zweiterSchritt);
}

TEST_F(SimulationTest, StapelGibtFaelligeKartenAbUndNachDemLadenKeineVergangenen)
{
  starte();
  std::vector<std::string> protokoll;
  CEreignisKartenFabrik & stapel = CSLSimulation::getSimulationsObjekt().getEreignisKartenFabrik();
  // A new game may bring a deck of its own. The largest 32-bit step covers any trigger step, and
  // the deck has to be empty for the counts below to hold.
  while (!stapel.getStapel().empty())
    stapel.verwirfKartenBis(0xffffffffu);
  CProtokollKarte * frueh = new CProtokollKarte("F", 30, protokoll);
  frueh->setAusloeseDatum(5);
  stapel.fuegeKarteEin(frueh);
  laufe(10);
  ASSERT_FALSE(protokoll.empty());
  EXPECT_EQ(protokoll.front(), "F auf 5");

  // Taken at step 10, before the next two cards are added. Step 8 is then already past and step 12
  // still to come.
  const std::string text = spielstandAlsText(CSLSimulation::getSimulationsObjekt());
  CProtokollKarte * alt = new CProtokollKarte("A", 30, protokoll);
  alt->setAusloeseDatum(8);
  CProtokollKarte * neu = new CProtokollKarte("N", 30, protokoll);
  neu->setAusloeseDatum(12);
  stapel.fuegeKarteEin(alt);
  stapel.fuegeKarteEin(neu);
  std::istringstream ein(text);
  // The text holds neither of the two cards. N stays because loading keeps the deck of the running
  // game and drops only the cards whose step the loaded game has passed.
  ein >> CSLSimulation::getSimulationsObjekt();
  ASSERT_EQ(stapel.getStapel().size(), 1u) << "the card of step 8 lies in the loaded game's past";
  EXPECT_EQ(stapel.getStapel().back().getKarte()->getAusloeseDatum(), 12u);
}

TEST_F(SimulationTest, AutoSpeichernNachIntervallUndNieWoEsAbgeschaltetIst)
{
  mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%Spielstaende% = benutzer/spielstaende/\n}\n");
  CPfadeVerzeichnis::zuruecksetzen();
  CAutoSpeicherer speicherer;
  // Interval 2 is the weekly one and 1, set further down, the daily one; 0 means that nothing is
  // saved.
  CHelfer::setAutoSpeicherung(2);
  starte();
  EXPECT_EQ(speicherer.getIntervall(), 0) << "no scenario";
  ASimulationsParameterKlient::getSimulationsParameter().setSzenarioBeschreibung(new CSzenarioBeschreibung());
  EXPECT_EQ(speicherer.getIntervall(), 2);
  // The global flag overrides the player's setting without changing it: the interval reads 0 while
  // the flag is on.
  CHelfer::schalteGlobalesFlagEin("SpeichernDisablen");
  EXPECT_EQ(speicherer.getIntervall(), 0);
  CHelfer::schalteGlobalesFlagAus("SpeichernDisablen");

  const int tag = CZeit::getSchritteProTag();
  // Six days leave the first week unfinished. The seventh day, run below, brings the new week and
  // with it the save.
  laufe(6 * tag);
  EXPECT_FALSE(std::filesystem::exists(mWurzel.pfad() / "benutzer/spielstaende/Autosave.sav")) << "weekly: not mid-week";
  laufe(tag);
  EXPECT_TRUE(std::filesystem::exists(mWurzel.pfad() / "benutzer/spielstaende/Autosave.sav")) << "weekly: the new week";
  // A network game is never saved, whatever the interval: the auto-save keeps quiet.
  std::filesystem::remove(mWurzel.pfad() / "benutzer/spielstaende/Autosave.sav");
  CHelfer::setAutoSpeicherung(1);
  {
    CMitAnderenSpielen netz;
    // Two days at the daily interval would have saved at least once if the game were played alone.
    laufe(2 * tag);
    EXPECT_FALSE(std::filesystem::exists(mWurzel.pfad() / "benutzer/spielstaende/Autosave.sav")) << "network game";
    // The others gone, the game is this machine's own and saves itself again.
    netz.mbAndere = false;
    laufe(tag);
    EXPECT_TRUE(std::filesystem::exists(mWurzel.pfad() / "benutzer/spielstaende/Autosave.sav")) << "played on alone";
  }
  // The interval is a static setting and would otherwise reach the tests that follow.
  CHelfer::reset();
  CPfadeVerzeichnis::zuruecksetzen();
}

// A network game keeps no save: each day the log says what every player has, the same in every
// window; a game of this machine alone keeps quiet.
TEST_F(SimulationTest, NetzwerkspielProtokolliertJedenTagJedesSpielersBilanz)
{
  starte();
  ISpieler & spieler = **ASpieler::getSpielerListe().begin();
  const int tag = CZeit::getSchritteProTag();
  // Builds the whole expected line, so a change in its wording or in the order of its parts fails
  // here as well.
  const auto bilanz = [&spieler](int nummer, int saldo) {
    return "Tagesbilanz Tag " + std::to_string(nummer) + ": " + spieler.getNamen() + " | Kontostand " +
           std::to_string(saldo) + " | Einnahmen 0 | Gaeste 0 | Buchungen 0";
  };
  {
    CLogMitschnitt log;
    laufe(tag);
    EXPECT_FALSE(log.enthaelt(CLog::EStufe::Info, "Tagesbilanz")) << "alone at this machine";
  }
  CMitAnderenSpielen netz;
  CLogMitschnitt log;
  laufe(tag);
  const int saldo = spieler.getKonto().getSaldo();
  // The number counts the days run, including the first one that was played alone and logged
  // nothing, so the first line is for day 2.
  EXPECT_EQ(log.zeile(CLog::EStufe::Info, "Tagesbilanz"), bilanz(2, saldo));
  // Raises the balance directly. The line for day 3 shows the 1234 in the account, while its
  // income figure stays 0.
  spieler.getKonto().Einnehmen(1234);
  laufe(tag);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Info, bilanz(3, saldo + 1234))) << "the balance of the new day";
  netz.mbAndere = false;
  laufe(tag);
  EXPECT_FALSE(log.enthaelt(CLog::EStufe::Info, "Tagesbilanz Tag 4")) << "the others gone";
}

TEST(SpielstandNameTest, NurEinfacheNamenAufSav)
{
  // Blanks and digits are fine, but the name must end in .sav with a real name before it.
  // Separators, a colon, a path placeholder and a line break are refused, since with them the name
  // could mean another place than the save folder.
  const std::vector<std::pair<std::string, bool>> faelle = {
    {"Last.sav", true},      {"Strand 2004Mai5.sav", true}, {"Autosave", false},  {".sav", false},
    {"../x.sav", false},     {"a/b.sav", false},            {"a\\b.sav", false},  {"..sav", false},
    {"%Maps%x.sav", false},  {"c:x.sav", false},            {"a\nb.sav", false},  {"x.sav.txt", false},
  };
  for (const auto & [name, gueltig] : faelle)
    EXPECT_EQ(CSLSimulation::istGueltigerSpielstandName(name), gueltig) << name;
}

namespace
{
// A running game over a copy of the shipped data: the path system reads its factory files and the
// module manager its rail types from it.
class SimulationWegeSystemTest : public AEchtesSpielTest
{
};
} // namespace

// The game owns its path system: builders made by its builder factory and the graph edges of a
// footpath are written in the path system's block between the construction sites and the map, and
// a reload into a fresh game gives the same text, the same builders and the rebuilt graphs.
TEST_F(SimulationWegeSystemTest, BauarbeiterUndFusswegKommenMitDemSpielstandZurueck)
{
  CSimulationsTestStandardParameter parameter(CIntvector2D(12, 12));
  ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
  ISimulationIntern & simulation = CSLSimulation::getSimulation();
  // Both getters of the game must lead to the very objects inside its path system; a second
  // factory or graph would not be filled by the load.
  EXPECT_EQ(&simulation.getBauarbeiterFabrik(), &simulation.getWegeSystem().getBauarbeiterFabrik());
  EXPECT_EQ(&simulation.getWegeGraphAngestellte(), &simulation.getWegeSystem().getWegeGraphAngestellte());

  CMap & map = *simulation.getMap();
  const CKoordinate feld(4, 4);
  const CMapIterator iterator(&map, feld);
  // Records the field before the street is laid. The change event carries this earlier state, so
  // it has to be taken before addStrasse.
  const CFeldErweitert vorher(iterator);
  map.getFeld(feld)->getStrasse().addStrasse(4, 0x3);
  // Changing the field tells nobody by itself; this event is what lets the path graphs follow the
  // map.
  map.ausloesenEreignisAenderungFelder({CMapVeraenderung(iterator, vorher)});
  ASSERT_EQ(simulation.getWegeSystem().getWegeGraphUrlauber().getAnzahlKanten(), 2)
    << "the game's path system follows its map";

  CBauarbeiterFabrik & fabrik = simulation.getBauarbeiterFabrik();
  ASSERT_FALSE(fabrik.getPrototypListe().empty());
  ISpieler * spieler = *ASpieler::getSpielerListe().begin();
  for (int i = 0; i < 2; ++i)
    fabrik.produziere(*fabrik.getPrototypListe().front())->setArbeitgeber(spieler);
  // Lets the builders live for a while, so the save holds a game under way and not only freshly
  // made objects.
  for (int i = 0; i < 30; ++i)
    simulation.schritt();

  const std::string text = spielstandAlsText(CSLSimulation::getSimulationsObjekt());
  const auto wegeSystem = text.find("WegeSystem [");
  ASSERT_NE(wegeSystem, std::string::npos);
  // A missing block fails here too: find then returns the largest possible position, which is not
  // below any other.
  EXPECT_LT(text.find("Baustellen {"), wegeSystem);
  EXPECT_NE(text.find("Map:", wegeSystem), std::string::npos) << "the game's map follows the path system";

  const std::string datei = (mWurzel.pfad() / "benutzer" / "wege.sav").string();
  ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(datei));
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(datei));
  // Fetched anew, because the load has put another game in place; the references taken before it
  // are not used from here on.
  ISimulationIntern & geladen = CSLSimulation::getSimulation();
  EXPECT_EQ(spielstandAlsText(CSLSimulation::getSimulationsObjekt()), text);
  EXPECT_EQ(geladen.getBauarbeiterFabrik().getProduktListe().size(), 2u);
  EXPECT_EQ(geladen.getWegeSystem().getWegeGraphUrlauber().getAnzahlKanten(), 2);
  EXPECT_EQ(geladen.getWegeSystem().getWegeGraphAngestellte().getAnzahlKanten(), 2);

  // The reloaded game still follows its map: tearing the footpath up empties the graph.
  CMap & neueMap = *geladen.getMap();
  const CMapIterator neuerIterator(&neueMap, feld);
  const CFeldErweitert mitWeg(neuerIterator);
  neueMap.getFeld(feld)->getStrasse().abreissen();
  // Same order as above: earlier state first, then the change, then the event that makes the
  // graphs follow.
  neueMap.ausloesenEreignisAenderungFelder({CMapVeraenderung(neuerIterator, mitWeg)});
  EXPECT_EQ(geladen.getWegeSystem().getWegeGraphUrlauber().getAnzahlKanten(), 0);
}

// The building list of a setting names every type its maps place. A list that has lost one still
// reads as the shorter list: the type of the map's building is read by name from its own file,
// without its kind, and nobody can build one. The map's line of that building names the list's file,
// once however many buildings of the type the map has.
TEST_F(SimulationWegeSystemTest, KartenGebaeudeOhneEintragInDerGebaeudelisteWirdGenannt)
{
  // The working directory is the test's own copy of the data, so the shipped list itself is not
  // changed.
  const std::filesystem::path liste = std::filesystem::current_path() / "global" / "data" / "welt" / "tiefseewelt.dat";
  std::string geliefert;
  {
    std::ifstream ein(liste, std::ios::binary);
    geliefert.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }
  // The empty name is the control round with the full list, in which the list's file may not be
  // named in the log at all.
  for (const std::string fehlt : {"", "FeriantenInformation", "Flughafen"})
  {
    SCOPED_TRACE(fehlt.empty() ? "shipped list" : "list without " + fehlt);
    std::string text = geliefert;
    const std::string eintrag = "\"" + fehlt + "\"\n";
    if (!fehlt.empty())
    {
      // If the entry were not there, the round would run with the full list and prove nothing.
      ASSERT_NE(text.find(eintrag), std::string::npos);
      text.erase(text.find(eintrag), eintrag.size());
    }
    std::ofstream(liste, std::ios::binary) << text;
    CLogMitschnitt log;
    SSitze sitze;
    // One computer player beside the one at this machine makes two players, and so the two offices
    // counted below.
    sitze.computer = 1;
    starteSzenario("freiesspiel_tiefsee.dat", 1, sitze);
    // A failed assertion inside the helper only leaves the helper; this check stops the test as
    // well.
    ASSERT_FALSE(HasFatalFailure());
    int bueros = 0;
    for (const CGebaeude * gebaeude : CSLSimulation::getSimulation().getGebaeudeFabrik().getProduktListe())
      bueros += gebaeude->getGebaeudeTyp().getName() == "FeriantenInformation" ? 1 : 0;
    EXPECT_EQ(bueros, 2) << "each player's office stands";
    std::vector<std::string> genannt;
    for (const auto & [stufe, zeile] : log.zeilen())
      if (zeile.find("tiefseewelt.dat") != std::string::npos)
        genannt.push_back(zeile);
    if (fehlt.empty())
      EXPECT_TRUE(genannt.empty()) << genannt.front();
    else
    {
      // Two offices stand on the map in the round without FeriantenInformation, yet only one line
      // may name the list.
      ASSERT_EQ(genannt.size(), 1u);
      EXPECT_NE(genannt.front().find("Zeile"), std::string::npos) << genannt.front();
      EXPECT_NE(genannt.front().find("\"" + fehlt + "\""), std::string::npos) << genannt.front();
    }
    CSLSimulation::beenden();
    // The end of a game stops the module's clock, so it has to run again before the next round
    // starts a game.
    CEchtesSpielTaktWiederAn::starte();
  }
}

// A save whose identity counters stand below identities it holds (a damaged or edited line) still
// loads, but the counters go on from the highest identity read: a new edge or node never takes the
// number of one the game holds, which a later save would name twice and refuse.
TEST_F(SimulationWegeSystemTest, IDZaehlerUnterGelesenenKennungenZaehltVonDortWeiter)
{
  CSimulationsTestStandardParameter parameter(CIntvector2D(12, 12));
  ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
  CMap & map = *CSLSimulation::getSimulation().getMap();
  const CKoordinate feld(4, 4);
  const CMapIterator iterator(&map, feld);
  const CFeldErweitert vorher(iterator);
  map.getFeld(feld)->getStrasse().addStrasse(4, 0x3);
  map.ausloesenEreignisAenderungFelder({CMapVeraenderung(iterator, vorher)});
  // Without edges in the game there would be no identity for a new one to collide with.
  ASSERT_GT(CSLSimulation::getSimulation().getWegeSystem().getWegeGraphUrlauber().getAnzahlKanten(), 0);

  std::string text = spielstandAlsText(CSLSimulation::getSimulationsObjekt());
  for (const std::string zaehler : {" WegeKante ", " WegeKnoten "})
  {
    // The search starts behind the counter block's heading, because the same words may stand
    // earlier in the text. The digits up to the next blank give way to 0, so " WegeKante 17 "
    // becomes " WegeKante 0 ".
    const auto stelle = text.find(zaehler, text.find("IDZaehler:"));
    ASSERT_NE(stelle, std::string::npos) << zaehler;
    const auto zahl = stelle + zaehler.size();
    text.replace(zahl, text.find(' ', zahl) - zahl, "0");
  }
  // Written as plain text without a seal, and the load has to accept it that way.
  mWurzel.schreibe("benutzer/zaehler.sav", text);
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon((mWurzel.pfad() / "benutzer" / "zaehler.sav").string()));

  std::set<std::string> kanten, knoten;
  for (const CWegeKante * kante : CWegeKante::getKantenListe())
    kanten.insert(kante->getObjektID());
  for (const auto & eintrag : CWegeKnoten::getAlleKnoten())
    knoten.insert(eintrag.first);
  ASSERT_FALSE(kanten.empty());
  // A default-made identity draws the next number from the counter. Had the counter stayed at 0,
  // that number could belong to an edge just loaded.
  EXPECT_EQ(kanten.count(CWegeKanteID().getText()), 0u) << "a new edge took the number of a loaded one";
  EXPECT_EQ(knoten.count(CWegeKnotenID().getText()), 0u) << "a new node took the number of a loaded one";
}
