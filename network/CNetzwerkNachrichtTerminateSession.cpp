#include "network/CNetzwerkNachrichtTerminateSession.h"

#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/CNetzwerkNachrichtEntferneSpieler.h"
#include "network/CSLNetzwerk.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ISimulationIntern.h"

const CNetzwerkNachrichtTerminateSession CNetzwerkNachrichtTerminateSession::mRegistriereDies(DPN_MSGID_TERMINATE_SESSION);

CEreignis0 & CNetzwerkNachrichtTerminateSession::sitzungBeendet()
{
  static CEreignis0 ereignis;
  return ereignis;
}

CEreignis1<int> & CNetzwerkNachrichtTerminateSession::ausDemSpielGenommen()
{
  static CEreignis1<int> ereignis;
  return ereignis;
}

std::int32_t CNetzwerkNachrichtTerminateSession::fuehreAus()
{
  const bool entfernt = mNachricht.hResultCode == DPNERR_HOSTTERMINATEDSESSION;
  const bool abgewichen = entfernt && mAbschied == ABefehlsVermittlerNetzwerk::mcAbschiedAbweichung;
  if (entfernt)
    CLog::warnung(abgewichen ? "Netzwerk: der Host hat diesen Rechner aus dem Spiel genommen: sein Spiel wich von dem der "
                               "anderen ab (zuletzt geprueft in Zyklus " +
                                 std::to_string(ABefehlsVermittlerNetzwerk::getLetzterPruefZyklus()) +
                                 "); das Spiel bleibt angehalten"
                             : "Netzwerk: der Host hat diesen Rechner aus dem Spiel genommen: er antwortete zu lange nicht");
  else
    CLog::warnung("Netzwerk: die Sitzung wurde beendet");
  if (abgewichen && CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
    CSLNetzwerk::getBefehlsVermittlerNetzwerk().schreibeLetztenPruefText();
  if (ASimulationsKlientIntern::existiertSimulation())
  {
    // Ending the network puts back the broker that was installed before the session: the local one.
    CSLNetzwerk::beenden();
    // Whoever still sits in this game leaves it with the session, in this step, however the
    // departures and the session's end were ordered; a machine taken out keeps its game as it
    // stands.
    if (!entfernt)
      CNetzwerkNachrichtEntferneSpieler::entferneAlleAnderen(DPNDESTROYPLAYERREASON_SESSIONTERMINATED);
    if (ASimulationsKlientIntern::getSimulation().istPausiert() && !abgewichen)
      ASimulationsKlientIntern::getSimulation().pausiere(false);
    else if (abgewichen)
      ASimulationsKlientIntern::getSimulation().pausiere(true);
  }
  if (entfernt)
    ausDemSpielGenommen().feuern(mAbschied < 0 ? ABefehlsVermittlerNetzwerk::mcAbschiedAntwortetNicht : mAbschied);
  sitzungBeendet().feuern();
  return 0;
}
