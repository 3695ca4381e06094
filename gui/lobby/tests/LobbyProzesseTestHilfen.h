#pragma once

// Test aids of network games set up through the lobby screens by several processes on the loopback:
// a host process and guest processes, each with its own session object and log file in a folder of
// the test, that play the first cycles of the game they started and write down what they played.
// What the host and the guests do in the lobby is each test's own.

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/ZufallSimu.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/lobby/CServerListeMenue.h"
#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"
#include "gui/lobby/CSpielErstellenMenue.h"
#include "gui/lobby/CSpielJoinenAnzeiger.h"
#include "gui/lobby/tests/LobbyTestHilfen.h"
#include "gui/startscreens/CKapitelAnzeiger.h"
#include "network/CDirectPlay.h"
#include "network/CSimulationsBefehlStartScreenSynchronisation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

class CLobbyProzesseTestBasis : public CLobbyLoopbackTestBasis
{
protected:
  explicit CLobbyProzesseTestBasis(std::string ordnerName) : mOrdnerName(std::move(ordnerName)) {}

  // The folder the processes write to; the game participant `nummer` (0: the host) played.
  std::filesystem::path ordner() const { return wurzel().pfad() / mOrdnerName; }
  std::string datei(int nummer) const { return (ordner() / (std::to_string(nummer) + ".spiel")).string(); }

  static std::string lies(const std::filesystem::path & pfad)
  {
    std::ifstream ein(pfad);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  }

  // The game as text, each machine's own player written as the others write it.
  static std::string spielText()
  {
    std::ostringstream aus;
    aus.imbue(std::locale::classic());
    aus << CSLSimulation::getSimulationsObjekt();
    return ABefehlsVermittlerNetzwerk::ohneEigenenSpieler(aus.str());
  }

