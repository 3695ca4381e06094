// Three processes on the loopback play one network game while things go wrong as they do for
// players. The first guest's window loses the focus again and again, for lengths drawn from a
// seeded generator and once for the whole time the second guest stands still: the focus reaches the
// window procedure as the platform layer hands it on, and the participant's loop passes only when
// the main object would. The second guest's process is stopped past the deadline: everybody else
// names him while waiting, then takes him out in the same step and plays on in step, and he, woken,
// says he was taken out, never that the host left. In the second game the second guest's game is
// changed on purpose: every machine logs the difference with its cycle and he is taken out, his game
// stopped, while the others play on in step. The host's process stopped past the deadline: each guest
// names him while waiting, then tells its player that the host no longer answers and plays on alone,
// and what it saves at the end loads; the host, woken, plays on alone too.

#include "app/CAnwendungFeriant.h"
#include "app/CMain.h"
#include "app/tests/CMainPruefer.h"
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/ZufallSimu.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/players/CLokalerSpieler.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CDPAddress.h"
#include "network/CDirectPlay.h"
#include "network/CNetzwerkNachrichtEntferneSpieler.h"
#include "network/CNetzwerkNachrichtTerminateSession.h"
#include "network/CPlayerInfo.h"
#include "network/CSLNetzwerk.h"
#include "network/CSimulationsBefehlBereitMeldung.h"
#include "network/CSimulationsBefehlInitialisierung.h"
#include "network/tests/NetzTestHilfen.h"
#include "platform/dplay/IDirectPlay8Peer.h"
#include "simulation/core/CSpielstandSiegel.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
enum class EStoerung
{
  KurzerStillstand,     // the second guest's process is stopped for less than the deadline
  Pause,                // the second guest's player pauses his game past the deadline; the process runs on
  Stillstand,           // the second guest's process is stopped past the deadline
  Abweichung,           // the second guest's game is changed on purpose
  KurzerHostStillstand, // the host's process is stopped for less than the deadline
  HostStillstand        // the host's process is stopped past the deadline
};

// Whose process the parent stops: -1 for nobody.
int stillGestoppter(EStoerung stoerung)
{
  switch (stoerung)
  {
  case EStoerung::KurzerStillstand:
  case EStoerung::Stillstand:
    return 2;
  case EStoerung::KurzerHostStillstand:
  case EStoerung::HostStillstand:
    return 0;
  default:
    return -1;
  }
}

bool stillUeberDieFrist(EStoerung stoerung) { return stoerung == EStoerung::Stillstand || stoerung == EStoerung::HostStillstand; }

std::string stillName(int nummer) { return nummer == 0 ? "Hanna" : "Gast" + std::to_string(nummer); }

constexpr std::uint32_t mcStillZiel = 1500;      // steps host and first guest play
constexpr std::uint32_t mcStillHaltSchritt = 240; // the second guest reports it runs, then is stopped
constexpr std::uint32_t mcStillAenderSchritt = 150;

std::filesystem::path stillDatei(const std::string & ordner, int nummer, const std::string & endung)
{
  return std::filesystem::path(ordner) / (std::to_string(nummer) + endung);
}

void stillSchreibe(const std::filesystem::path & datei, const std::string & zeile)
{
  std::ofstream(datei, std::ios::app) << zeile << '\n';
}

