/*
 * Puts subscriptions and control calls through to the one simulation clock behind a static
 * pointer. Most calls go through takt, which turns a missing clock into a log entry and a null
 * that the caller skips. Two functions convert between phase and game step from the current step
 * count and the wait until the first call.
 */
#include "simulation/core/ASimulationsTaktKlient.h"

#include "foundation/CLog.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/CZeit.h"

#include <string>

CSimulationsTakt * ASimulationsTaktKlient::mspTaktManager = nullptr;

// The text in vorhaben names the dropped operation in the log. Callers must test the result for
// null.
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

std::uint32_t ASimulationsTaktKlient::getPhaseFuerSchritt(std::uint32_t schritt, std::uint32_t periode)
{
  // The remainders below would divide by zero.
  if (periode == 0)
    return 0;
  // Between steps a subscription at phase 0 is first called in the next step; inside a step, in this
  // very step where its wheel has not stepped yet. The clock knows which.
  const std::uint32_t versatz = existiertTaktManager() ? getTaktManager().getTakteBisErstemAufruf(periode, 0) % periode : 1u;
  // This is the step in which phase 0 would first be called. Only its remainder matters below, so
  // dropping whole periods from versatz changes nothing.
  const std::uint32_t erster = CSimulation::getSpielZeit().getSchritte() + versatz;
  // The phase is the distance from erster to schritt within one period. With period 10, schritt 47
  // and erster 43 it is (7 + 10 - 3) % 10 = 4. Adding periode before subtracting keeps the
  // unsigned value from wrapping below zero.
  return (schritt % periode + periode - erster % periode) % periode;
}

std::uint32_t ASimulationsTaktKlient::getSchrittDesErstenAufrufs(std::uint32_t periode, std::uint32_t phase)
{
  // Without a clock the wait is counted as between two steps: phase 14 at period 10 gives 4 + 1 =
  // 5. Period 0 gives 0, so the result is then the current step.
  const std::uint32_t takte =
    existiertTaktManager() ? getTaktManager().getTakteBisErstemAufruf(periode, phase) : (periode != 0 ? phase % periode + 1 : 0);
  return CSimulation::getSpielZeit().getSchritte() + takte;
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

void ASimulationsTaktKlient::anmeldenEndpunktAnWegeSystemTakt(
  CEreignisVerbindung0 * verbindung, std::function<std::tuple<std::uint32_t, std::uint32_t, std::string, int>()> rang)
{
  if (CSimulationsTakt * t = takt("Anmeldung eines Endpunkts am Wegesystemtakt"))
    t->anmeldenEndpunkt(verbindung, std::move(rang));
}

void ASimulationsTaktKlient::abmeldenEndpunktVonWegeSystemTakt(CEreignisVerbindung0 * verbindung)
{
  // Unlike abmeldenVonWegeSystemTakt, this logs nothing when there is no clock.
  if (existiertTaktManager())
    getTaktManager().abmeldenEndpunkt(verbindung);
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
