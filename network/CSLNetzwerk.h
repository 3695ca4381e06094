#pragma once

#include "network/CEnumHostListe.h"
#include "network/IDirectPlayAbstraktion.h"
#include "network/ZeltrupAPI.h"
#include "platform/dplay/DPlayTypen.h"

#include <atomic>
#include <cstdint>
#include <memory>

class ABefehlsVermittlerNetzwerk;
class CApplicationDescription;
class CDPAddress;
class CEnumHost;
class CPlayerInfo;
class CSzenarioBeschreibung;
class IBefehlsVermittler;

// The network library's one entry point: owns the session object, the description of the
// program's sessions, the list of sessions found by the last search and the network command
// broker of the session. Main thread only.
class ZELTRUP_API CSLNetzwerk
{
public:
  using TVerbindungSpieler = IDirectPlayAbstraktion::TVerbindungSpieler;

  static void starten();
  // Takes over the caller's session object (it must have been made with new).
  static void starten(IDirectPlayAbstraktion & dp);
  // Destroys the broker (putting back the one there was before) and the session object. What the
  // session object reported while it closed (players leaving) stays queued for the main loop.
  static void beenden();
  static bool istGestartet();

  // Each of the session operations starts the network first when it is not started (after a
  // session ended during a game, for example). Hosting and joining outside a game begin a new
  // lobby: the players of an earlier one (a closed lobby, a lost host) are forgotten first.
  static HRESULT host(CPlayerInfo & spieler, const CSzenarioBeschreibung & szenario);
  // Blocks until the host answered, refused, or the connect time-out ran out.
  static HRESULT join(CDPAddress & adresse, CPlayerInfo & spieler);
  // Starts a new search; answers of an earlier one that are still queued no longer count.
  static void enumHosts();
  // Searches again and keeps the sessions found: a session that answers anew has its entry
  // replaced (seats taken or opened since), one that does not answer stays as it was.
  static void sucheErneut();
  static void cancelEnumHosts();
  // Whether an answer with that user context belongs to the search running now.
  static bool istVonLaufenderSuche(const void * kontext);
  // The host's lobby says whether it still has a seat open to a network player; a participant who
  // comes while none is open is refused as to a full game. Each session begins with its seats open;
  // without a started network nothing is kept. Read by the session's worker thread.
  static void setOhneFreienSitz(bool voll);
  static bool istOhneFreienSitz();
  // The host's lobby says how many participants its seats take now (the host, the seated players and
  // the free seats): the session admits no more, and a search shows it full once they are all in.
  static void setTeilnehmerPlaetze(int anzahl);
  // The host's lobby starts the game: from now on a participant whose connection goes silent keeps
  // his place for the long deadline (a player who looks away), not the lobby's few seconds. A start
  // that did not come about gives the lobby its short deadline back.
  static void setSpielLaeuft(bool laeuft);
  // Leaves the session; the object can host or join again, and the broker of the session gives
  // way to the one there was before it.
  static HRESULT close();
  static HRESULT terminateSession();
  static int getAnzahlNetzwerkSpieler();

  static ABefehlsVermittlerNetzwerk & getBefehlsVermittlerNetzwerk();
  static bool existiertBefehlsVermittlerNetzwerk();

  static void fuegeZuHost(const CEnumHost & host);
  static const CEnumHostListe & getEnumHostListe() { return enumHostListe(); }
  static const CApplicationDescription & getAppDesc() { return appDesc(); }

  static void AnmeldenAnBeigetreten(TVerbindungSpieler * verbindung);
  static void AbmeldenVonBeigetreten(TVerbindungSpieler * verbindung);
  static void AnmeldenAnVerlassen(TVerbindungSpieler * verbindung);
  static void AbmeldenVonVerlassen(TVerbindungSpieler * verbindung);
  static void AnmeldenAnHostListeHatSichVeraendert(CEnumHostListe::TVerbindung * verbindung);
  static void AbmeldenVonHostListeHatSichVeraendert(CEnumHostListe::TVerbindung * verbindung);

  static constexpr GUID mSolvarienGUID = {0x02AE835D, 0x9179, 0x485F, {0x83, 0x43, 0x90, 0x1D, 0x32, 0x7C, 0xE7, 0x94}};
  static constexpr std::uint32_t mSLPort = 10270;
  static constexpr std::uint32_t mSLMaxPlayers = 6;
  static constexpr const char * mSLSessionName = "Solvarien Session";
  // The server name of a host without a name; older hosts gave it to every session.
  static constexpr const char * mcServerName = "gameserver";
  // The server name a session of that host goes by in the lists: his player name, without double
  // quotes, so that players can tell two hosts apart.
  static std::string serverNameVon(std::string hostName);

protected:
  CSLNetzwerk() = default;
  static IDirectPlayAbstraktion & getDP();

private:
  static void vergissSpielerFruehererLobbys();
  // The broker of this session is installed in place of the one there was, which is kept.
  template <class TVermittler>
  static bool installiereVermittler();
  static void entferneVermittler();
  static void stelleSicherGestartet();

  static CApplicationDescription & appDesc();
  static CEnumHostListe & enumHostListe();

  // What belongs to the session object and its sessions: made with the object and dropped after it,
  // so that a later one in the same process (tests make many) sees nothing of an earlier one's.
  struct SSitzungsZustand
  {
    // Written on the main thread, read by the session's worker thread.
    std::atomic<bool> ohneFreienSitz{false};
    std::uintptr_t laufendeSuche = 0; // 0: none
  };
  // A new session on the session object: no search runs, and every seat is open.
  static void beginneSitzung();
  static void starteSuche();

  static DPNHANDLE mEnumAsynchHandle;
  // Each search is numbered process-wide and gives its number as the user context of its answers:
  // the session's handles start anew with each session object, the numbers must not, or an answer
  // an earlier object left queued would count for the search of a later one.
  static std::uintptr_t msLetzteSuche;
  // Set only while no worker thread of a session object runs (before one is made, after it is gone).
  static std::atomic<SSitzungsZustand *> mpZustand;
  static std::unique_ptr<IDirectPlayAbstraktion> mpDP;
  static std::unique_ptr<ABefehlsVermittlerNetzwerk> mpBefehlsVermittler;
  static IBefehlsVermittler * mpVorherigerVermittler;
};
