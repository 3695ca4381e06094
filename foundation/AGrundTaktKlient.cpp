/*
 * Passes tick registrations and removals on to the one CGrundTakt behind a static pointer shared
 * by all clients. While that pointer is null, a request is logged and dropped, not kept for later.
 */
#include "foundation/AGrundTaktKlient.h"

#include "foundation/CGrundTakt.h"
#include "foundation/CLog.h"

// Constant-initialised: no constructor runs at load time.
CGrundTakt * AGrundTaktKlient::mspTaktManager = nullptr;

AGrundTaktKlient::~AGrundTaktKlient() = default;

void AGrundTaktKlient::anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode,
                                      std::uint32_t phase)
{
  if (!existiertTaktManager())
  {
    CLog::fehler("Grundtakt: Anmeldung ohne Grundtakt verworfen");
    return;
  }
  getTaktManager().anmeldenAnTakt(verbindung, periode, phase);
}

void AGrundTaktKlient::abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode)
{
  if (!existiertTaktManager())
  {
    CLog::fehler("Grundtakt: Abmeldung ohne Grundtakt verworfen");
    return;
  }
  getTaktManager().abmeldenVonTakt(verbindung, periode);
}

// Nothing here deletes the clock; passing null makes existiertTaktManager() false again.
void AGrundTaktKlient::setTaktManager(CGrundTakt * taktManager) { mspTaktManager = taktManager; }

// Dereferences without a check, so call it only after existiertTaktManager() returned true.
CGrundTakt & AGrundTaktKlient::getTaktManager() { return *mspTaktManager; }

bool AGrundTaktKlient::existiertTaktManager() { return mspTaktManager != nullptr; }
