#include "network/CNetzwerkNachrichtTerminateSession.h"

#include "network/CSLNetzwerk.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ISimulationIntern.h"

const CNetzwerkNachrichtTerminateSession CNetzwerkNachrichtTerminateSession::mRegistriereDies(DPN_MSGID_TERMINATE_SESSION);

std::int32_t CNetzwerkNachrichtTerminateSession::fuehreAus()
{
  if (!ASimulationsKlientIntern::existiertSimulation())
    return 0;
  // Ending the network puts back the broker that was installed before the session: the local one.
  CSLNetzwerk::beenden();
  if (ASimulationsKlientIntern::getSimulation().istPausiert())
    ASimulationsKlientIntern::getSimulation().pausiere(false);
  return 0;
}
