#include "network/ABefehlsVermittlerDX.h"

#include "foundation/CKritischerAbschnitt.h"
#include "foundation/CLog.h"
#include "network/ANetzwerkNachricht.h"
#include "network/CSLNetzwerk.h"
#include "platform/dplay/DPlayTypen.h"
#include "platform/dplay/IDirectPlay8Address.h"

#include <string>

namespace
{
// Who asked, as " von <address>:<port>": each attempt comes from a port of its own, so that the
// log, which folds a warning repeated word for word, keeps every refused attempt.
std::string vonWem(const void * nachricht)
{
  const auto * anzeige = static_cast<const DPNMSG_INDICATE_CONNECT *>(nachricht);
  if (anzeige == nullptr || anzeige->pAddressPlayer == nullptr)
    return "";
  const std::string host = anzeige->pAddressPlayer->getSchluessel("hostname");
  const std::string port = anzeige->pAddressPlayer->getSchluessel("port");
  return host.empty() ? "" : " von " + host + (port.empty() ? "" : ":" + port);
}
} // namespace

CKritischerAbschnitt & ABefehlsVermittlerDX::kaMsgHandler()
{
  static CKritischerAbschnitt abschnitt;
  return abschnitt;
}

HRESULT ABefehlsVermittlerDX::DXMsgHandler(void * kontext, DWORD id, void * nachricht)
{
  // Participants join a session only while its lobby is open; once the game runs, nobody new
  // can take part in the lock-step.
  if (id == DPN_MSGID_INDICATE_CONNECT && !nimmtTeilnehmerAuf())
  {
    CLog::warnung("Netzwerk: Verbindung" + vonWem(nachricht) + " abgelehnt, die Sitzung nimmt niemanden mehr auf");
    return DPNERR_HOSTREJECTEDCONNECTION;
  }
  if (id == DPN_MSGID_INDICATE_CONNECT && CSLNetzwerk::istOhneFreienSitz())
  {
    CLog::warnung("Netzwerk: Verbindung" + vonWem(nachricht) + " abgelehnt, kein Sitz ist mehr frei");
    return DPNERR_SESSIONFULL;
  }
  kaMsgHandler().betrete();
  INetzwerkNachricht * neu = ANetzwerkNachricht::newNachricht(kontext, id, nachricht);
  pushNachricht(neu);
  kaMsgHandler().verlasse();
  return S_OK;
}
