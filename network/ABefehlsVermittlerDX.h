#pragma once

#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/ZeltrupAPI.h"

class CKritischerAbschnitt;

// Holds the session's message handler; no broker of this class is made.
class ZELTRUP_API ABefehlsVermittlerDX : public ABefehlsVermittlerNetzwerk
{
public:
  // Runs on the session's worker thread: builds the message object and queues it, nothing more.
  // Answers 0 for every message, except a connection while no broker admits participants.
  static HRESULT DXMsgHandler(void * kontext, DWORD id, void * nachricht);

protected:
  ABefehlsVermittlerDX() = default;

private:
  static CKritischerAbschnitt & kaMsgHandler();
};
