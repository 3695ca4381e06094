/*
 * Keeps a copy of the result of a connection attempt, which getNachricht() hands out; executing
 * the message has no effect on the session or the game.
 */
#pragma once

#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"

class CDPBuffer;

// The connection to a host is made or failed. Only recorded; its pointers are never read.
class ZELTRUP_API CNetzwerkNachrichtConnectComplete : public ANetzwerkNachricht
{
public:
  CNetzwerkNachrichtConnectComplete() = default;
  explicit CNetzwerkNachrichtConnectComplete(std::uint32_t id) : ANetzwerkNachricht(id) {}

  // Only the structure itself is copied, so what its pointers refer to stays the sender's. A null
  // nachricht is not caught here.
  void serialisiereVon(void * nachricht) override { mNachricht = *static_cast<const DPNMSG_CONNECT_COMPLETE *>(nachricht); }
  // Yields an empty message of the same type, not a duplicate of the recorded result.
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtConnectComplete(); }
  std::int32_t fuehreAus() override { return 0; }
  std::uint32_t getMsgTypeID() const override { return DPN_MSGID_CONNECT_COMPLETE; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  const DPNMSG_CONNECT_COMPLETE & getNachricht() const { return mNachricht; }

  static const CNetzwerkNachrichtConnectComplete mRegistriereDies;

private:
  DPNMSG_CONNECT_COMPLETE mNachricht;
};
