#include "graphics/AGrafikEngineTaktKlient.h"

#include "foundation/CLog.h"
#include "graphics/CGrafikEngineTakt.h"

// Constant-initialised: no constructor runs at load time.
CGrafikEngineTakt * AGrafikEngineTaktKlient::mspTaktManager = nullptr;

AGrafikEngineTaktKlient::~AGrafikEngineTaktKlient() = default;

void AGrafikEngineTaktKlient::anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode,
                                             std::uint32_t phase)
{
  if (!existiertTaktManager())
  {
    CLog::fehler("Animationstakt: Anmeldung ohne Grafikmodul verworfen");
    return;
  }
  getTaktManager().anmeldenAnTakt(verbindung, periode, phase);
}

void AGrafikEngineTaktKlient::abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode)
{
  if (!existiertTaktManager())
  {
    CLog::fehler("Animationstakt: Abmeldung ohne Grafikmodul verworfen");
    return;
  }
  getTaktManager().abmeldenVonTakt(verbindung, periode);
}

void AGrafikEngineTaktKlient::abmeldenVonTaktVerspaetet(CEreignisVerbindung0 * verbindung, std::uint32_t periode)
{
  if (!existiertTaktManager())
  {
    CLog::fehler("Animationstakt: Abmeldung ohne Grafikmodul verworfen");
    return;
  }
  getTaktManager().abmeldenVonTaktVerspaetet(verbindung, periode);
}

bool AGrafikEngineTaktKlient::existiertTaktManager() { return mspTaktManager != nullptr; }

void AGrafikEngineTaktKlient::setTaktManager(CGrafikEngineTakt * takt) { mspTaktManager = takt; }

CGrafikEngineTakt & AGrafikEngineTaktKlient::getTaktManager() { return *mspTaktManager; }
