#pragma once

#include "platform/dplay/DPlayTypen.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CDPlaySitzung;

// A peer session on ENet. The host holds one ENet connection to every other participant and
// passes their messages on (a star), so every participant reaches every other; everything travels
// reliable and in order on one channel. Hosts answer enumeration queries on their own UDP socket.
//
// Initialize starts a worker thread that services ENet and calls the message handler; Close stops
// it. Every message from a participant is checked for its kind, its length and its sender before
// it reaches the handler; what fails is logged and dropped.
class IDirectPlay8Peer
{
public:
  IDirectPlay8Peer(const IDirectPlay8Peer &) = delete;
  IDirectPlay8Peer & operator=(const IDirectPlay8Peer &) = delete;

  std::uint32_t AddRef();
  std::uint32_t Release();

  HRESULT Initialize(void * pvUserContext, PFNDPNMESSAGEHANDLER handler, DWORD dwFlags);
  HRESULT Close(DWORD dwFlags);
  HRESULT Host(const DPN_APPLICATION_DESC * pdnAppDesc, IDirectPlay8Address ** prgpDeviceInfo, DWORD cDeviceInfo,
               const void * pdnSecurity, const void * pdnCredentials, void * pvPlayerContext, DWORD dwFlags);
  HRESULT Connect(const DPN_APPLICATION_DESC * pdnAppDesc, IDirectPlay8Address * pHostAddr,
                  IDirectPlay8Address * pDeviceInfo, const void * pdnSecurity, const void * pdnCredentials,
                  const void * pvUserConnectData, DWORD dwUserConnectDataSize, void * pvPlayerContext,
                  void * pvAsyncContext, DPNHANDLE * phAsyncHandle, DWORD dwFlags);
  HRESULT SendTo(DPNID dpnid, const DPN_BUFFER_DESC * prgBufferDesc, DWORD cBufferDesc, DWORD dwTimeOut,
                 void * pvAsyncContext, DPNHANDLE * phAsyncHandle, DWORD dwFlags);
  HRESULT EnumHosts(DPN_APPLICATION_DESC * pApplicationDesc, IDirectPlay8Address * pAddrHost,
                    IDirectPlay8Address * pDeviceInfo, void * pUserEnumData, DWORD dwUserEnumDataSize,
                    DWORD dwEnumCount, DWORD dwRetryInterval, DWORD dwTimeOut, void * pvUserContext,
                    DPNHANDLE * pAsyncHandle, DWORD dwFlags);
  HRESULT CancelAsyncOperation(DPNHANDLE hAsyncHandle, DWORD dwFlags);
  HRESULT GetPeerInfo(DPNID dpnid, DPN_PLAYER_INFO * pdpnPlayerInfo, DWORD * pdwSize, DWORD dwFlags);
  HRESULT SetPeerInfo(const DPN_PLAYER_INFO * pdpnPlayerInfo, void * pvAsyncContext, DPNHANDLE * phAsyncHandle,
                      DWORD dwFlags);
  HRESULT TerminateSession(void * pvTerminateData, DWORD dwTerminateDataSize, DWORD dwFlags);
  // Host only: from now on the session admits, and its answers to searches name, the description's
  // maximum of players; the rest of the description stays as hosted.
  HRESULT SetApplicationDesc(const DPN_APPLICATION_DESC * pad, DWORD dwFlags);
  // Host only: takes a participant out of the session. The others hear him destroyed by the host;
  // he himself hears the session terminated by the host, with the data (at most 2 bytes, read as a
  // number) as the terminate data, as soon as he runs again, also after a long stall.
  HRESULT DestroyPeer(DPNID dpnidClient, const void * pvDestroyData, DWORD dwDestroyDataSize, DWORD dwFlags);
  HRESULT GetCaps(DPN_CAPS * pdpCaps, DWORD dwFlags);
  HRESULT SetCaps(const DPN_CAPS * pdpCaps, DWORD dwFlags);
  HRESULT GetSPCaps(const GUID * pguidSP, DPN_SP_CAPS * pdpspCaps, DWORD dwFlags);
  HRESULT GetPlayerContext(DPNID dpnid, void ** ppvPlayerContext, DWORD dwFlags);
  HRESULT EnumServiceProviders(const GUID * pguidServiceProvider, const GUID * pguidApplication,
                               DPN_SERVICE_PROVIDER_INFO * pSPInfoBuffer, DWORD * pcbEnumData,
                               DWORD * pcReturned, DWORD dwFlags);

