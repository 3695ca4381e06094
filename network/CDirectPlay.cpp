/*
 * Wraps the peer session object and keeps the information of the session's players beside it. The
 * constructor creates the session object, registers the broker's message handler with it and
 * prepares the device and host addresses. Hosting and joining both set the local player's
 * information first and open the session after that. Players enter through fuegePlayerHinzu and
 * leave through entfernePlayer, each firing its event, or are dropped without one when the session
 * closes. The session pointer is static and is checked for null before each use, so calls without
 * a session object do nothing or report DPNERR_UNINITIALIZED.
 */
#include "network/CDirectPlay.h"

#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerDX.h"
#include "network/CApplicationDescription.h"
#include "network/CDPAddress.h"
#include "network/CPlayerInfo.h"
#include "platform/dplay/IDirectPlay8Peer.h"

IDirectPlay8Peer * CDirectPlay::mpDP = nullptr;
GUID CDirectPlay::mProviderGUID;

// The event is created on first use and belongs to no session object, so listeners can register
// before one exists and stay registered after it is gone.
CEreignis1<CPlayerInfo *> & CDirectPlay::mPlayerBeigetreten()
{
  static CEreignis1<CPlayerInfo *> ereignis;
  return ereignis;
}

CEreignis1<CPlayerInfo *> & CDirectPlay::mPlayerVerlassen()
{
  static CEreignis1<CPlayerInfo *> ereignis;
  return ereignis;
}

// The application GUID is not used. A failed set-up is only logged: the object still comes into
// being, and later calls report their own errors.
CDirectPlay::CDirectPlay(const GUID &, std::uint32_t port)
{
  if (initDirectPlay() < 0)
    CLog::fehler("Netzwerk: die Sitzung lässt sich nicht einrichten");
  // Set before the addresses are made, because their constructor may ask the current session
  // object for its provider.
  mProviderGUID = CLSID_DP8SP_TCPIP;
  mpGeraeteAdresse = std::make_unique<CDPAddress>();
  mpGeraeteAdresse->setPort(port);
  mpHostAdresse = std::make_unique<CDPAddress>();
  // These two write to the session object's caps and so have to follow initDirectPlay; with a null
  // pointer they would do nothing.
  setConnectRetries(3);
  setConnectTimeout(2000);
  mSPCaps.dwSize = sizeof(DPN_SP_CAPS);
}

CDirectPlay::~CDirectPlay()
{
  close();
  releaseDP();
  mpGeraeteAdresse.reset();
  mpHostAdresse.reset();
  vergissAlleSpieler();
}

HRESULT CDirectPlay::initDirectPlay()
{
  const HRESULT erzeugt = CreateDirectPlayPeer();
  if (erzeugt < 0)
    return erzeugt;
  return initialize();
}

HRESULT CDirectPlay::CreateDirectPlayPeer()
{
  // An earlier session object is closed and released first, since the static pointer can hold just
  // one.
  releaseDP();
  mpDP = erzeugeDirectPlay8Peer();
  return mpDP != nullptr ? S_OK : DPNERR_OUTOFMEMORY;
}

void CDirectPlay::releaseDP()
{
  if (mpDP == nullptr)
    return;
  mpDP->Close(0);
  mpDP->Release();
  mpDP = nullptr;
}

// Destroys the information of every player without firing mPlayerVerlassen, unlike entfernePlayer.
void CDirectPlay::vergissAlleSpieler()
{
  // The loop runs over a copy, because removing entries from the map itself would invalidate its
  // iterators.
  const auto eintraege = mSpieler.getEintraege();
  for (const auto & [dpnid, info] : eintraege)
  {
    mSpieler.entferne(dpnid);
    delete info;
  }
}

HRESULT CDirectPlay::CancelAsyncOperation(DPNHANDLE handle)
{
  return mpDP != nullptr ? mpDP->CancelAsyncOperation(handle, 0) : DPNERR_UNINITIALIZED;
}

