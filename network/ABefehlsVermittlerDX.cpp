#include "network/ABefehlsVermittlerDX.h"

#include "foundation/CKritischerAbschnitt.h"
#include "foundation/CLog.h"
#include "network/ANetzwerkNachricht.h"
#include "network/CSLNetzwerk.h"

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
    CLog::warnung("Netzwerk: Verbindung abgelehnt, die Sitzung nimmt niemanden mehr auf");
    return DPNERR_HOSTREJECTEDCONNECTION;
  }
  if (id == DPN_MSGID_INDICATE_CONNECT && CSLNetzwerk::istOhneFreienSitz())
  {
    CLog::warnung("Netzwerk: Verbindung abgelehnt, kein Sitz ist mehr frei");
    return DPNERR_SESSIONFULL;
  }
  kaMsgHandler().betrete();
  INetzwerkNachricht * neu = ANetzwerkNachricht::newNachricht(kontext, id, nachricht);
  pushNachricht(neu);
  kaMsgHandler().verlasse();
  return S_OK;
}
