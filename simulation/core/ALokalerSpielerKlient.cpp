#include "simulation/core/ALokalerSpielerKlient.h"

#include "foundation/CHelfer.h"
#include "simulation/players/CLokalerSpieler.h"

CLokalerSpieler * ALokalerSpielerKlient::mpLokalerSpieler = nullptr;

CEreignis0 & ALokalerSpielerKlient::lokalerSpielerWirdZerstoert()
{
  static CEreignis0 ereignis;
  return ereignis;
}

void ALokalerSpielerKlient::anmeldenAnLokalerSpielerWirdZerstoert(CEreignisVerbindung0 * verbindung)
{
  lokalerSpielerWirdZerstoert().anmelden(verbindung);
}

void ALokalerSpielerKlient::abmeldenVonLokalerSpielerWirdZerstoert(CEreignisVerbindung0 * verbindung)
{
  lokalerSpielerWirdZerstoert().abmelden(verbindung);
}

void ALokalerSpielerKlient::setLokalerSpieler(CLokalerSpieler * spieler)
{
  if (spieler != nullptr && mpLokalerSpieler != nullptr && mpLokalerSpieler != spieler &&
      !CHelfer::istGlobalesFlagGesetzt("Editieren"))
  {
    // The old player's destructor clears the pointer through this setter with null.
    ASpieler::loescheSpieler(mpLokalerSpieler);
  }
  if (spieler == nullptr)
    lokalerSpielerWirdZerstoert().feuern();
  mpLokalerSpieler = spieler;
}

void ALokalerSpielerKlient::loescheLokalenSpieler()
{
  // The destructor clears the pointer; one owned elsewhere only stops being this machine's player.
  if (mpLokalerSpieler != nullptr)
    ASpieler::loescheSpieler(mpLokalerSpieler);
  mpLokalerSpieler = nullptr;
}
