/*
 * Keeps the session's notice that a participant's information changed. Carrying it out does
 * nothing and returns 0; the structure can be read through getNachricht.
 */
#pragma once

#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"

class CDPBuffer;

// A participant changed its information. Only recorded; its pointers are never read.
class ZELTRUP_API CNetzwerkNachrichtPeerInfo : public ANetzwerkNachricht
{
public:
  CNetzwerkNachrichtPeerInfo() = default;
  explicit CNetzwerkNachrichtPeerInfo(std::uint32_t id) : ANetzwerkNachricht(id) {}

  // Only the structure itself is copied, not the data its pointers refer to.
  void serialisiereVon(void * nachricht) override { mNachricht = *static_cast<const DPNMSG_PEER_INFO *>(nachricht); }
  // The new message starts without this one's content and is filled by serialisiereVon.
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtPeerInfo(); }
  std::int32_t fuehreAus() override { return 0; }
  std::uint32_t getMsgTypeID() const override { return mMessageTypeID; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  const DPNMSG_PEER_INFO & getNachricht() const { return mNachricht; }

  static const std::uint32_t mMessageTypeID = DPN_MSGID_PEER_INFO;
  static const CNetzwerkNachrichtPeerInfo mRegistriereDies;

private:
  DPNMSG_PEER_INFO mNachricht;
};
