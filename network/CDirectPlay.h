/*
 * Implements the abstract session interface on top of one peer session object. Calls are passed on
 * to that object, while the player information lives here in mSpieler and is announced through two
 * static events. The session pointer and the provider are static too, so they are shared by
 * whatever instances exist, whereas the addresses, provider caps and player map belong to the
 * instance.
 */
#pragma once

#include "foundation/CEreignis1.h"
#include "network/ADirectPlay.h"
#include "network/CPlayerInfoMap.h"
#include "network/ZeltrupAPI.h"

#include <cstdint>
#include <memory>
#include <string>

class CDPAddress;
class IDirectPlay8Peer;

// The program's one session object on the peer session: TCP/IP provider, local port, connect
// time-out and retries, the message handler, hosting, joining, sending, searching, and the
// information of every player of the session with the player-joined and player-left events.
class ZELTRUP_API CDirectPlay : public ADirectPlay
{
public:
  // Creates and initialises the session object at once; port becomes the port of the device
  // address.
  CDirectPlay(const GUID & anwendung, std::uint32_t port);
  // Not copyable: the instance deletes its player information and releases the shared session
  // object when destroyed.
  CDirectPlay(const CDirectPlay &) = delete;
  CDirectPlay & operator=(const CDirectPlay &) = delete;
  ~CDirectPlay() override;

  HRESULT CancelAsyncOperation(DPNHANDLE handle) override;
  void setConnectRetries(std::uint32_t anzahl) override;
  void setConnectTimeout(std::uint32_t millisekunden) override;
  // Registers the message handler; the constructor has already done so by way of initDirectPlay.
  HRESULT initialize() override;
  // Also forgets every player of the session: their information is destroyed.
  HRESULT close() override;
  HRESULT terminateSession() override;
  // The reason is handed to the session as the data of the removal.
  HRESULT destroyPeer(DPNID dpnid, std::uint16_t grund) override;
  HRESULT hostGame(CPlayerInfo & spieler, CApplicationDescription & beschreibung) override;
  HRESULT setMaxPlayers(std::uint32_t anzahl) override;
  HRESULT setSpielLaeuft(bool laeuft) override;
  // The connection is passed as a plain pointer; whoever registers it should unregister it before
  // destroying it.
  void AnmeldenAnBeigetreten(TVerbindungSpieler * verbindung) override { mPlayerBeigetreten().anmelden(verbindung); }
  void AbmeldenVonBeigetreten(TVerbindungSpieler * verbindung) override { mPlayerBeigetreten().abmelden(verbindung); }
  void AnmeldenAnVerlassen(TVerbindungSpieler * verbindung) override { mPlayerVerlassen().anmelden(verbindung); }
  void AbmeldenVonVerlassen(TVerbindungSpieler * verbindung) override { mPlayerVerlassen().abmelden(verbindung); }
  // The pointer stays owned by this object and dies with the player's removal or with close.
  CPlayerInfo * getPlayerInfo(DPNID dpnid) override { return mSpieler.getPlayerInfo(dpnid); }
  HRESULT SendTo(DPNID dpnid, const DPN_BUFFER_DESC * puffer, DWORD zeitLimit, void * kontext, DPNHANDLE * handle,
                 DWORD flags) override;
  HRESULT getPeerInfo(DPNID dpnid, DPN_PLAYER_INFO * info, DWORD * groesse) override;
  const DPN_SP_CAPS & GetSPCaps() override;
  // Fires the player-left event, then destroys the information; an unknown player is ignored.
  void entfernePlayer(DPNID dpnid) override;
  // Returns the existing information, without a second event, if the player is already known.
  CPlayerInfo * fuegePlayerHinzu(DPNID dpnid) override;
  HRESULT getPlayerContext(DPNID dpnid, void ** const & kontext) override;
  HRESULT EnumHosts(DPN_APPLICATION_DESC * beschreibung, void * daten, DWORD datenGroesse, DWORD anzahl,
                    DWORD intervall, DWORD zeitLimit, void * kontext, DPNHANDLE * handle, DWORD flags) override;
  HRESULT EnumServiceProviders(DPN_SERVICE_PROVIDER_INFO * puffer, DWORD * groesse, DWORD * anzahl) override;
  GUID getProviderGUID() override { return mProviderGUID; }
  HRESULT joinGame(const DPN_APPLICATION_DESC * beschreibung, CPlayerInfo * spieler, IDirectPlay8Address * host) override;
  HRESULT setPeerInfo(const DPN_PLAYER_INFO * info, void * kontext, DPNHANDLE * handle, DWORD flags) override;
  int getAnzahlPlayerInfos() override { return mSpieler.getAnzahl(); }

  // Null before the first session object is created and after it is released; no reference is
  // added for the caller.
  static IDirectPlay8Peer * getDP() { return mpDP; }
  // A borrowed pointer, valid as long as this object lives; a caller who keeps it longer needs a
  // reference of his own.
  IDirectPlay8Address * getDeviceAddress() const;
  IDirectPlay8Address * getHostAddress() const;
  // The port a hosted session listens on (the device port, or the one chosen for port 0).
  std::uint16_t getLokalerPort() const;

  static CEreignis1<CPlayerInfo *> & mPlayerBeigetreten();
  static CEreignis1<CPlayerInfo *> & mPlayerVerlassen();

  static constexpr const char * mPreferredProviderName = "DirectPlay8-TCP/IP-Dienstanbieter";

private:
  HRESULT initDirectPlay();
  HRESULT CreateDirectPlayPeer();
  // Closes and releases the session object and nulls the pointer, so calling it again does no
  // harm.
  void releaseDP();
  void vergissAlleSpieler();

  static IDirectPlay8Peer * mpDP;
  static GUID mProviderGUID;

  std::unique_ptr<CDPAddress> mpGeraeteAdresse;
  std::unique_ptr<CDPAddress> mpHostAdresse;
  // Refilled by each GetSPCaps call, which returns a reference to it, so an earlier result changes
  // with the next call.
  DPN_SP_CAPS mSPCaps;
  CPlayerInfoMap mSpieler;
};
