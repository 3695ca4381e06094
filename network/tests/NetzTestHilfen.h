#pragma once

#include "foundation/CText.h"
#include "network/ABefehlsVermittlerDX.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CEreignisVerbindung2.h"
#include "network/ADirectPlay.h"
#include "network/CApplicationDescription.h"
#include "network/CDPAddress.h"
#include "network/CDirectPlay.h"
#include "network/CSimulationsBefehlInitialisierung.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASpieler.h"
#include "network/CSLNetzwerk.h"
#include "platform/dplay/IDirectPlay8Peer.h"
#include "network/CPlayerInfo.h"
#include "network/CPlayerInfoMap.h"
#include "network/tests/ProzessEnde.h"
#include "simulation/core/ASimulationsBefehl.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

// The deadlines the socket tests write are what their step takes on an idle machine, with room to
// spare; the tests wait this many times as long, which the sanitizer build needs on a machine with
// four times as many runnable processes as cores. Every wait ends as soon as its condition holds, so
// a long deadline costs nothing when all goes well.
constexpr int mcFristFaktor = 4;
constexpr int frist(int millisekunden) { return millisekunden * mcFristFaktor; }

// Runs the main loop's message step until the condition holds or the deadline (scaled by frist) is
// up; `pause` milliseconds between the looks leave the other peers their share of the machine.
inline bool warteAuf(const std::function<bool()> & bedingung, int millisekunden = 5000, int pause = 5)
{
  const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(frist(millisekunden));
  while (std::chrono::steady_clock::now() < ende)
  {
    ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
    if (bedingung())
      return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(pause));
  }
  ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
  return bedingung();
}

// A session of this process on the loopback only, with ephemeral ports, made the network's.
inline CDirectPlay & starteLoopbackSitzung()
{
  setzeDirectPlay8EinstellungenZurueck();
  directPlay8Einstellungen().suchZiele = {"127.0.0.1"};
  directPlay8Einstellungen().bindeAdresse = "127.0.0.1";
  auto * dp = new CDirectPlay(CSLNetzwerk::mSolvarienGUID, 0);
  dp->setConnectTimeout(static_cast<std::uint32_t>(frist(2000)));
  dp->setConnectRetries(3);
  CSLNetzwerk::starten(*dp);
  return *dp;
}

// The host starts the game of that scenario from its lobby for everybody seated.
inline void starteSpielFuerAlle(const CSzenarioBeschreibung & szenario)
{
  CSimulationsParameter parameter;
  parameter.setSzenarioBeschreibung(new CSzenarioBeschreibung(szenario));
  CSimulationsBefehlInitialisierung start(parameter, &ASpieler::getSpielerListe());
  start.schickeAb();
}

// A guest joins the host at that loopback port and waits until it knows the host: 0, or 20 when
// joining failed, 21 when the host stayed unknown.
inline int trittLoopbackBei(std::uint16_t port, CPlayerInfo & ich)
{
  CDPAddress adresse("127.0.0.1", port);
  if (CSLNetzwerk::join(adresse, ich) != S_OK)
    return KProzessEnde::mcGastBeitrittScheitert;
  if (!warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() >= 2; }, 20000, 2))
    return KProzessEnde::mcGastSiehtHostNicht;
  return KProzessEnde::mcGelungen;
}