  // Starts this process's session under the player's name and opens the multi-player menu.
  CMultiPlayerMenue & oeffneMenue(const std::string & name)
  {
    wurzel().schreibe("benutzer/config/SpielerName.Dat", name);
    auto * sitzung = new CDirectPlay(CSLNetzwerk::mSolvarienGUID, 0);
    sitzung->setConnectTimeout(static_cast<std::uint32_t>(frist(2000)));
    sitzung->setConnectRetries(3);
    CSLNetzwerk::starten(*sitzung);
    mpSitzung = sitzung;
    setzeZurueckZufallSimu(7);
    baueSteuerung();
    steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue);
    return dynamic_cast<CMultiPlayerMenue &>(*steuerung->getAktuellerScreen());
  }

  // The host chooses the first scenario of the create-game menu; its lobby, null unless the game
  // was created.
  CMultiPlayerSzenarioAnzeiger * oeffneLobby(CSpielErstellenMenue & erstellen)
  {
    klicke(*steuerung, *erstellen.getKapitelAnzeiger()->getSzenarioKnopf(0));
    auto * lobby = dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(erstellen.getKapitelAnzeiger()->getSzenarioAnzeiger());
    return lobby != nullptr && lobby->getStatus() == "Game created." ? lobby : nullptr;
  }
  // Searches the server list for the host at that port and connects; null when that fails.
  CIPVerbindungsScreen * verbinde(CServerListeMenue & liste, std::uint16_t port)
  {
    directPlay8Einstellungen().suchPort = port;
    klicke(*steuerung, *liste.getKnopfAktualisieren());
    if (!warteAuf([&liste] { return liste.getZeilen().size() == 1; }, 20000, 3))
      return nullptr;
    if (!liste.getZeilen()[0]->getSchaltZustand())
      klicke(*steuerung, *liste.getZeilen()[0]);
    klicke(*steuerung, *liste.getKnopfVerbinden());
    return versuche(liste.getVerbindungsScreen());
  }
  // The connection screen's one attempt, a second after its first tick; the screen once it opened
  // the lobby, null when there is none or the attempt failed.
  static CIPVerbindungsScreen * versuche(CIPVerbindungsScreen * screen)
  {
    if (screen == nullptr)
      return nullptr;
    screen->tick(1);
    screen->tick(1001);
    return screen->getSpielJoinenAnzeiger() != nullptr ? screen : nullptr;
  }
  // Ticks the connection screen until its lobby is gone and it tells the player `text`; whether it
  // did, well before a connection would time out.
  static bool liestAbschied(CIPVerbindungsScreen * screen, const std::wstring & text)
  {
    std::uint32_t takt = 2000;
    auto gesagt = [screen, &takt, &text] {
      screen->tick(takt += 10);
      return screen->getSpielJoinenAnzeiger() == nullptr && screen->istSichtbar() &&
             screen->getNachricht()->istSichtbar() && screen->getNachricht()->getText() == text;
    };
    if (warteAuf(gesagt, 15000, 3))
      return true;
    CLog::fehler("Test: der Gast liest \"" + CHelfer::wstring2string(screen->getNachricht()->getText()) + "\"");
    return false;
  }
  // Tells the parent through `schreibEnde` (closed after) that the next guest may write its own
  // name file.
  static bool meldeBeigetreten(int schreibEnde)
  {
    const char fertig = 1;
    const bool gemeldet = write(schreibEnde, &fertig, 1) == 1;
    close(schreibEnde);
    return gemeldet;
  }

  // A guest named `name` opens the server list, connects to the host at `port` and tells the
  // parent through `schreibEnde` (closed after) that the next guest may write its own name file.
  // 0 and the connection screen, or the exit code (KProzessEnde) of the step that failed.
  int gehtInsNetz(const std::string & name, std::uint16_t port, int schreibEnde, CIPVerbindungsScreen *& screen)
  {
    CMultiPlayerMenue & menue = oeffneMenue(name);
    klicke(*steuerung, *menue.getSchalterServerListe());
    auto * liste = dynamic_cast<CServerListeMenue *>(menue.getUnterMenue());
    if (liste == nullptr)
      return KProzessEnde::mcGastOhneServerliste;
    screen = verbinde(*liste, port);
    if (screen == nullptr)
      return KProzessEnde::mcGastNichtVerbunden;
    return meldeBeigetreten(schreibEnde) ? 0 : KProzessEnde::mcGastBeitrittNichtGemeldet;
  }

  // Follows the host's records in a guest's lobby: whether one of them, once the lobby applied it,
  // showed the seat named `name` in the ready colour.
  struct SBereitGesehen
  {
    CSpielJoinenAnzeiger * lobby;
    std::string name;
    bool gesehen = false;
    void wennRecord(CMultiPlayerSynchronisationsDatenTyp)
    {
      for (int i = 0; i < CMultiPlayerSynchronisationsDatenTyp::mcSitze; ++i)
        if (TSpinButton<CText> * spin = lobby->getSpinSpieler(i);
            spin != nullptr && CHelfer::wstring2string(spin->getBeschriftungsText()) == name &&
            spin->getBeschriftungsAnzeige()->getTextFarbe() == CMultiPlayerSzenarioAnzeiger::mcFarbeBereit)
          gesehen = true;
    }
  };

  // A guest named `name` joins the host at `port`, waits until the host's record shows him on a
  // seat of `gaeste`, reports ready and waits until the host's start has made the game, his lobby
  // having shown him ready before. 0, or the exit code (KProzessEnde) of the step that failed.
  int trittBeiBisZumSpiel(const std::string & name, std::uint16_t port, int schreibEnde, int gaeste)
  {
    CIPVerbindungsScreen * screen = nullptr;
    if (const int fehler = gehtInsNetz(name, port, schreibEnde, screen))
      return fehler;
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby, &name, gaeste] { return sitzt(lobby, name, gaeste); }, 30000, 3))
      return KProzessEnde::mcGastSitztNicht;
    SBereitGesehen bereit{lobby, name};
    CEreignisBehandler1<SBereitGesehen, CMultiPlayerSynchronisationsDatenTyp> beobachter(&bereit, &SBereitGesehen::wennRecord);
    CSimulationsBefehlStartScreenSynchronisation::anmeldenAnSychnronisation(&beobachter);
    klicke(*steuerung, *lobby->getBereitSchalter());
    const bool gestartet =
      warteAuf([this] { return CSLSimulation::istInitialisiert() && steuerung->istFertig(); }, 30000, 3);
    CSimulationsBefehlStartScreenSynchronisation::abmeldenVonSychnronisation(&beobachter);
    if (!gestartet)
      return KProzessEnde::mcSpielStartetNicht;
    return bereit.gesehen ? 0 : KProzessEnde::mcBereitNichtGezeigt;
  }

  // The host "Hanna" creates a game on the first scenario, sends its port through `schreibEnde`
  // and waits until `gaeste` guests sit. 0 and the lobby, or the exit code (KProzessEnde) of the failed step.
  int hosteBisAlleSitzen(int gaeste, int schreibEnde, CMultiPlayerSzenarioAnzeiger *& lobby)
  {
    CMultiPlayerMenue & menue = oeffneMenue("Hanna");
    klicke(*steuerung, *menue.getSchalterSpielErstellen());
    auto * erstellen = dynamic_cast<CSpielErstellenMenue *>(menue.getUnterMenue());
    if (erstellen == nullptr)
      return KProzessEnde::mcHostOhneErstellenMenue;
    lobby = oeffneLobby(*erstellen);
    if (lobby == nullptr)
      return KProzessEnde::mcHostOhneLobby;
    const std::uint16_t port = mpSitzung->getLokalerPort();
    if (write(schreibEnde, &port, sizeof(port)) != sizeof(port))
      return KProzessEnde::mcHostPortNichtGemeldet;
    CMultiPlayerSzenarioAnzeiger * offen = lobby;
    if (!warteAuf([offen, gaeste] { return alleSitzen(offen, gaeste); }, 30000, 3))
      return KProzessEnde::mcGaesteSitzenNicht;
    return 0;
  }

  // The host gives the seats `sitze` (seat index, value of the lobby's list) their values, waits until
  // everybody is ready and starts the game. 0, or the exit code (KProzessEnde) of the failed step.
  int starteMitSitzen(CMultiPlayerSzenarioAnzeiger * lobby, const std::vector<std::pair<int, int>> & sitze)
  {
    for (const auto & eintrag : sitze)
      if (TSpinButton<CText> * spin = lobby->getSpinSpieler(eintrag.first))
      {
        spin->setWert(eintrag.second);
        spin->getEreignisAenderungWert().feuern(eintrag.second);
      }
    if (!warteAuf([lobby] { return lobby->alleSpielerBereit() && !lobby->getKnopfStarten()->istAusgegraut(); }, 30000, 3))
      return KProzessEnde::mcNichtAlleBereit;
    // Every guest's seat says that he is ready.
    for (int i = 1; i < CMultiPlayerSynchronisationsDatenTyp::mcSitze; ++i)
      if (TSpinButton<CText> * spin = lobby->getSpinSpieler(i); spin != nullptr && spin->getAktuellenWert().getText() == "Netz" &&
                                                               spin->getBeschriftungsAnzeige()->getTextFarbe() !=
                                                                 CMultiPlayerSzenarioAnzeiger::mcFarbeBereit)
        return KProzessEnde::mcBereitNichtGezeigt;
    klicke(*steuerung, *lobby->getKnopfStarten());
    return steuerung->istFertig() ? 0 : KProzessEnde::mcSpielStartetNicht;
  }
  // The only guest, named `name`, joins the host at `port`, takes its seat, reports ready and waits
  // for the game the host starts. 0, or the exit code (KProzessEnde) of the failed step.
  int spieltAlsGast(const std::string & name, std::uint16_t port, int schreibEnde)
  {
    return trittBeiBisZumSpiel(name, port, schreibEnde, 1);
  }

  // The host's lobby has the guests on seats 2 and on, each as a network player.
  static bool alleSitzen(CMultiPlayerSzenarioAnzeiger * lobby, int gaeste)
  {
    for (int i = 1; i <= gaeste; ++i)
      if (lobby->getSpinSpieler(i) == nullptr || lobby->getSpinSpieler(i)->getAktuellenWert().getText() != "Netz")
        return false;
    return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() == gaeste;
  }
  // The host's record, as a guest sees it, shows that guest on a seat of its own.
  static bool sitzt(CSpielJoinenAnzeiger * lobby, const std::string & name, int gaeste)
  {
    for (int i = 1; i <= gaeste; ++i)
      if (lobby->getSpinSpieler(i) != nullptr &&
          CHelfer::wstring2string(lobby->getSpinSpieler(i)->getBeschriftungsText()) == name &&
          lobby->getSpinSpieler(i)->getAktuellenWert().getText() == "Netz")
        return true;
    return false;
  }

  // Runs the main loop's order (messages, then one step unless the lock-step holds the game) until
  // the game has run that many steps; false when it did not start, ended or took too long.
  static bool spieleSchritte(std::uint32_t schritte)
  {
    if (!warteAuf([] { return CSLSimulation::istInitialisiert(); }, 30000, 3))
      return false;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(frist(60000));
    while (CSLSimulation::istInitialisiert() && CSLSimulation::getSimulationsObjekt().getZeitInSchritten() < schritte)
    {
      if (std::chrono::steady_clock::now() > ende)
        return false;
      ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
      if (CSLSimulation::istPausiert())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      else
        CSLSimulation::getSimulation().schritt();
    }
    return CSLSimulation::istInitialisiert();
  }

  // Clicks into the chat field, types the line and sends it with Enter; whether the field is empty
  // again then, ready for the next line.
  bool chatte(const std::wstring & text)
  {
    CTastaturEingabeFeld & feld = *CMultiPlayerMenue::getChatFenster()->getEingabe();
    tippe(feld, text);
    druecke(SLobbyTasten::enter);
    return feld.getEingabeText().empty() && feld.getText().empty() && !feld.hatDenFokus();
  }
  static bool chatHat(const std::vector<std::wstring> & zeilen)
  {
    const std::vector<std::wstring> & da = CMultiPlayerMenue::getChatFenster()->getZeilen();
    for (const std::wstring & zeile : zeilen)
      if (std::find(da.begin(), da.end(), zeile) == da.end())
        return false;
    return true;
  }

  // Leaves the game and the network. `bleibBis` is what the others still need of this process (for
  // instance every participant's file written, so that nobody sees this one leave before its last
  // step); it is served with network messages until then. The session's close delivers what was
  // sent before it ends the connections.
  void gehe(const std::function<bool()> & bleibBis = {})
  {
    if (bleibBis && !warteAuf(bleibBis, 60000, 3))
      CLog::fehler("Test: die anderen Teilnehmer kamen nicht ans Ziel");
    steuerung.reset();
    CSLNetzwerk::beenden();
    CSLSimulation::beenden();
  }

  // True once the participants 0 to anzahl - 1 have written their files.
  std::function<bool()> alleGeschrieben(int anzahl) const
  {
    return [this, anzahl] {
      for (int i = 0; i < anzahl; ++i)
        if (!std::filesystem::exists(datei(i)))
          return false;
      return true;
    };
  }

  // Forks the host, then the guests one after the other, each logging into its own file: a guest
  // writes a byte on its pipe once it has joined (the name file is shared, so the next one waits for
  // that). Then expects every process to end with code 0, and shows a failed one's log.
  void spieleMitGaesten(int gaeste, const std::function<int(int schreibEnde)> & host,
                        const std::function<int(int nummer, std::uint16_t port, int schreibEnde)> & gast)
  {
    std::filesystem::create_directories(ordner());
    auto protokolliere = [this](int nummer) {
      auto * log = new std::ofstream(datei(nummer) + ".log"); // lives until the process ends
      CLog::setEmpfaenger([log](CLog::EStufe, const std::string & text) { *log << text << std::endl; });
    };
    const SHostProzess prozess = starteHostProzess(
      [&protokolliere, &host](int schreibEnde) {
        protokolliere(0);
        return host(schreibEnde);
      },
      20000);
    ASSERT_NE(prozess.port, 0) << "der Host meldet keinen Port, Code " << KProzessEnde::text(prozess.code);
    std::vector<pid_t> kinder{prozess.kind};
    for (int i = 1; i <= gaeste; ++i)
    {
      int beigetreten[2];
      ASSERT_EQ(pipe(beigetreten), 0);
      const pid_t kind = fork();
      ASSERT_GE(kind, 0);
      if (kind == 0)
      {
        close(beigetreten[0]);
        protokolliere(i);
        _exit(gast(i, prozess.port, beigetreten[1]));
      }
      kinder.push_back(kind);
      close(beigetreten[1]);
      char fertig = 0;
      pollfd warten{beigetreten[0], POLLIN, 0};
      EXPECT_TRUE(poll(&warten, 1, frist(30000)) > 0 && read(beigetreten[0], &fertig, 1) == 1) << "Gast " << i << " tritt nicht bei";
      close(beigetreten[0]);
    }
    for (std::size_t i = 0; i < kinder.size(); ++i)
    {
      const int code = warteAufProzessEnde(kinder[i]);
      EXPECT_EQ(code, 0) << "Teilnehmer " << i << " brach mit Code " << KProzessEnde::text(code) << " ab:\n"
                         << lies(datei(static_cast<int>(i)) + ".log");
    }
  }

  CDirectPlay * mpSitzung = nullptr; // the network's

private:
  std::string mOrdnerName; // below the data root
};
