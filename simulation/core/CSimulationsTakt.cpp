#include "simulation/core/CSimulationsTakt.h"

#include "simulation/core/ASimulationsTaktKlient.h"

CSimulationsTakt::CSimulationsTakt() : mWegeSystemTakt(1) { ASimulationsTaktKlient::setTaktManager(this); }

CSimulationsTakt::~CSimulationsTakt()
{
  if (ASimulationsTaktKlient::mspTaktManager == this)
    ASimulationsTaktKlient::setTaktManager(nullptr);
}

void CSimulationsTakt::schritt()
{
  if (istAngehalten())
    return;
  mWegeSystemTakt.schritt();
  ATakt::schritt();
}

void CSimulationsTakt::anmeldenAnWegeSystemTakt(CEreignisVerbindung0 * verbindung)
{
  mWegeSystemTakt.AnmeldenAnTakt(verbindung, 0);
}

void CSimulationsTakt::anmeldenAnWegeSystemTaktVerspaetet(CEreignisVerbindung0 * verbindung)
{
  mWegeSystemTakt.VerspaetetAnmeldenAnTakt(verbindung);
}

void CSimulationsTakt::abmeldenVonWegeSystemTakt(CEreignisVerbindung0 * verbindung)
{
  mWegeSystemTakt.AbmeldenVonTakt(verbindung);
}

int CSimulationsTakt::getAnzahlVerbindungenZuTakten()
{
  int anzahl = mWegeSystemTakt.getAnzahlVerbindungenZumTakt();
  for (const auto & [periode, taktgeber] : getTaktgeberListe())
    anzahl += taktgeber->getAnzahlVerbindungenZumTakt();
  return anzahl;
}
