/*
 * Carries one simulation command through the session as text. A message for sending turns its
 * command into the payload as soon as it is constructed. A received one works in two steps:
 * serialisiereVon copies the bytes out of the session's structure, and fuehreAus later passes that
 * text and the sender's id to the network broker.
 */
#include "network/CNetzwerkNachrichtMsgIDReceive.h"

#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/ADirectPlayKlient.h"
#include "network/CSLNetzwerk.h"
#include "network/IDirectPlayAbstraktion.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/ISimulationsBefehl.h"

#include <string>

const CNetzwerkNachrichtMsgIDReceive CNetzwerkNachrichtMsgIDReceive::mRegistriereDies(DPN_MSGID_RECEIVE);

CNetzwerkNachrichtMsgIDReceive::CNetzwerkNachrichtMsgIDReceive() = default;

CNetzwerkNachrichtMsgIDReceive::CNetzwerkNachrichtMsgIDReceive(std::uint32_t id) : ANetzwerkNachricht(id) {}

CNetzwerkNachrichtMsgIDReceive::CNetzwerkNachrichtMsgIDReceive(ISimulationsBefehl & befehl) : mpBefehl(&befehl)
{
  mNachricht.dwSize = sizeof(DPNMSG_RECEIVE);
  mNachricht.dpnidSender = ABefehlsVermittlerNetzwerk::getLocalPlayerDPNID();
  befehl.serialisiereBefehlNach(mPuffer);
  mText = mPuffer.str();
  // The payload points into mText, so mText must be filled first and must not change while the
  // payload is in use.
  mNachricht.pReceiveData = reinterpret_cast<unsigned char *>(mText.data());
  mNachricht.dwReceiveDataSize = static_cast<DWORD>(mText.size());
  setBufferDesc(mNachricht.dwReceiveDataSize, mNachricht.pReceiveData);
}

CNetzwerkNachrichtMsgIDReceive::~CNetzwerkNachrichtMsgIDReceive() = default;

void CNetzwerkNachrichtMsgIDReceive::serialisiereVon(void * nachricht)
{
  mNachricht = *static_cast<const DPNMSG_RECEIVE *>(nachricht);
  const unsigned char * daten = mNachricht.pReceiveData;
  // The bytes are not this message's own. The pointer is dropped so that later readers depend on
  // the copy in mText.
  mNachricht.pReceiveData = nullptr;
  // The bound is inclusive: 262144 bytes pass, 262145 are refused. A null pointer passes only with
  // size 0.
  if (mNachricht.dwReceiveDataSize > mcMaxNachrichtenGroesse || (daten == nullptr && mNachricht.dwReceiveDataSize > 0))
  {
    CLog::warnung("Netzwerk: Nachricht von Spieler " + std::to_string(mNachricht.dpnidSender) + " mit "
                  + std::to_string(mNachricht.dwReceiveDataSize) + " Bytes ist zu groß und wird verworfen");
    mNachricht.dwReceiveDataSize = 0;
    setUngueltig();
    return;
  }
  mText.assign(reinterpret_cast<const char *>(daten), mNachricht.dwReceiveDataSize);
}

std::int32_t CNetzwerkNachrichtMsgIDReceive::fuehreAus()
{
  const std::string absender = std::to_string(mNachricht.dpnidSender);
  // Session and sender are checked only now, since either may have gone after the message arrived.
  // A dropped command returns 0 just as a delivered one does.
  if (!CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
  {
    CLog::info("Netzwerk: Befehl von Spieler " + absender + " verworfen, es gibt keine Sitzung mehr");
    return 0;
  }
  if (!ADirectPlayKlient::existiertDP() || ADirectPlayKlient::getDP().getPlayerInfo(mNachricht.dpnidSender) == nullptr)
  {
    CLog::warnung("Netzwerk: Befehl von " + absender + ", der kein Spieler der Sitzung ist, verworfen");
    return 0;
  }
  CSLNetzwerk::getBefehlsVermittlerNetzwerk().behandleEmpfangVon(mNachricht.dpnidSender, mText, mpEmpfangen);
  return 0;
}