// What the session object reports, handed to the message handler as the session hands it.
inline void meldeNetz(DWORD id, void * nachricht)
{
  EXPECT_EQ(ABefehlsVermittlerDX::DXMsgHandler(nullptr, id, nachricht), S_OK);
}
inline void meldeSpielerKommt(DPNID dpnid)
{
  DPNMSG_CREATE_PLAYER neu;
  neu.dwSize = sizeof(neu);
  neu.dpnidPlayer = dpnid;
  meldeNetz(DPN_MSGID_CREATE_PLAYER, &neu);
}
inline void meldeSpielerGeht(DPNID dpnid, DWORD grund = DPNDESTROYPLAYERREASON_NORMAL)
{
  DPNMSG_DESTROY_PLAYER weg;
  weg.dwSize = sizeof(weg);
  weg.dpnidPlayer = dpnid;
  weg.dwReason = grund;
  meldeNetz(DPN_MSGID_DESTROY_PLAYER, &weg);
}
// The host is gone as the session reports a lost connection: his player first, then the session.
inline void meldeHostVerloren(DPNID host)
{
  meldeSpielerGeht(host, DPNDESTROYPLAYERREASON_CONNECTIONLOST);
  DPNMSG_TERMINATE_SESSION ende;
  ende.dwSize = sizeof(ende);
  ende.hResultCode = DPNERR_CONNECTIONLOST;
  meldeNetz(DPN_MSGID_TERMINATE_SESSION, &ende);
}
inline void meldeEmpfang(DPNID absender, const std::string & text)
{
  // The session's buffer is gone right after the handler returns.
  auto puffer = std::make_unique<unsigned char[]>(text.size() + 1);
  std::memcpy(puffer.get(), text.data(), text.size());
  DPNMSG_RECEIVE empfang;
  empfang.dwSize = sizeof(empfang);
  empfang.dpnidSender = absender;
  empfang.pReceiveData = puffer.get();
  empfang.dwReceiveDataSize = static_cast<DWORD>(text.size());
  meldeNetz(DPN_MSGID_RECEIVE, &empfang);
  std::memset(puffer.get(), '#', text.size());
}

