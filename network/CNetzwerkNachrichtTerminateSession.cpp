#include "network/CNetzwerkNachrichtTerminateSession.h"

#include "foundation/CLog.h"
#include "network/CSLNetzwerk.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ISimulationIntern.h"

const CNetzwerkNachrichtTerminateSession CNetzwerkNachrichtTerminateSession::mRegistriereDies(DPN_MSGID_TERMINATE_SESSION);

CEreignis0 & CNetzwerkNachrichtTerminateSession::sitzungBeendet()
{
  static CEreignis0 ereignis;
  return ereignis;
}

std::int32_t CNetzwerkNachrichtTerminateSession::fuehreAus()
{
  CLog::warnung("Netzwerk: die Sitzung wurde beendet");
  if (ASimulationsKlientIntern::existiertSimulation())
  {
    // Ending the network puts back the broker that was installed before the session: the local one.
    CSLNetzwerk::beenden();
    if (ASimulationsKlientIntern::getSimulation().istPausiert())
      ASimulationsKlientIntern::getSimulation().pausiere(false);
  }
  sitzungBeendet().feuern();
  return 0;
}
