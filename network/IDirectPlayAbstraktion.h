#pragma once

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/ISchnittstelle.h"
#include "network/ZeltrupAPI.h"
#include "platform/dplay/DPlayTypen.h"

#include <cstdint>

class CApplicationDescription;
class CPlayerInfo;

// What the network library asks of its session object; CDirectPlay implements it on the peer
// session, tests may put their own in its place (CSLNetzwerk::starten with an object).
class ZELTRUP_API IDirectPlayAbstraktion : public ISchnittstelle
{
public:
  using TVerbindungSpieler = CEreignisVerbindung1<CPlayerInfo *>;

  ~IDirectPlayAbstraktion() override = default;

  virtual HRESULT CancelAsyncOperation(DPNHANDLE handle) = 0;
  virtual void setConnectRetries(std::uint32_t anzahl) = 0;
  virtual void setConnectTimeout(std::uint32_t millisekunden) = 0;
  virtual HRESULT initialize() = 0;
  virtual HRESULT close() = 0;
  virtual HRESULT terminateSession() = 0;
  // Host only: takes that participant out of the session with the reason (EAbschied of the broker).
  virtual HRESULT destroyPeer(DPNID dpnid, std::uint16_t grund) = 0;
  virtual HRESULT hostGame(CPlayerInfo & spieler, CApplicationDescription & beschreibung) = 0;
  // Host only: how many participants the session admits from now on; answers to searches name it.
  virtual HRESULT setMaxPlayers(std::uint32_t anzahl) = 0;
  // Host only: the game runs, so participants are held for the connection's long deadline; in the
  // lobby one whose connection went silent frees his seat within seconds.
  virtual HRESULT setSpielLaeuft(bool laeuft) = 0;
  virtual void AnmeldenAnBeigetreten(TVerbindungSpieler * verbindung) = 0;
  virtual void AbmeldenVonBeigetreten(TVerbindungSpieler * verbindung) = 0;
  virtual void AnmeldenAnVerlassen(TVerbindungSpieler * verbindung) = 0;
  virtual void AbmeldenVonVerlassen(TVerbindungSpieler * verbindung) = 0;
  virtual CPlayerInfo * getPlayerInfo(DPNID dpnid) = 0;
  virtual HRESULT SendTo(DPNID dpnid, const DPN_BUFFER_DESC * puffer, DWORD zeitLimit, void * kontext,
                         DPNHANDLE * handle, DWORD flags) = 0;
  virtual HRESULT getPeerInfo(DPNID dpnid, DPN_PLAYER_INFO * info, DWORD * groesse) = 0;
  virtual const DPN_SP_CAPS & GetSPCaps() = 0;
  virtual DPNID getLocalPlayerDPNID() = 0;
  virtual void entfernePlayer(DPNID dpnid) = 0;
  virtual CPlayerInfo * fuegePlayerHinzu(DPNID dpnid) = 0;
  virtual HRESULT getPlayerContext(DPNID dpnid, void ** const & kontext) = 0;
  virtual HRESULT EnumHosts(DPN_APPLICATION_DESC * beschreibung, void * daten, DWORD datenGroesse, DWORD anzahl,
                            DWORD intervall, DWORD zeitLimit, void * kontext, DPNHANDLE * handle, DWORD flags) = 0;
  virtual HRESULT EnumServiceProviders(DPN_SERVICE_PROVIDER_INFO * puffer, DWORD * groesse, DWORD * anzahl) = 0;
  virtual GUID getProviderGUID() = 0;
  virtual HRESULT joinGame(const DPN_APPLICATION_DESC * beschreibung, CPlayerInfo * spieler,
                           IDirectPlay8Address * host) = 0;
  virtual HRESULT setPeerInfo(const DPN_PLAYER_INFO * info, void * kontext, DPNHANDLE * handle, DWORD flags) = 0;
  virtual int getAnzahlPlayerInfos() = 0;
};