  // The UDP port the hosted session listens on; 0 while not hosting.
  std::uint16_t getLokalerPort() const;
  // Host only: whether the game runs, so that the participants' connections are held for the long
  // deadline instead of the lobby's short one. Every hosted session begins in its lobby.
  HRESULT setSpielLaeuft(bool laeuft);
  // Host only: milliseconds since the participant's connection last acknowledged anything the host
  // sent, as the deadlines above measure it; 0 for the host itself or an id that is no participant.
  std::uint32_t getStilleMs(DPNID dpnid) const;

private:
  friend IDirectPlay8Peer * erzeugeDirectPlay8Peer();
  IDirectPlay8Peer();
  ~IDirectPlay8Peer();

  std::atomic<std::uint32_t> mReferenzen{1};
  std::unique_ptr<CDPlaySitzung> mpSitzung;
};

// Stands in for creating the peer object through COM: one reference, not initialised.
IDirectPlay8Peer * erzeugeDirectPlay8Peer();

// Where the stand-in looks for sessions and which interface it binds: process-wide, read when a
// session is hosted or a search starts. The game keeps the defaults; tests keep to the loopback.
struct DirectPlay8Einstellungen
{
  // Port every host is asked on when the host address of a search names none (the game's port).
  std::uint16_t suchPort = 10270;
  // Where a search is sent when its host address names no host.
  std::vector<std::string> suchZiele = {"255.255.255.255", "127.0.0.1"};
  // Interface hosts and clients bind to; empty for all.
  std::string bindeAdresse;
  // No message of a participant may be longer; longer ones are refused when sent and dropped
  // when received.
  std::uint32_t maxNachrichtenGroesse = 256 * 1024;
  // Search defaults for a count, interval or time-out of 0.
  std::uint32_t suchAnzahl = 5;
  std::uint32_t suchIntervallMs = 250;
  std::uint32_t suchWartezeitMs = 1000;
  // A connection to a host that has not greeted within this time is dropped: a real client greets
  // as soon as it is connected, and a silent connection would hold a slot of the session forever.
  std::uint32_t halloFristMs = 5000;
  // Connections one address may hold, players and connections that have not greeted yet alike. A
  // new one beyond this drops the oldest of that address that has not greeted, so silent connections
  // cannot fill the host's slots and a real player from that address still gets in; when all of
  // them are players, the new one is refused.
  std::size_t maxVerbindungenJeAdresse = 4;
  // While the game runs, a participant whose connection confirms nothing for this long is taken for
  // lost. Longer than the game's own wait for a participant who stalls, so that the game, not the
  // connection, decides when he is dropped and tells everybody why.
  std::uint32_t verbindungsFristMs = 180000;
  // Before the host says the game runs (setSpielLaeuft), the host's own check takes a player whose
  // connection confirmed nothing for this long for gone: in the lobby a participant who vanished
  // would otherwise hold his seat for the whole connection deadline. A running program confirms
  // within a second, whatever its game does (a worker thread services the connection).
  std::uint32_t lobbyFristMs = 6000;
};

DirectPlay8Einstellungen & directPlay8Einstellungen();
void setzeDirectPlay8EinstellungenZurueck();

// Bounds of what a participant may announce about itself and its session.
constexpr std::size_t mcDPlayMaxNamensLaenge = 64;
constexpr std::size_t mcDPlayMaxReserviert = 1024;