void CDirectPlay::setConnectRetries(std::uint32_t anzahl)
{
  if (mpDP == nullptr)
    return;
  DPN_CAPS caps;
  caps.dwSize = sizeof(DPN_CAPS);
  // The caps are written back as a whole, so they are read first; otherwise setting the retries
  // would overwrite the time-out, and the other way round.
  mpDP->GetCaps(&caps, 0);
  caps.dwConnectRetries = anzahl;
  mpDP->SetCaps(&caps, 0);
}

void CDirectPlay::setConnectTimeout(std::uint32_t millisekunden)
{
  if (mpDP == nullptr)
    return;
  DPN_CAPS caps;
  caps.dwSize = sizeof(DPN_CAPS);
  mpDP->GetCaps(&caps, 0);
  caps.dwConnectTimeout = millisekunden;
  mpDP->SetCaps(&caps, 0);
}

HRESULT CDirectPlay::initialize()
{
  return mpDP != nullptr ? mpDP->Initialize(nullptr, &ABefehlsVermittlerDX::DXMsgHandler, 0) : DPNERR_UNINITIALIZED;
}

HRESULT CDirectPlay::close()
{
  if (mpDP == nullptr)
    return DPNERR_UNINITIALIZED;
  const HRESULT ergebnis = mpDP->Close(0);
  // A later session on this object must not count the players of this one.
  vergissAlleSpieler();
  return ergebnis;
}

HRESULT CDirectPlay::setMaxPlayers(std::uint32_t anzahl)
{
  if (mpDP == nullptr)
    return DPNERR_UNINITIALIZED;
  DPN_APPLICATION_DESC beschreibung;
  beschreibung.dwSize = sizeof(beschreibung);
  beschreibung.dwMaxPlayers = anzahl;
  return mpDP->SetApplicationDesc(&beschreibung, 0);
}

HRESULT CDirectPlay::setSpielLaeuft(bool laeuft)
{
  return mpDP != nullptr ? mpDP->setSpielLaeuft(laeuft) : DPNERR_UNINITIALIZED;
}

HRESULT CDirectPlay::terminateSession()
{
  return mpDP != nullptr ? mpDP->TerminateSession(nullptr, 0, 0) : DPNERR_UNINITIALIZED;
}

HRESULT CDirectPlay::destroyPeer(DPNID dpnid, std::uint16_t grund)
{
  // The reason travels as the two raw bytes of the number; the parameter is a local copy, so its
  // address holds for the length of the call.
  return mpDP != nullptr ? mpDP->DestroyPeer(dpnid, &grund, sizeof(grund), 0) : DPNERR_UNINITIALIZED;
}

HRESULT CDirectPlay::hostGame(CPlayerInfo & spieler, CApplicationDescription & beschreibung)
{
  if (mpDP == nullptr)
    return DPNERR_UNINITIALIZED;
  // The synchronous flag makes the call return only when the information is set, so the session
  // never opens with a player whose information is still pending.
  const HRESULT info = setPeerInfo(spieler.getPlayerInfo(), nullptr, nullptr, DPNSETPEERINFO_SYNC);
  if (info < 0)
    return info;
  IDirectPlay8Address * geraet = getDeviceAddress();
  const HRESULT host = mpDP->Host(beschreibung.getDPNApplicationDesc(), &geraet, 1, nullptr, nullptr, nullptr, 0);
  // Any success code is folded into S_OK, so callers can compare with S_OK; errors pass unchanged.
  return host < 0 ? host : S_OK;
}

// Blocks until the connection stands or has failed, because Connect is called with
// DPNCONNECT_SYNC; the result is the final one and no handle is needed to follow it.
HRESULT CDirectPlay::joinGame(const DPN_APPLICATION_DESC * beschreibung, CPlayerInfo * spieler,
                              IDirectPlay8Address * host)
{
  if (mpDP == nullptr)
    return DPNERR_UNINITIALIZED;
  if (spieler == nullptr)
    return DPNERR_INVALIDPARAM;
  const HRESULT info = setPeerInfo(spieler->getPlayerInfo(), nullptr, nullptr, DPNSETPEERINFO_SYNC);
  if (info < 0)
    return info;
  return mpDP->Connect(beschreibung, host, getDeviceAddress(), nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr,
                       DPNCONNECT_SYNC);
}

