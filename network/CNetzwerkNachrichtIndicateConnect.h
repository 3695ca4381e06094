/*
 * Records a request to join that the session reported. serialisiereVon takes over the structure,
 * and fuehreAus has no work left, so it returns 0.
 */
#pragma once

#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"

class CDPBuffer;

// A participant asks to join; the handler has decided already. Only recorded; its pointers are never read.
class ZELTRUP_API CNetzwerkNachrichtIndicateConnect : public ANetzwerkNachricht
{
public:
  CNetzwerkNachrichtIndicateConnect() = default;
  explicit CNetzwerkNachrichtIndicateConnect(std::uint32_t id) : ANetzwerkNachricht(id) {}

  // A shallow copy: the pointers inside still refer to memory that belongs to whoever delivered
  // the message.
  void serialisiereVon(void * nachricht) override { mNachricht = *static_cast<const DPNMSG_INDICATE_CONNECT *>(nachricht); }
  // Gives an empty message, not a copy of this one; serialisiereVon has to fill it.
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtIndicateConnect(); }
  std::int32_t fuehreAus() override { return 0; }
  std::uint32_t getMsgTypeID() const override { return mMessageTypeID; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  const DPNMSG_INDICATE_CONNECT & getNachricht() const { return mNachricht; }

  static const std::uint32_t mMessageTypeID = DPN_MSGID_INDICATE_CONNECT;
  static const CNetzwerkNachrichtIndicateConnect mRegistriereDies;

private:
  DPNMSG_INDICATE_CONNECT mNachricht;
};
