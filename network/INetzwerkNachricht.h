#pragma once

#include "network/ZeltrupAPI.h"
#include "platform/dplay/DPlayTypen.h"

#include <cstdint>

// One message of the peer session as an object: filled on the session's worker thread from the
// structure of its id, executed later on the main thread. Owned by whoever holds it.
class ZELTRUP_API INetzwerkNachricht
{
public:
  virtual ~INetzwerkNachricht() = default;

  // Takes everything it needs out of the structure: the structure and its buffers are gone
  // once the handler returns.
  virtual void serialisiereVon(void * nachricht) = 0;
  virtual const DPN_BUFFER_DESC & getBufferDesc() const = 0;
  // A new default object of the same class; the caller owns it.
  virtual INetzwerkNachricht * clone() const = 0;
  virtual std::int32_t fuehreAus() = 0;
  virtual std::uint32_t getMsgTypeID() const = 0;
  virtual std::uint32_t getEmpfaenger() const = 0;
};
