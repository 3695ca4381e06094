/*
 * Builds received messages from prototypes: the constructor taking an id enters the object in one
 * shared table, and newNachricht() looks the id up, clones the entry and lets the clone read the
 * raw data. Player queries are passed on to the session object or the broker.
 */
#include "network/ANetzwerkNachricht.h"

#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/ADirectPlayKlient.h"
#include "network/IDirectPlayAbstraktion.h"

#include <memory>

const INetzwerkNachricht * ANetzwerkNachricht::CRegistrierung::finde(std::uint32_t id) const
{
  auto gefunden = mPrototypen.find(id);
  return gefunden == mPrototypen.end() ? nullptr : gefunden->second;
}

ANetzwerkNachricht::ANetzwerkNachricht(std::uint32_t id) { getRegistrierung().registriere(id, this); }

ANetzwerkNachricht::CRegistrierung & ANetzwerkNachricht::getRegistrierung()
{
  // Built on first use, so prototypes constructed during static initialisation in other source
  // files find the table ready.
  static CRegistrierung registrierung;
  return registrierung;
}

void ANetzwerkNachricht::setBufferDesc(std::uint32_t groesse, unsigned char * daten)
{
  mBufferDesc.dwBufferSize = groesse;
  mBufferDesc.pBufferData = daten;
}

INetzwerkNachricht * ANetzwerkNachricht::newNachricht(void *, std::uint32_t id, void * nachricht)
{
  const INetzwerkNachricht * prototyp = getRegistrierung().finde(id);
  if (prototyp == nullptr || nachricht == nullptr)
    return nullptr;
  std::unique_ptr<INetzwerkNachricht> neu(prototyp->clone());
  neu->serialisiereVon(nachricht);
  // The unique_ptr deletes a refused clone on this return; only release() hands ownership to the
  // caller.
  if (auto * basis = dynamic_cast<ANetzwerkNachricht *>(neu.get()); basis != nullptr && !basis->istGueltig())
    return nullptr;
  return neu.release();
}

std::int32_t ANetzwerkNachricht::getPeerInfo(std::uint32_t dpnid, DPN_PLAYER_INFO * info, DWORD * groesse)
{
  if (!ADirectPlayKlient::existiertDP())
    return DPNERR_UNINITIALIZED;
  return ADirectPlayKlient::getDP().getPeerInfo(dpnid, info, groesse);
}

const std::uint32_t & ANetzwerkNachricht::getLocalPlayerDPNID() { return ABefehlsVermittlerNetzwerk::getLocalPlayerDPNID(); }
