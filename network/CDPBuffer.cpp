/*
 * Holds a message's payload as raw bytes in a string stream and lends it out as a size and a
 * pointer.
 */
#include "network/CDPBuffer.h"

#include "simulation/core/ISimulationsBefehl.h"

#include <locale>

CDPBuffer::CDPBuffer() : std::stringstream(std::ios::in | std::ios::out | std::ios::binary)
{
  // The classic locale keeps numbers alike on every machine; another one could write 1000 as
  // 1.000, which the receiver would misread.
  imbue(std::locale::classic());
}

CDPBuffer::CDPBuffer(ISimulationsBefehl & befehl) : CDPBuffer() { befehl.serialisiereBefehlNach(*this); }

CDPBuffer::CDPBuffer(const BUFFERDESC * beschreibung) : CDPBuffer()
{
  if (beschreibung != nullptr && beschreibung->pBufferData != nullptr)
    str(std::string(reinterpret_cast<const char *>(beschreibung->pBufferData), beschreibung->dwBufferSize));
}

// Copies the bytes only: reading starts again at the first one, wherever the source stood.
CDPBuffer::CDPBuffer(const CDPBuffer & anderer) : CDPBuffer() { str(anderer.str()); }

std::size_t CDPBuffer::size() const { return str().size(); }

DPN_BUFFER_DESC CDPBuffer::getBufferDesc()
{
  // str() returns a temporary, so the bytes are kept in the member for the descriptor to point to;
  // a second call replaces them.
  mInhalt = str();
  DPN_BUFFER_DESC beschreibung;
  beschreibung.dwBufferSize = static_cast<DWORD>(mInhalt.size());
  beschreibung.pBufferData = reinterpret_cast<unsigned char *>(mInhalt.data());
  return beschreibung;
}

bool CDPBuffer::operator==(const CDPBuffer & anderer) const { return str() == anderer.str(); }
