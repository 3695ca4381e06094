/*
 * Keeps a copy of the notice that an asynchronous operation ended, for getNachricht() to hand out;
 * executing it changes nothing and serialising it writes nothing.
 */
#pragma once

#include "network/ANetzwerkNachricht.h"
#include "network/ZeltrupAPI.h"

class CDPBuffer;

// An asynchronous operation (a search) ended. Only recorded; its pointers are never read.
class ZELTRUP_API CNetzwerkNachrichtAsyncOpComplete : public ANetzwerkNachricht
{
public:
  CNetzwerkNachrichtAsyncOpComplete() = default;
  explicit CNetzwerkNachrichtAsyncOpComplete(std::uint32_t id) : ANetzwerkNachricht(id) {}

  // The cast is unchecked, so nachricht must point to a DPNMSG_ASYNC_OP_COMPLETE. The copy is
  // shallow: pointers in it still refer to the sender's memory.
  void serialisiereVon(void * nachricht) override { mNachricht = *static_cast<const DPNMSG_ASYNC_OP_COMPLETE *>(nachricht); }
  // The clone starts without this message's data and has to be filled by serialisiereVon.
  INetzwerkNachricht * clone() const override { return new CNetzwerkNachrichtAsyncOpComplete(); }
  std::int32_t fuehreAus() override { return 0; }
  std::uint32_t getMsgTypeID() const override { return mMessageTypeID; }
  virtual void serialisiereNach(CDPBuffer &) const {}

  const DPNMSG_ASYNC_OP_COMPLETE & getNachricht() const { return mNachricht; }

  static const std::uint32_t mMessageTypeID = DPN_MSGID_ASYNC_OP_COMPLETE;
  static const CNetzwerkNachrichtAsyncOpComplete mRegistriereDies;

private:
  DPNMSG_ASYNC_OP_COMPLETE mNachricht;
};
