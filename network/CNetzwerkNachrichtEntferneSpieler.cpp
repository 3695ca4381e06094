#include "network/CNetzwerkNachrichtEntferneSpieler.h"

#include "network/ADirectPlayKlient.h"
#include "network/IDirectPlayAbstraktion.h"
#include "simulation/players/CNetzwerkSpieler.h"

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

std::int32_t CNetzwerkNachrichtEntferneSpieler::fuehreAus()
{
  const std::uint32_t dpnid = mNachricht.dpnidPlayer;
  // Only a remote player of the session is removed: the local player, a placeholder that took a
  // removed player's place, and an unknown id stay as they are.
  CNetzwerkSpieler * spieler = CNetzwerkSpieler::getNetzwerkSpieler(dpnid);
  if (spieler == nullptr || spieler->istLokalerSpieler())
    return 0;
  switch (mNachricht.dwReason)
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
  irgendeinGrund().feuern(spieler);
  if (ADirectPlayKlient::existiertDP())
    ADirectPlayKlient::getDP().entfernePlayer(dpnid);
  // A handler may have removed the player meanwhile; look it up again.
  CNetzwerkSpieler::deleteNetzwerkSpieler(dpnid);
  return 0;
}