std::string stillLies(const std::filesystem::path & datei)
{
  std::ifstream ein(datei, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// Each machine writes its own player as the local one; apart from that the saves must agree.
// Compares games, not files: a save file carries its own seal line, a sum over its whole text.
std::string stillOhneEigenenSpieler(std::string text)
{
  return ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(CSpielstandSiegel::ohneSiegel(text));
}

// When the first guest's window loses the focus (a step) and for how long (ms of real time).
struct SFokusVerlust
{
  std::uint32_t abSchritt;
  int dauerMs;
};

std::vector<SFokusVerlust> stillFokusPlan(unsigned saat)
{
  std::mt19937 zufall(saat);
  std::vector<SFokusVerlust> plan;
  std::uint32_t schritt = 20;
  for (int i = 0; i < 5; ++i)
  {
    schritt += 15 + zufall() % 40;
    plan.push_back({schritt, 50 + static_cast<int>(zufall() % 2500)});
  }
  return plan;
}

// One participant (0: the host), in its own process; the exit code names what went wrong.
int stillTeilnehmer(int nummer, std::uint16_t port, int schreibEnde, const std::string & ordner, EStoerung stoerung)
{
  std::ofstream logDatei(stillDatei(ordner, nummer, ".log"));
  CLog::setEmpfaenger([&logDatei](CLog::EStufe, const std::string & text) { logDatei << text << std::endl; });
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  setzeZurueckZufallSimu(7);
  // A split game's texts go beside the test's logs, never into the data tree.
  ABefehlsVermittlerNetzwerk::setPruefOrdner(ordner);
  CNorveltManager manager;
  CDirectPlay * dp = &starteLoopbackSitzung();
  CSzenarioBeschreibung szenario;
  {
    CDatei datei{CDateiName("%Szenarien%freiesspiel_strand.dat")};
    datei >> szenario;
  }
  const bool host = nummer == 0;
  CPlayerInfo ich(stillName(nummer));
  const int gestoppt = stillGestoppter(stoerung);
  int bereit = 0;
  CNetzTestVerbindung2<bool, const ISpieler *> bereitVerbindung([&bereit](bool b, const ISpieler *) { bereit += b ? 1 : 0; });
  CSimulationsBefehlBereitMeldung::anmeldenAnBereit(&bereitVerbindung);
  // The session's own: short enough for a test, long enough that an ordinary slow pass of the
  // sanitizer build is no stall.
  constexpr std::uint32_t warteFrist = static_cast<std::uint32_t>(frist(3000));
  auto kurzeFristen = [] {
    CSLNetzwerk::getBefehlsVermittlerNetzwerk().setWarteFristMs(warteFrist);
    CSLNetzwerk::getBefehlsVermittlerNetzwerk().setPruefAbstand(5);
  };
  if (host)
  {
    if (CSLNetzwerk::host(ich, szenario) != S_OK)
      return KProzessEnde::mcHostSitzungScheitert;
    kurzeFristen();
    const std::uint16_t eigenerPort = dp->getLokalerPort();
    if (write(schreibEnde, &eigenerPort, sizeof(eigenerPort)) != sizeof(eigenerPort))
      return KProzessEnde::mcHostPortNichtGemeldet;
    if (!warteAuf([&bereit] { return bereit == 2; }, 30000, 2))
      return KProzessEnde::mcNichtAlleBereit;
    starteSpielFuerAlle(szenario);
  }
  else
  {
    if (const int fehler = trittLoopbackBei(port, ich))
      return fehler;
    kurzeFristen();
    CSimulationsBefehlBereitMeldung(true).schickeAb();
  }
  if (!warteAuf([] { return CSLSimulation::istInitialisiert(); }, 30000, 2))
    return KProzessEnde::mcSpielStartetNicht;
  {
    // The view the game opens with: its player's own office, where the screen shows it.
    CSpielZustand zustand;
    CAnwendungFeriant::stelleErsteAnsichtEin(zustand);
    const std::list<IGebaeude *> & bueros = ALokalerSpielerKlient::getLokalerSpieler().getFeriantenInformationenListe();
    if (!bueros.empty())
    {
      const CKoordinate buero = bueros.front()->getKoordinate();
      const CIntvector2D aufDemSchirm = CIntvector2D(buero.getAlsAbsolutePixelKoordinateFlach()) - zustand.getSpielansichtsPosition();
      stillSchreibe(stillDatei(ordner, nummer, ".ansicht"), std::to_string(buero.getSpalte()) + "," + std::to_string(buero.getZeile()) + " " + std::to_string(aufDemSchirm.getX()) + " " +
                                                              std::to_string(aufDemSchirm.getY()));
    }
  }

  // What each machine hears: who left the game, at which step and why, and what its player is told;
  // whether it was taken out.
  auto jetztSchritt = [] { return CSLSimulation::getSimulationsObjekt().getZeitInSchritten(); };
  bool abschiedGesehen = false;
  CNetzTestVerbindung<const CNetzwerkNachrichtEntferneSpieler::CAbschied &> abschied([&](const CNetzwerkNachrichtEntferneSpieler::CAbschied & weg) {
    stillSchreibe(stillDatei(ordner, nummer, ".abschied"),
                  weg.mpSpieler->getNamen() + " " + std::to_string(weg.mAbschied) + " " + std::to_string(jetztSchritt()) + ": " +
                    CSpielAnsicht::getAbschiedsText(weg));
    abschiedGesehen = true;
  });
  CNetzwerkNachrichtEntferneSpieler::anmeldenAnAbschied(&abschied);
  int genommen = -1;
  CNetzTestVerbindung<int> ausDemSpiel([&genommen](int grund) { genommen = grund; });
  CNetzwerkNachrichtTerminateSession::anmeldenAnAusDemSpielGenommen(&ausDemSpiel);

  // The window procedure as the main object has it once a game runs, framed.
  SMainZustandZurueck mainZustand;
  int irgendwas = 0;
  CMain::msNochKeinSpiel = false;
  CMain::mspPavrinManager = reinterpret_cast<CPavrinManager *>(&irgendwas);
  CHelfer::schalteGlobalesFlagEin("FensterModus");
  const std::vector<SFokusVerlust> plan = stillFokusPlan(103);
  std::size_t naechsterVerlust = 0;
  bool ohneFokus = false;
  bool langerVerlust = false; // the one while the second guest stands still: taken already
  bool imLangenVerlust = false;
  auto fokusBis = std::chrono::steady_clock::now();
  auto fokus = [&](bool hat) { FensterProzedur(nullptr, WM_ACTIVATEAPP, hat ? 1 : 0, 0); };

  std::string hinweis;
  bool laeuftGemeldet = false;
  // The pause of the second guest's player: from the halting step for longer than the deadline.
  bool pausiert = false;
  auto pauseBis = std::chrono::steady_clock::now();
  bool geaendert = false;
  const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(frist(180000));
  while (CSLSimulation::istInitialisiert())
  {
    const auto jetzt = std::chrono::steady_clock::now();
    if (jetzt > ende)
      return KProzessEnde::mcSpielZielVerpasst;
    const std::uint32_t zeit = jetztSchritt();
    if (nummer == 1)
    {
      // The seeded focus losses; then one that lasts until the stalled guest is gone.
      if (!ohneFokus && naechsterVerlust < plan.size() && zeit >= plan[naechsterVerlust].abSchritt)
      {
        fokus(false);
        ohneFokus = true;
        fokusBis = jetzt + std::chrono::milliseconds(plan[naechsterVerlust].dauerMs);
      }
      else if (!ohneFokus && gestoppt >= 0 && !langerVerlust && zeit >= mcStillHaltSchritt)
      {
        fokus(false);
        ohneFokus = true;
        langerVerlust = true;
        imLangenVerlust = true;
      }
      else if (ohneFokus && (imLangenVerlust ? abschiedGesehen || std::filesystem::exists(stillDatei(ordner, gestoppt, ".weiter"))
                                             : jetzt >= fokusBis))
      {
        fokus(true);
        ohneFokus = false;
        naechsterVerlust += imLangenVerlust ? 0 : 1;
        imLangenVerlust = false;
      }
      if (ohneFokus && CMain::msAktiv)
        return KProzessEnde::mcFokusVerlustWirktNicht;
    }
    if (!CMain::istDurchlaufFaellig())
    {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
    if (!CSLSimulation::istInitialisiert())
      break;
    if (ABefehlsVermittlerNetzwerk::getWarteHinweis().find(stillName(gestoppt >= 0 ? gestoppt : 2)) != std::string::npos)
      hinweis = ABefehlsVermittlerNetzwerk::getWarteHinweis();
    // The one to be stopped reports that it runs, then the parent stops it.
    if (nummer == gestoppt && !laeuftGemeldet && zeit >= mcStillHaltSchritt)
    {
      stillSchreibe(stillDatei(ordner, nummer, ".laeuft"), std::to_string(zeit));
      laeuftGemeldet = true;
    }
    if (nummer == 2 && genommen >= 0)
      break;
    if (nummer == 2)
    {
      if (stoerung == EStoerung::Pause && !pausiert && zeit >= mcStillHaltSchritt)
      {
        pausiert = true;
        pauseBis = jetzt + std::chrono::milliseconds(warteFrist + 3000);
      }
      if (pausiert && jetzt < pauseBis)
      {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        continue;
      }
      if (stoerung == EStoerung::Abweichung && !geaendert && zeit >= mcStillAenderSchritt)
      {
        // Nothing a player ordered: this machine's game alone goes another way.
        for (ISpieler * spieler : ASpieler::getSpielerListe())
          if (spieler->istLokalerSpieler())
            spieler->getKonto().setStartGeld(spieler->getKonto().getSaldo() + 1);
        geaendert = true;
      }
    }
    if (zeit >= mcStillZiel)
      break;
    if (CSLSimulation::istPausiert())
    {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      continue;
    }
    CSLSimulation::getSimulation().schritt();
  }
  // What comes after the game (the others leaving) is no part of it.
  CNetzwerkNachrichtEntferneSpieler::abmeldenVonAbschied(&abschied);
  CNetzwerkNachrichtTerminateSession::abmeldenVonAusDemSpielGenommen(&ausDemSpiel);
  stillSchreibe(stillDatei(ordner, nummer, ".hinweis"), hinweis);
  // Who plays to the end: everybody after a short stall and when the host stood (each alone then),
  // else the host and the first guest.
  const int spielen = gestoppt == 0 || stoerung == EStoerung::KurzerStillstand || stoerung == EStoerung::Pause ? 3 : 2;
  if (nummer >= spielen)
  {
    // Taken out: it says why, and a game that went its own way does not go on.
    stillSchreibe(stillDatei(ordner, nummer, ".genommen"),
                  std::to_string(genommen) + (CSLSimulation::istInitialisiert() && CSLSimulation::istPausiert() ? " steht" : " laeuft") +
                    (CSLNetzwerk::existiertBefehlsVermittlerNetzwerk() ? " netz" : " allein"));
  }
  else
  {
    if (!CSLSimulation::istInitialisiert() || jetztSchritt() != mcStillZiel)
      return KProzessEnde::mcEndeNichtAmZiel;
    // A guest whose host stood past the deadline plays alone, without the network; the host keeps his
    // session, alone in it.
    if (stoerung == EStoerung::HostStillstand && !host &&
        (CSLNetzwerk::existiertBefehlsVermittlerNetzwerk() || CSLSimulation::istPausiert()))
      return KProzessEnde::mcNetzBleibtNachAbschied;
    {
      // Who the comparison page marks as no longer playing: every row but this machine's own.
      std::string vergleich;
      for (const ISpieler * spieler : ASpieler::getSpielerListe())
        if (!spieler->istLokalerSpieler() && (!spieler->istDummySpieler() || CDummySpieler::hatVerlassen(*spieler)))
          vergleich += spieler->getNamen() + (CDummySpieler::hatVerlassen(*spieler) ? " ohne Spieler, " : " spielt, ");
      stillSchreibe(stillDatei(ordner, nummer, ".vergleich"), vergleich);
    }
    if (!CSLSimulation::speichereSpielstandUnter(stillDatei(ordner, nummer, ".sav").string()))
      return KProzessEnde::mcSpielstandNichtGespeichert;
    // A game that went on alone is a game of its own: what it saved loads, at the step it was saved.
    if (!CSLNetzwerk::existiertBefehlsVermittlerNetzwerk() &&
        (!CSLSimulation::ladeSpielstandVon(stillDatei(ordner, nummer, ".sav").string()) || jetztSchritt() != mcStillZiel))
      return KProzessEnde::mcSpielstandNichtLadbar;
    // Stay until the others have written their games, so that nobody sees this one leave before.
    auto alleDa = [&ordner, spielen] {
      for (int i = 0; i < spielen; ++i)
        if (!std::filesystem::exists(stillDatei(ordner, i, ".sav")))
          return false;
      return true;
    };
    if (!warteAuf(alleDa, 60000, 2))
      return KProzessEnde::mcAndereNichtFertig;
  }
  CSimulationsBefehlBereitMeldung::abmeldenVonBereit(&bereitVerbindung);
  CSLNetzwerk::beenden();
  CSLSimulation::beenden();
  CLog::setEmpfaenger({});
  return KProzessEnde::mcGelungen;
}

class NetzwerkStillstandNetzTest : public ::testing::Test
{
protected:
  // Plays the game of three processes with the disturbance; the parent stops and wakes the second
  // guest for a stall. Expects every process to end with 0.
  void spiele(EStoerung stoerung, int haltMs = 0)
  {
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    const std::string o = ordner.string();
    const SHostProzess hostProzess = starteHostProzess(
      [&o, stoerung](int schreibEnde) {
        // A group of its own, as the guests below.
        setpgid(0, 0);
        return stillTeilnehmer(0, 0, schreibEnde, o, stoerung);
      },
      20000);
    ASSERT_NE(hostProzess.port, 0) << "der Host meldet keinen Port, Code " << hostProzess.code;
    std::vector<pid_t> kinder{hostProzess.kind};
    for (int nummer = 1; nummer <= 2; ++nummer)
    {
      const pid_t kind = fork();
      ASSERT_GE(kind, 0);
      if (kind == 0)
      {
        // A group of its own: stopped inside the test program's group, which ctest starts as a
        // session of its own, the guest would be hung up (SIGHUP) as soon as any other member ended.
        setpgid(0, 0);
        _exit(stillTeilnehmer(nummer, hostProzess.port, -1, o, stoerung));
      }
      kinder.push_back(kind);
    }
    if (const int gestoppt = stillGestoppter(stoerung); gestoppt >= 0)
    {
      auto gibt = [this](int nummer, const char * endung) { return std::filesystem::exists(stillDatei(ordner.string(), nummer, endung)); };
      EXPECT_TRUE(warteAuf([&] { return gibt(gestoppt, ".laeuft"); }, 60000, 20)) << stillName(gestoppt) << " spielt nicht";
      kill(kinder[static_cast<std::size_t>(gestoppt)], SIGSTOP);
      if (stillUeberDieFrist(stoerung))
        // Stopped past the deadline: until both others have seen him go.
        EXPECT_TRUE(warteAuf(
          [&] {
            for (int nummer = 0; nummer <= 2; ++nummer)
              if (nummer != gestoppt && !gibt(nummer, ".abschied"))
                return false;
            return true;
          },
          60000, 20))
          << "die anderen sehen " << stillName(gestoppt) << " nicht gehen";
      else
        // The stall's length is what is tested here, not a wait for something.
        std::this_thread::sleep_for(std::chrono::milliseconds(haltMs));
      kill(kinder[static_cast<std::size_t>(gestoppt)], SIGCONT);
      stillSchreibe(datei(gestoppt, ".weiter"), "1");
    }
    for (std::size_t i = 0; i < kinder.size(); ++i)
    {
      const int code = warteAufProzessEnde(kinder[i], 120000);
      EXPECT_EQ(code, 0) << "Teilnehmer " << i << " brach ab: " << KProzessEnde::text(code) << "\n" << stillLies(datei(static_cast<int>(i), ".log"));
    }
  }

  std::filesystem::path datei(int nummer, const char * endung) const { return stillDatei(ordner.string(), nummer, endung); }

  // Host and first guest saw the second guest leave for that reason at the same step, and hold
  // the same game at the end.
  void pruefeImTakt(int abschied)
  {
    const std::string abschiedHost = stillLies(datei(0, ".abschied"));
    EXPECT_EQ(abschiedHost.rfind("Gast2 " + std::to_string(abschied) + " ", 0), 0u) << abschiedHost;
    EXPECT_EQ(std::count(abschiedHost.begin(), abschiedHost.end(), '\n'), 1) << abschiedHost;
    EXPECT_EQ(stillLies(datei(1, ".abschied")), abschiedHost) << "nicht im selben Schritt";
    const std::string hostSpiel = stillLies(datei(0, ".sav"));
    ASSERT_FALSE(hostSpiel.empty());
    EXPECT_TRUE(stillOhneEigenenSpieler(stillLies(datei(1, ".sav"))) == stillOhneEigenenSpieler(hostSpiel))
      << "Host und erster Gast spielen nicht mehr dasselbe Spiel";
  }

  const std::filesystem::path ordner =
    std::filesystem::temp_directory_path() /
    ("stillstand_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + std::to_string(getpid()));
};

TEST_F(NetzwerkStillstandNetzTest, OhneFokusImTaktUndWerStehtWirdGenommen)
{
  ASSERT_NO_FATAL_FAILURE(spiele(EStoerung::Stillstand));
  pruefeImTakt(ABefehlsVermittlerNetzwerk::mcAbschiedAntwortetNicht);
  // Both named him while they waited, counting the seconds.
  for (int nummer : {0, 1})
    EXPECT_NE(stillLies(datei(nummer, ".hinweis")).find("Warte auf Gast2 seit "), std::string::npos) << nummer;
  for (int nummer : {0, 1})
    EXPECT_NE(stillLies(datei(nummer, ".log")).find("Gast2 antwortete nicht mehr und wurde in Zyklus"), std::string::npos) << nummer;
  // Woken, he knows he was taken out and plays on alone; nobody else left on his screen.
  EXPECT_EQ(stillLies(datei(2, ".genommen")), std::to_string(ABefehlsVermittlerNetzwerk::mcAbschiedAntwortetNicht) + " laeuft allein\n");
  EXPECT_FALSE(std::filesystem::exists(datei(2, ".abschied"))) << stillLies(datei(2, ".abschied"));
  EXPECT_EQ(stillLies(datei(2, ".log")).find("hat das Spiel verlassen"), std::string::npos);
  if (!HasFailure())
    std::filesystem::remove_all(ordner);
  else
    ADD_FAILURE() << "Protokolle und Spielstaende liegen in " << ordner;
}

// Stalls shorter than the deadline, of a guest and of the host, of lengths drawn from a seeded
// generator: the others name the one who stands while they wait, nobody leaves, and all three hold
// the same game at the end.
TEST_F(NetzwerkStillstandNetzTest, KurzerStillstandWirdAbgewartet)
{
  std::mt19937 zufall(1031);
  const int warteFrist = static_cast<int>(frist(3000));
  for (EStoerung stoerung : {EStoerung::KurzerStillstand, EStoerung::KurzerHostStillstand})
    for (int lauf = 0; lauf < 2 && !HasFailure(); ++lauf)
    {
      // Longer than the notice's threshold, well short of the deadline.
      const int haltMs = 2500 + static_cast<int>(zufall() % static_cast<unsigned>(warteFrist / 2 - 2500));
      const int gestoppt = stillGestoppter(stoerung);
      SCOPED_TRACE("Stillstand von " + stillName(gestoppt) + ", " + std::to_string(haltMs) + " ms");
      ASSERT_NO_FATAL_FAILURE(spiele(stoerung, haltMs));
      const std::string hostSpiel = stillOhneEigenenSpieler(stillLies(datei(0, ".sav")));
      ASSERT_FALSE(hostSpiel.empty());
      for (int nummer : {0, 1, 2})
      {
        EXPECT_FALSE(std::filesystem::exists(datei(nummer, ".abschied"))) << nummer << ": " << stillLies(datei(nummer, ".abschied"));
        EXPECT_TRUE(stillOhneEigenenSpieler(stillLies(datei(nummer, ".sav"))) == hostSpiel) << nummer;
      }
      for (int nummer : {0, 1, 2})
        if (nummer != gestoppt)
        {
          EXPECT_NE(stillLies(datei(nummer, ".hinweis")).find("Warte auf " + stillName(gestoppt) + " seit "), std::string::npos)
            << nummer;
        }
    }
  if (!HasFailure())
    std::filesystem::remove_all(ordner);
  else
    ADD_FAILURE() << "Protokolle und Spielstaende liegen in " << ordner;
}

// A player who pauses his game past the deadline still lives: he is waited for, not taken out.
TEST_F(NetzwerkStillstandNetzTest, PauseUeberDieFristWirdAbgewartet)
{
  ASSERT_NO_FATAL_FAILURE(spiele(EStoerung::Pause));
  const std::string hostSpiel = stillOhneEigenenSpieler(stillLies(datei(0, ".sav")));
  ASSERT_FALSE(hostSpiel.empty());
  for (int nummer : {0, 1, 2})
  {
    EXPECT_FALSE(std::filesystem::exists(datei(nummer, ".abschied"))) << nummer << ": " << stillLies(datei(nummer, ".abschied"));
    EXPECT_TRUE(stillOhneEigenenSpieler(stillLies(datei(nummer, ".sav"))) == hostSpiel) << nummer;
  }
  EXPECT_NE(stillLies(datei(0, ".hinweis")).find("Warte auf Gast2 seit "), std::string::npos);
  if (!HasFailure())
    std::filesystem::remove_all(ordner);
  else
    ADD_FAILURE() << "Protokolle und Spielstaende liegen in " << ordner;
}

// The host stands past the deadline: each guest names him while it waits, then tells its player
// that he no longer answers and plays on alone, at its own pace; what it saves at the end loads
// (the participants check that themselves). The host, woken, finds both gone, is told that they went
// on without him, and plays on alone.
TEST_F(NetzwerkStillstandNetzTest, StehenderHostWirdVerlassen)
{
  ASSERT_NO_FATAL_FAILURE(spiele(EStoerung::HostStillstand));
  for (int nummer : {1, 2})
  {
    SCOPED_TRACE(stillName(nummer));
    EXPECT_NE(stillLies(datei(nummer, ".hinweis")).find("Warte auf Hanna seit "), std::string::npos);
    const std::string abschied = stillLies(datei(nummer, ".abschied"));
    // The host first, with the one notice its player reads: what became of the whole game. The
    // session ends with him, and so the other guest goes from this game in the same step, without a
    // word: he left nothing.
    const std::string schritt = abschied.substr(0, abschied.find(':')).substr(abschied.rfind(' ', abschied.find(':')) + 1);
    EXPECT_EQ(abschied, "Hanna 0 " + schritt +
                          ": Der Host Hanna antwortet nicht mehr.\nDas Netzwerkspiel ist damit f\xFCr alle beendet.\n"
                          "Sie spielen allein weiter.\nDie Ferienorte der anderen bleiben, wie sie sind.\n" +
                          stillName(3 - nummer) + " 0 " + schritt + ": \n");
    EXPECT_EQ(stillLies(datei(nummer, ".log")).find("hat das Spiel verlassen"), std::string::npos);
    // On the comparison page host and other guest keep their rows, marked as playing no more, with
    // their resorts as they stood.
    EXPECT_EQ(stillLies(datei(nummer, ".vergleich")), "Hanna ohne Spieler, " + stillName(3 - nummer) + " ohne Spieler, \n")
      << stillLies(datei(nummer, ".vergleich"));
    EXPECT_NE(stillLies(datei(nummer, ".log")).find("Netzwerk: der Host Hanna antwortet seit "), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(datei(nummer, ".genommen")));
  }
  // The host, woken, is told what happened: nobody left him, each guest went on without him, and
  // with the last of them he plays on alone; never that a guest left or stopped answering.
  const std::string hostAbschied = stillLies(datei(0, ".abschied"));
  for (int nummer : {1, 2})
    EXPECT_NE(hostAbschied.find(stillName(nummer) + " "), std::string::npos) << hostAbschied;
  std::size_t zeilen = 0;
  for (std::size_t anfang = 0; anfang < hostAbschied.size(); ++zeilen)
  {
    const std::size_t ende = hostAbschied.find('\n', anfang);
    const std::string zeile = hostAbschied.substr(anfang, ende - anfang);
    const std::string wer = zeile.substr(0, zeile.find(' '));
    const std::string text = zeile.substr(zeile.find(": ") + 2);
    const bool letzte = ende == std::string::npos || ende + 1 >= hostAbschied.size();
    EXPECT_EQ(text, "Ihr Rechner stand zu lange still: " + wer + " spielt ohne Sie weiter." +
                      std::string(letzte ? " Sie spielen allein weiter." : ""))
      << hostAbschied;
    anfang = ende == std::string::npos ? hostAbschied.size() : ende + 1;
  }
  EXPECT_EQ(zeilen, 2u) << hostAbschied;
  // Each player's view opened at his own office, in the middle part of a screen of 1024x768.
  std::set<std::string> bueros;
  for (int nummer : {0, 1, 2})
  {
    std::istringstream ansicht(stillLies(datei(nummer, ".ansicht")));
    std::string buero;
    int x = -1, y = -1;
    ASSERT_TRUE(ansicht >> buero >> x >> y) << stillName(nummer) << ": " << ansicht.str();
    bueros.insert(buero);
    EXPECT_TRUE(x >= 0 && x < 1024 && y >= 0 && y < 768) << stillName(nummer) << ": " << ansicht.str();
  }
  EXPECT_EQ(bueros.size(), 3u) << "every player has an office of his own";
  if (!HasFailure())
    std::filesystem::remove_all(ordner);
  else
    ADD_FAILURE() << "Protokolle und Spielstaende liegen in " << ordner;
}

TEST_F(NetzwerkStillstandNetzTest, AbweichungWirdUeberallGemeldetUndBeendet)
{
  ASSERT_NO_FATAL_FAILURE(spiele(EStoerung::Abweichung));
  pruefeImTakt(ABefehlsVermittlerNetzwerk::mcAbschiedAbweichung);
  // Every machine logs the difference with the cycle.
  EXPECT_NE(stillLies(datei(0, ".log")).find("Netzwerk: das Spiel von Gast2 weicht in Zyklus "), std::string::npos);
  EXPECT_NE(stillLies(datei(1, ".log")).find("Netzwerk: das Spiel von Gast2 wich in Zyklus "), std::string::npos);
  EXPECT_NE(stillLies(datei(2, ".log")).find("sein Spiel wich von dem der anderen ab (zuletzt geprueft in Zyklus "), std::string::npos);
  // The odd one is out and his game stands: no silent game of his own.
  EXPECT_EQ(stillLies(datei(2, ".genommen")), std::to_string(ABefehlsVermittlerNetzwerk::mcAbschiedAbweichung) + " steht allein\n");
  if (!HasFailure())
    std::filesystem::remove_all(ordner);
  else
    ADD_FAILURE() << "Protokolle und Spielstaende liegen in " << ordner;
}
} // namespace
