/*
 * Keeps a copy of an incoming search request for getNachricht(); fuehreAus() returns 0 without
 * sending an answer or touching the request.
 */
#pragma once

#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"

class CDPBuffer;

// Someone searches for sessions; the session answers by itself. Only recorded; its pointers are never read.
class ZELTRUP_API CNetzwerkNachrichtEnumHostsQuery : public ANetzwerkNachricht
{
public:
  CNetzwerkNachrichtEnumHostsQuery() = default;
  explicit CNetzwerkNachrichtEnumHostsQuery(std::uint32_t id) : ANetzwerkNachricht(id) {}

  // Relies on the caller to match the type: the void pointer is taken as a DPNMSG_ENUM_HOSTS_QUERY
  // without a check. Data behind its pointers is not copied.
  void serialisiereVon(void * nachricht) override { mNachricht = *static_cast<const DPNMSG_ENUM_HOSTS_QUERY *>(nachricht); }
  // Built by the default constructor, so nothing of the recorded request passes to the clone.
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtEnumHostsQuery(); }
  std::int32_t fuehreAus() override { return 0; }
  std::uint32_t getMsgTypeID() const override { return mMessageTypeID; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  const DPNMSG_ENUM_HOSTS_QUERY & getNachricht() const { return mNachricht; }

  static const std::uint32_t mMessageTypeID = DPN_MSGID_ENUM_HOSTS_QUERY;
  static const CNetzwerkNachrichtEnumHostsQuery mRegistriereDies;

private:
  DPNMSG_ENUM_HOSTS_QUERY mNachricht;
};
