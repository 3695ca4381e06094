#include "simulation/core/ALokalerSpielerKlient.h"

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
