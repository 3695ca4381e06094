#include "simulation/core/ASimulationsTaktKlient.h"

#include "foundation/CLog.h"
#include "simulation/core/CSimulationsTakt.h"

#include <string>

CSimulationsTakt * ASimulationsTaktKlient::mspTaktManager = nullptr;

CSimulationsTakt * ASimulationsTaktKlient::takt(const char * vorhaben)
{
  if (existiertTaktManager())
    return &getTaktManager();
  CLog::fehler(std::string("Simulationstakt: ") + vorhaben + " ohne Simulationstakt verworfen");
  return nullptr;
}

void ASimulationsTaktKlient::schritt()
{
  if (CSimulationsTakt * t = takt("Schritt"))
    t->schritt();
}

void ASimulationsTaktKlient::anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode,
                                            std::uint32_t phase)
{
  if (CSimulationsTakt * t = takt("Anmeldung"))
    t->anmeldenAnTakt(verbindung, periode, phase);
}

void ASimulationsTaktKlient::abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode)
{
  if (CSimulationsTakt * t = takt("Abmeldung"))
    t->abmeldenVonTakt(verbindung, periode);
}

void ASimulationsTaktKlient::anmeldenAnWegeSystemTakt(CEreignisVerbindung0 * verbindung)
{
  if (CSimulationsTakt * t = takt("Anmeldung am Wegesystemtakt"))
    t->anmeldenAnWegeSystemTakt(verbindung);
}

void ASimulationsTaktKlient::anmeldenAnWegeSystemTaktVerspaetet(CEreignisVerbindung0 * verbindung)
{
  if (CSimulationsTakt * t = takt("Anmeldung am Wegesystemtakt"))
    t->anmeldenAnWegeSystemTaktVerspaetet(verbindung);
}

void ASimulationsTaktKlient::abmeldenVonWegeSystemTakt(CEreignisVerbindung0 * verbindung)
{
  if (CSimulationsTakt * t = takt("Abmeldung vom Wegesystemtakt"))
    t->abmeldenVonWegeSystemTakt(verbindung);
}

void ASimulationsTaktKlient::starteTakt()
{
  if (CSimulationsTakt * t = takt("Start"))
    t->start();
}

void ASimulationsTaktKlient::stoppeTakt()
{
  if (CSimulationsTakt * t = takt("Halt"))
    t->stop();
}
