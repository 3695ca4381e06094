#include "network/CNetzwerkNachrichtCreatePlayer.h"

#include "foundation/CLog.h"
#include "network/ABefehlsVermittlerNetzwerk.h"
#include "network/ADirectPlayKlient.h"
#include "network/CPlayerInfo.h"
#include "network/CSLNetzwerk.h"
#include "network/CSimulationsBefehlSpielerNamen.h"
#include "network/IDirectPlayAbstraktion.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSpielerID.h"

#include <string>

const CNetzwerkNachrichtCreatePlayer CNetzwerkNachrichtCreatePlayer::mRegistriereDies(DPN_MSGID_CREATE_PLAYER);

CEreignis1<ASpieler *> & CNetzwerkNachrichtCreatePlayer::ereignisSpielerWurdeErstellt()
{
  static CEreignis1<ASpieler *> ereignis;
  return ereignis;
}

std::string CNetzwerkNachrichtCreatePlayer::sitzungsName(std::uint32_t dpnid, const std::string & wunsch)
{
  if (!ASpieler::istZulaessigerName(wunsch))
    CLog::warnung("Netzwerk: unzulässiger Name des Spielers " + std::to_string(dpnid) + " bereinigt");
  if (!CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
    return CSimulationsBefehlSpielerNamen::alsSitzungsName(wunsch);
  return CSLNetzwerk::getBefehlsVermittlerNetzwerk().nameFuerNeuenTeilnehmer(dpnid, wunsch);
}

std::int32_t CNetzwerkNachrichtCreatePlayer::fuehreAus()
{
  // Queued before the session object went away: there is no session to join any more.
  if (!ADirectPlayKlient::existiertDP())
    return 0;
  const std::uint32_t dpnid = mNachricht.dpnidPlayer;
  CPlayerInfo * info = ADirectPlayKlient::getDP().fuegePlayerHinzu(dpnid);
  if (info->istHostSpieler())
    ABefehlsVermittlerNetzwerk::setHostDPNID(dpnid);
  if (info->istLokalerSpieler())
  {
    ABefehlsVermittlerNetzwerk::setLocalPlayerDPNID(dpnid);
    auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
    lokal->setObjektID(CSpielerID(dpnid));
    // Every other machine names this player so: the games of all participants must agree.
    lokal->setName(sitzungsName(dpnid, info->getName()));
    ereignisSpielerWurdeErstellt().feuern(lokal);
    return 0;
  }
  if (CNetzwerkSpieler::existiertNetzwerkSpieler(dpnid))
  {
    CLog::warnung("Netzwerk: Spieler " + std::to_string(dpnid) + " ist schon da und wird nicht noch einmal erstellt");
    return 0;
  }
  CNetzwerkSpieler * spieler = CNetzwerkSpieler::newNetzwerkSpieler(dpnid);
  // The name comes from another machine and ends up in save games and on screen: the session's
  // cleans it, and the host makes it one player's.
  spieler->setName(sitzungsName(dpnid, info->getName()));
  ereignisSpielerWurdeErstellt().feuern(spieler);
  return 0;
}
