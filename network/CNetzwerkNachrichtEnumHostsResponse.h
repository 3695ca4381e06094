#pragma once

#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"

#include <memory>

class CApplicationDescription;
class CDPBuffer;

// A session answered a search. The answer keeps its own copy of the session's description and a
// reference on each of its two addresses, so nothing of the handler's call is read later.
class ZELTRUP_API CNetzwerkNachrichtEnumHostsResponse : public ANetzwerkNachricht
{
public:
  CNetzwerkNachrichtEnumHostsResponse();
  explicit CNetzwerkNachrichtEnumHostsResponse(std::uint32_t id);
  ~CNetzwerkNachrichtEnumHostsResponse() override;

  void serialisiereVon(void * nachricht) override;
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtEnumHostsResponse(); }
  // Enters the found session in the facade's list, if the search that found it still runs.
  std::int32_t fuehreAus() override;
  std::uint32_t getMsgTypeID() const override { return mMessageTypeID; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  const DPNMSG_ENUM_HOSTS_RESPONSE & getNachricht() const { return mNachricht; }

  static const std::uint32_t mMessageTypeID = DPN_MSGID_ENUM_HOSTS_RESPONSE;
  static const CNetzwerkNachrichtEnumHostsResponse mRegistriereDies;

private:
  DPNMSG_ENUM_HOSTS_RESPONSE mNachricht;
  std::unique_ptr<CApplicationDescription> mpBeschreibung;
};
