/*
 * Takes over one host's answer to a search and, when executed, passes it on as a CEnumHost.
 * Execution may come later than receipt, so serialisiereVon secures what the answer points to and
 * the destructor gives it back.
 */
#include "network/CNetzwerkNachrichtEnumHostsResponse.h"

#include "network/CApplicationDescription.h"
#include "network/CEnumHost.h"
#include "network/CSLNetzwerk.h"
#include "platform/dplay/IDirectPlay8Address.h"

const CNetzwerkNachrichtEnumHostsResponse CNetzwerkNachrichtEnumHostsResponse::mRegistriereDies(DPN_MSGID_ENUM_HOSTS_RESPONSE);

CNetzwerkNachrichtEnumHostsResponse::CNetzwerkNachrichtEnumHostsResponse() = default;

CNetzwerkNachrichtEnumHostsResponse::CNetzwerkNachrichtEnumHostsResponse(std::uint32_t id) : ANetzwerkNachricht(id) {}

// Balances the AddRef calls of serialisiereVon; the device address is optional there, hence its
// own null check.
CNetzwerkNachrichtEnumHostsResponse::~CNetzwerkNachrichtEnumHostsResponse()
{
  if (mNachricht.pAddressSender != nullptr)
    mNachricht.pAddressSender->Release();
  if (mNachricht.pAddressDevice != nullptr)
    mNachricht.pAddressDevice->Release();
}

// To be called once per object, since the assignment does not release addresses held before.
void CNetzwerkNachrichtEnumHostsResponse::serialisiereVon(void * nachricht)
{
  const auto & antwort = *static_cast<const DPNMSG_ENUM_HOSTS_RESPONSE *>(nachricht);
  if (antwort.pAddressSender == nullptr)
  {
    setUngueltig();
    return;
  }
  mNachricht = antwort;
  mNachricht.pAddressSender->AddRef();
  if (mNachricht.pAddressDevice != nullptr)
    mNachricht.pAddressDevice->AddRef();
  if (antwort.pApplicationDescription != nullptr)
  {
    mpBeschreibung = std::make_unique<CApplicationDescription>(*antwort.pApplicationDescription);
    // Points the kept message at the own copy, so that it no longer depends on the sender's
    // description.
    mNachricht.pApplicationDescription = &mpBeschreibung->getBeschreibung();
  }
  // The response data is not copied, so its pointer is dropped rather than left to outlive the
  // data.
  mNachricht.pvResponseData = nullptr;
  mNachricht.dwResponseDataSize = 0;
}

std::int32_t CNetzwerkNachrichtEnumHostsResponse::fuehreAus()
{
  if (mNachricht.pAddressSender == nullptr)
    return 0;
  // An answer still queued when its search was cancelled or replaced (the player refreshed the
  // list, left it, or the network ended) names a host that may be long gone.
  if (!CSLNetzwerk::istVonLaufenderSuche(mNachricht.pvUserContext))
    return 0;
  const CEnumHost host(mNachricht);
  CSLNetzwerk::fuegeZuHost(host);
  return 0;
}