// How a child process ended: its exit code (KProzessEnde), KProzessEnde::mcSignal when a signal
// ended it, or KProzessEnde::mcHaengt when it had not ended within the deadline (scaled by frist),
// after which it is killed, so that a hanging peer fails its test instead of holding the whole run
// until CTest's own limit.
inline int warteAufProzessEnde(pid_t kind, int millisekunden = 60000)
{
  const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(frist(millisekunden));
  int status = -1;
  for (;;)
  {
    const pid_t ergebnis = waitpid(kind, &status, WNOHANG);
    if (ergebnis == kind)
    {
      if (WIFSIGNALED(status))
        ADD_FAILURE() << "Prozess " << kind << " endete durch Signal " << WTERMSIG(status);
      return WIFEXITED(status) ? WEXITSTATUS(status) : KProzessEnde::mcSignal;
    }
    if (ergebnis < 0)
      return KProzessEnde::mcSignal;
    if (std::chrono::steady_clock::now() >= ende)
    {
      kill(kind, SIGKILL);
      waitpid(kind, &status, 0);
      ADD_FAILURE() << "Prozess " << kind << " endete nicht in " << frist(millisekunden) / 1000 << " s und wurde beendet";
      return KProzessEnde::mcHaengt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// A hosting process of a socket test and the port it reported.
struct SHostProzess
{
  pid_t kind = -1;
  std::uint16_t port = 0; // 0: no port in time; then the process has ended
  int code = -1;          // without a port: how the process ended
};

// Forks a process that runs `host` with the write end of a pipe, on which the host reports its port,
// and ends with what `host` returns; waits up to `millisekunden` (scaled by frist) for the port.
inline SHostProzess starteHostProzess(const std::function<int(int)> & host, int millisekunden)
{
  SHostProzess prozess;
  int rohr[2];
  if (pipe(rohr) != 0)
    return prozess;
  const pid_t kind = fork();
  if (kind == 0)
  {
    close(rohr[0]);
    _exit(host(rohr[1]));
  }
  close(rohr[1]);
  std::uint16_t port = 0;
  pollfd warten{rohr[0], POLLIN, 0};
  const bool gemeldet = kind > 0 && poll(&warten, 1, frist(millisekunden)) > 0 &&
                        read(rohr[0], &port, sizeof(port)) == static_cast<ssize_t>(sizeof(port));
  close(rohr[0]);
  if (kind > 0 && (!gemeldet || port == 0))
    prozess.code = warteAufProzessEnde(kind);
  else if (kind > 0)
  {
    prozess.kind = kind;
    prozess.port = port;
  }
  return prozess;
}

// A connection that calls a function.
template <class A>
class CNetzTestVerbindung : public CEreignisVerbindung1<A>
{
public:
  explicit CNetzTestVerbindung(std::function<void(A)> funktion) : mFunktion(std::move(funktion)) {}
  void aufrufen(A a) override { mFunktion(a); }

private:
  std::function<void(A)> mFunktion;
};

// A command with one text; carrying it out notes the text.
class CNetzTestBefehl : public ASimulationsBefehl
{
public:
  CNetzTestBefehl() = default;
  explicit CNetzTestBefehl(const CKlassenName & name) : ASimulationsBefehl(name) {}
  explicit CNetzTestBefehl(const std::string & text) : mText(text) {}

  void fuehreAus() override { ausgefuehrt().push_back(mText.getText()); }
  void serialisiereNach(std::ostream & aus) const override { aus << mText; }
  void serialisiereVon(std::istream & ein) override { ein >> mText; }
  ISimulationsBefehl * newObjekt() override { return new CNetzTestBefehl(); }
  const std::string & getBefehlsName() const override { return klassenName().getName(); }
  // A lobby report of anyone, unless a test of the running game makes it a player's move.
  ESendeRecht getSendeRecht() const override { return sendeRecht(); }
  static ESendeRecht & sendeRecht()
  {
    static ESendeRecht recht = ESendeRecht::mcLobbyJeder;
    return recht;
  }

  static const CKlassenName & klassenName()
  {
    static const CKlassenName name("CNetzTestBefehl");
    return name;
  }
  static std::vector<std::string> & ausgefuehrt()
  {
    static std::vector<std::string> liste;
    return liste;
  }
  static void registriere()
  {
    static const CNetzTestBefehl prototyp(klassenName());
  }

  CText mText;
};

// A broker whose queue operations the tests reach; its cycle does nothing.
class CNetzTestVermittler : public ABefehlsVermittlerNetzwerk
{
public:
  using ABefehlsVermittlerNetzwerk::fuehreAlleNachrichtenAus;
  using ABefehlsVermittlerNetzwerk::loescheAlleNachrichten;
  using ABefehlsVermittlerNetzwerk::pushNachricht;
  using ABefehlsVermittlerNetzwerk::setEmpfaenger;

  void JemandHatInitialisierungBeendet() override {}
  void neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &) override {}
  void wennExekutionsTakt() override {}
  void wennWeiterTakt() override {}
  void beendeInitialisierung() override {}
};

// A session object without a session: players and answers are what the test puts in.
class CNetzTestDirectPlay : public ADirectPlay
{
public:
  struct CPeer
  {
    std::wstring mName;
    DWORD mFlags = 0;
  };

  ~CNetzTestDirectPlay() override
  {
    for (const auto & eintrag : mSpieler.getEintraege())
      delete eintrag.second;
  }

  HRESULT CancelAsyncOperation(DPNHANDLE) override { return S_OK; }
  void setConnectRetries(std::uint32_t) override {}
  void setConnectTimeout(std::uint32_t) override {}
  HRESULT initialize() override
  {
    ++mInitialisiert;
    return S_OK;
  }
  HRESULT close() override
  {
    ++mGeschlossen;
    return S_OK;
  }
  HRESULT terminateSession() override { return S_OK; }
  HRESULT destroyPeer(DPNID dpnid, std::uint16_t grund) override
  {
    mEntfernt.emplace_back(dpnid, grund);
    return S_OK;
  }
  HRESULT hostGame(CPlayerInfo & spieler, CApplicationDescription & beschreibung) override
  {
    mGastName = spieler.getName();
    mReserviert = beschreibung.getApplicationReservedDataAlsString();
    mMaxSpieler = beschreibung.getBeschreibung().dwMaxPlayers;
    return mAntwort;
  }
  HRESULT setMaxPlayers(std::uint32_t anzahl) override
  {
    mMaxSpieler = anzahl;
    return S_OK;
  }
  HRESULT setSpielLaeuft(bool laeuft) override
  {
    mSpielLaeuft = laeuft;
    return S_OK;
  }
  void AnmeldenAnBeigetreten(TVerbindungSpieler *) override {}
  void AbmeldenVonBeigetreten(TVerbindungSpieler *) override {}
  void AnmeldenAnVerlassen(TVerbindungSpieler *) override {}
  void AbmeldenVonVerlassen(TVerbindungSpieler *) override {}
  CPlayerInfo * getPlayerInfo(DPNID dpnid) override { return mSpieler.getPlayerInfo(dpnid); }
  HRESULT SendTo(DPNID dpnid, const DPN_BUFFER_DESC * puffer, DWORD, void *, DPNHANDLE *, DWORD flags) override
  {
    mGesendet.emplace_back(dpnid, std::string(reinterpret_cast<const char *>(puffer->pBufferData), puffer->dwBufferSize));
    mSendeFlags = flags;
    return S_OK;
  }
  HRESULT getPeerInfo(DPNID dpnid, DPN_PLAYER_INFO * info, DWORD * groesse) override
  {
    auto gefunden = mPeers.find(dpnid);
    if (gefunden == mPeers.end())
      return DPNERR_INVALIDPLAYER;
    const DWORD noetig = static_cast<DWORD>(sizeof(DPN_PLAYER_INFO) + (gefunden->second.mName.size() + 1) * sizeof(wchar_t));
    if (info == nullptr || *groesse < noetig)
    {
      *groesse = noetig;
      return DPNERR_BUFFERTOOSMALL;
    }
    auto * name = reinterpret_cast<wchar_t *>(info + 1);
    std::copy(gefunden->second.mName.begin(), gefunden->second.mName.end(), name);
    name[gefunden->second.mName.size()] = L'\0';
    info->dwInfoFlags = DPNINFO_NAME;
    info->pwszName = name;
    info->dwPlayerFlags = gefunden->second.mFlags;
    return S_OK;
  }
  const DPN_SP_CAPS & GetSPCaps() override { return mCaps; }
  void entfernePlayer(DPNID dpnid) override
  {
    CPlayerInfo * info = mSpieler.getPlayerInfo(dpnid);
    mSpieler.entferne(dpnid);
    delete info;
  }
  CPlayerInfo * fuegePlayerHinzu(DPNID dpnid) override
  {
    if (CPlayerInfo * bekannt = mSpieler.getPlayerInfo(dpnid))
      return bekannt;
    auto * info = new CPlayerInfo(dpnid);
    mSpieler.fuegeHinzu(dpnid, info);
    return info;
  }
  HRESULT getPlayerContext(DPNID, void ** const &) override { return S_OK; }
  HRESULT EnumHosts(DPN_APPLICATION_DESC *, void *, DWORD, DWORD, DWORD, DWORD, void * kontext, DPNHANDLE * handle,
                    DWORD) override
  {
    mSuchKontext = kontext;
    *handle = ++mSuchen;
    return DPNSUCCESS_PENDING;
  }
  HRESULT EnumServiceProviders(DPN_SERVICE_PROVIDER_INFO *, DWORD *, DWORD *) override { return S_OK; }
  GUID getProviderGUID() override { return CLSID_DP8SP_TCPIP; }
  HRESULT joinGame(const DPN_APPLICATION_DESC *, CPlayerInfo *, IDirectPlay8Address *) override { return mAntwort; }
  HRESULT setPeerInfo(const DPN_PLAYER_INFO *, void *, DPNHANDLE *, DWORD) override { return S_OK; }
  int getAnzahlPlayerInfos() override { return mSpieler.getAnzahl(); }

  std::map<DPNID, CPeer> mPeers;
  CPlayerInfoMap mSpieler;
  HRESULT mAntwort = S_OK;
  std::string mGastName;
  std::string mReserviert;
  DWORD mMaxSpieler = 0;
  bool mSpielLaeuft = false; // what the host lobby said last
  DWORD mSendeFlags = 0;
  std::vector<std::pair<DPNID, std::string>> mGesendet;
  std::vector<std::pair<DPNID, std::uint16_t>> mEntfernt;
  int mInitialisiert = 0;
  int mGeschlossen = 0;
  DPNHANDLE mSuchen = 0;
  void * mSuchKontext = nullptr; // the user context of the last search
  DPN_SP_CAPS mCaps;
};

// A connection with two arguments that calls a function.
template <class A, class B>
class CNetzTestVerbindung2 : public CEreignisVerbindung2<A, B>
{
public:
  explicit CNetzTestVerbindung2(std::function<void(A, B)> funktion) : mFunktion(std::move(funktion)) {}
  void aufrufen(A a, B b) override { mFunktion(a, b); }

private:
  std::function<void(A, B)> mFunktion;
};
