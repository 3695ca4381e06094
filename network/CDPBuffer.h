#pragma once

#include "network/ZeltrupAPI.h"
#include "platform/dplay/DPlayTypen.h"

#include <cstddef>
#include <sstream>
#include <string>

class ISimulationsBefehl;

// The text stream in which a game message's payload is written or read; any bytes, no terminator.
class ZELTRUP_API CDPBuffer : public std::stringstream
{
public:
  CDPBuffer();
  // The command's text form.
  explicit CDPBuffer(ISimulationsBefehl & befehl);
  // Exactly the descriptor's bytes; none for a null descriptor or data pointer.
  explicit CDPBuffer(const BUFFERDESC * beschreibung);
  CDPBuffer(const CDPBuffer & anderer);
  CDPBuffer & operator=(const CDPBuffer &) = delete;
  ~CDPBuffer() override = default;

  std::size_t size() const;
  // Size and address of the content; valid while the buffer is neither changed nor destroyed.
  DPN_BUFFER_DESC getBufferDesc();
  bool operator==(const CDPBuffer & anderer) const;

private:
  std::string mInhalt; // the content getBufferDesc points to
};