HRESULT CDirectPlay::SendTo(DPNID dpnid, const DPN_BUFFER_DESC * puffer, DWORD zeitLimit, void * kontext,
                            DPNHANDLE * handle, DWORD flags)
{
  return mpDP != nullptr ? mpDP->SendTo(dpnid, puffer, 1, zeitLimit, kontext, handle, flags) : DPNERR_UNINITIALIZED;
}

HRESULT CDirectPlay::getPeerInfo(DPNID dpnid, DPN_PLAYER_INFO * info, DWORD * groesse)
{
  return mpDP != nullptr ? mpDP->GetPeerInfo(dpnid, info, groesse, 0) : DPNERR_UNINITIALIZED;
}

const DPN_SP_CAPS & CDirectPlay::GetSPCaps()
{
  // Without a session object the values last read are returned; before the first reading only the
  // size set in the constructor has been filled in here.
  if (mpDP != nullptr)
    mpDP->GetSPCaps(&mProviderGUID, &mSPCaps, 0);
  return mSPCaps;
}

CPlayerInfo * CDirectPlay::fuegePlayerHinzu(DPNID dpnid)
{
  // A second report of the same player keeps the first information; no second object is made.
  if (CPlayerInfo * bekannt = mSpieler.getPlayerInfo(dpnid))
    return bekannt;
  // The map holds the only lasting pointer to this object, which lives until entfernePlayer or
  // vergissAlleSpieler deletes it.
  auto * info = new CPlayerInfo(dpnid);
  mSpieler.fuegeHinzu(dpnid, info);
  // Fired once the entry is in the map, so a listener that looks the player up finds him.
  mPlayerBeigetreten().feuern(info);
  return info;
}

void CDirectPlay::entfernePlayer(DPNID dpnid)
{
  CPlayerInfo * info = mSpieler.getPlayerInfo(dpnid);
  // Taken out of the map before the event, so listeners already count without him: with three
  // players known, they see two.
  mSpieler.entferne(dpnid);
  if (info == nullptr)
    return;
  // The information is still alive during the event and is deleted right after it, so a listener
  // must not keep the pointer. An unknown player fires nothing.
  mPlayerVerlassen().feuern(info);
  delete info;
}

HRESULT CDirectPlay::getPlayerContext(DPNID dpnid, void ** const & kontext)
{
  return mpDP != nullptr ? mpDP->GetPlayerContext(dpnid, kontext, 0) : DPNERR_UNINITIALIZED;
}

HRESULT CDirectPlay::EnumHosts(DPN_APPLICATION_DESC * beschreibung, void * daten, DWORD datenGroesse, DWORD anzahl,
                               DWORD intervall, DWORD zeitLimit, void * kontext, DPNHANDLE * handle, DWORD flags)
{
  if (mpDP == nullptr)
    return DPNERR_UNINITIALIZED;
  // The search starts from the host address, to which the constructor gives a provider but no host
  // name.
  return mpDP->EnumHosts(beschreibung, getHostAddress(), getDeviceAddress(), daten, datenGroesse, anzahl, intervall,
                         zeitLimit, kontext, handle, flags);
}

HRESULT CDirectPlay::EnumServiceProviders(DPN_SERVICE_PROVIDER_INFO * puffer, DWORD * groesse, DWORD * anzahl)
{
  return mpDP != nullptr ? mpDP->EnumServiceProviders(nullptr, nullptr, puffer, groesse, anzahl, 0)
                         : DPNERR_UNINITIALIZED;
}

HRESULT CDirectPlay::setPeerInfo(const DPN_PLAYER_INFO * info, void * kontext, DPNHANDLE * handle, DWORD flags)
{
  return mpDP != nullptr ? mpDP->SetPeerInfo(info, kontext, handle, flags) : DPNERR_UNINITIALIZED;
}

IDirectPlay8Address * CDirectPlay::getDeviceAddress() const { return mpGeraeteAdresse->getInterface(); }

IDirectPlay8Address * CDirectPlay::getHostAddress() const { return mpHostAdresse->getInterface(); }

// 0 stands for no session object.
std::uint16_t CDirectPlay::getLokalerPort() const { return mpDP != nullptr ? mpDP->getLokalerPort() : 0; }
