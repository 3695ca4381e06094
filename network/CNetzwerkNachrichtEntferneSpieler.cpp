#include "network/CNetzwerkNachrichtEntferneSpieler.h"

#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/ADirectPlayKlient.h"
#include "network/IDirectPlayAbstraktion.h"
#include "network/CSLNetzwerk.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <vector>

const CNetzwerkNachrichtEntferneSpieler CNetzwerkNachrichtEntferneSpieler::mRegistriereDies(DPN_MSGID_DESTROY_PLAYER);

CEreignis1<ISpieler *> & CNetzwerkNachrichtEntferneSpieler::normal()
{
  static CEreignis1<ISpieler *> ereignis;
  return ereignis;
}

CEreignis1<ISpieler *> & CNetzwerkNachrichtEntferneSpieler::verbindungVerloren()
{
  static CEreignis1<ISpieler *> ereignis;
  return ereignis;
}

CEreignis1<ISpieler *> & CNetzwerkNachrichtEntferneSpieler::sessionBeendet()
{
  static CEreignis1<ISpieler *> ereignis;
  return ereignis;
}

CEreignis1<ISpieler *> & CNetzwerkNachrichtEntferneSpieler::gekickt()
{
  static CEreignis1<ISpieler *> ereignis;
  return ereignis;
}

CEreignis1<ISpieler *> & CNetzwerkNachrichtEntferneSpieler::irgendeinGrund()
{
  static CEreignis1<ISpieler *> ereignis;
  return ereignis;
}

CEreignis1<const CNetzwerkNachrichtEntferneSpieler::CAbschied &> & CNetzwerkNachrichtEntferneSpieler::abschied()
{
  static CEreignis1<const CAbschied &> ereignis;
  return ereignis;
}

std::int32_t CNetzwerkNachrichtEntferneSpieler::fuehreAus()
{
  const std::uint32_t dpnid = mNachricht.dpnidPlayer;
  // In a running game a guest who goes leaves the game at the step the host's list names; the host
  // going ends the session, and so the game together, at once.
  ABefehlsVermittlerNetzwerk * vermittler =
    CSLNetzwerk::existiertBefehlsVermittlerNetzwerk() ? &CSLNetzwerk::getBefehlsVermittlerNetzwerk() : nullptr;
  const bool imLaufendenSpiel = vermittler != nullptr && !vermittler->istInInitialisierungsPhase() && CSLSimulation::istInitialisiert();
  if (imLaufendenSpiel && dpnid != ABefehlsVermittlerNetzwerk::getHostDPNID())
  {
    CNetzwerkSpieler * spieler = CNetzwerkSpieler::getNetzwerkSpieler(dpnid);
    if (spieler == nullptr || spieler->istLokalerSpieler())
      return 0;
    if (ADirectPlayKlient::existiertDP())
      ADirectPlayKlient::getDP().entfernePlayer(dpnid);
    vermittler->teilnehmerGeht(dpnid, mNachricht.dwReason, ABefehlsVermittlerNetzwerk::mcAbschiedVerlassen);
    return 0;
  }
  entferneAusDemSpiel(dpnid, mNachricht.dwReason, ABefehlsVermittlerNetzwerk::mcAbschiedVerlassen, 0);
  return 0;
}

void CNetzwerkNachrichtEntferneSpieler::entferneAlleAnderen(std::uint32_t sitzungsGrund)
{
  // A guest whose leaving this machine heard while the game ran waits for the host's cycle list to
  // take him out; with the session gone that list never comes, and the closing session names only
  // those it still knows.
  std::vector<std::uint32_t> andere;
  for (const auto & eintrag : CNetzwerkSpieler::getNetzwerkSpielerListe())
    if (eintrag.second != nullptr && !eintrag.second->istLokalerSpieler())
      andere.push_back(eintrag.first);
  for (std::uint32_t dpnid : andere)
    entferneAusDemSpiel(dpnid, sitzungsGrund, ABefehlsVermittlerNetzwerk::mcAbschiedVerlassen, 0);
}

void CNetzwerkNachrichtEntferneSpieler::entferneAusDemSpiel(std::uint32_t dpnid, std::uint32_t sitzungsGrund,
                                                          std::uint16_t abschied, int zyklus)
{
  // Only a remote player of the session is removed: the local player, a placeholder that took a
  // removed player's place, and an unknown id stay as they are.
  CNetzwerkSpieler * spieler = CNetzwerkSpieler::getNetzwerkSpieler(dpnid);
  if (spieler == nullptr || spieler->istLokalerSpieler())
    return;
  if (abschied == ABefehlsVermittlerNetzwerk::mcAbschiedAntwortetNicht)
    CLog::warnung("Netzwerk: " + spieler->getNamen() + " antwortete nicht mehr und wurde in Zyklus " + std::to_string(zyklus) +
                  " aus dem Spiel genommen");
  else if (abschied == ABefehlsVermittlerNetzwerk::mcAbschiedAbweichung)
    CLog::warnung("Netzwerk: das Spiel von " + spieler->getNamen() + " wich in Zyklus " + std::to_string(zyklus) +
                  " ab; er wurde aus dem Spiel genommen");
  switch (sitzungsGrund)
  {
  case DPNDESTROYPLAYERREASON_NORMAL:
    normal().feuern(spieler);
    break;
  case DPNDESTROYPLAYERREASON_CONNECTIONLOST:
    verbindungVerloren().feuern(spieler);
    break;
  case DPNDESTROYPLAYERREASON_SESSIONTERMINATED:
    sessionBeendet().feuern(spieler);
    break;
  case DPNDESTROYPLAYERREASON_HOSTDESTROYEDPLAYER:
    gekickt().feuern(spieler);
    break;
  default:
    break;
  }
  CAbschied weg;
  weg.mpSpieler = spieler;
  weg.mSitzungsGrund = sitzungsGrund;
  weg.mAbschied = abschied;
  weg.mZyklus = zyklus;
  weg.mOhneDiesenRechner = CSLNetzwerk::existiertBefehlsVermittlerNetzwerk() &&
                           CSLNetzwerk::getBefehlsVermittlerNetzwerk().standSelbstUeberDieFrist();
  CNetzwerkNachrichtEntferneSpieler::abschied().feuern(weg);
  irgendeinGrund().feuern(spieler);
  if (CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
    CSLNetzwerk::getBefehlsVermittlerNetzwerk().vergissNamen(dpnid);
  if (ADirectPlayKlient::existiertDP() && ADirectPlayKlient::getDP().getPlayerInfo(dpnid) != nullptr)
    ADirectPlayKlient::getDP().entfernePlayer(dpnid);
  // A handler may have removed the player meanwhile; look it up again.
  CNetzwerkSpieler::deleteNetzwerkSpieler(dpnid);
}
