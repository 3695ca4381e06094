/*
 * Forwards registrations for the animation clock to the one CGrafikEngineTakt that all clients
 * share. The three forwarding calls pass the static pointer through taktFuer and go on only if it
 * returns a clock, so without one the request is logged and dropped. setTaktManager stores the
 * pointer without taking ownership.
 */
#include "graphics/AGrafikEngineTaktKlient.h"

#include "foundation/CLog.h"
#include "graphics/CGrafikEngineTakt.h"

#include <string>

// Constant-initialised: no constructor runs at load time.
CGrafikEngineTakt * AGrafikEngineTaktKlient::mspTaktManager = nullptr;

namespace
{
// The clock, or null after a line in the log: using it without an engine is the caller's mistake.
CGrafikEngineTakt * taktFuer(CGrafikEngineTakt * takt, const char * vorgang)
{
  if (!takt)
    CLog::fehler(std::string("Animationstakt: ") + vorgang + " ohne Grafikmodul verworfen");
  return takt;
}
} // namespace

AGrafikEngineTaktKlient::~AGrafikEngineTaktKlient() = default;

void AGrafikEngineTaktKlient::anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode,
                                             std::uint32_t phase)
{
  if (CGrafikEngineTakt * takt = taktFuer(mspTaktManager, "Anmeldung"))
    takt->anmeldenAnTakt(verbindung, periode, phase);
}

void AGrafikEngineTaktKlient::abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode)
{
  if (CGrafikEngineTakt * takt = taktFuer(mspTaktManager, "Abmeldung"))
    takt->abmeldenVonTakt(verbindung, periode);
}

void AGrafikEngineTaktKlient::abmeldenVonTaktVerspaetet(CEreignisVerbindung0 * verbindung, std::uint32_t periode)
{
  // Logs the same word as abmeldenVonTakt, so a dropped call of either kind leaves the same line.
  if (CGrafikEngineTakt * takt = taktFuer(mspTaktManager, "Abmeldung"))
    takt->abmeldenVonTaktVerspaetet(verbindung, periode);
}

bool AGrafikEngineTaktKlient::existiertTaktManager() { return mspTaktManager != nullptr; }

void AGrafikEngineTaktKlient::setTaktManager(CGrafikEngineTakt * takt) { mspTaktManager = takt; }

// Has no check and no log line, unlike the forwarding calls: existiertTaktManager() must be true
// first.
CGrafikEngineTakt & AGrafikEngineTaktKlient::getTaktManager() { return *mspTaktManager; }
