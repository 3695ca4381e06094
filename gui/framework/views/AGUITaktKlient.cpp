#include "gui/framework/views/AGUITaktKlient.h"

#include "foundation/CLog.h"
#include "gui/framework/views/CGUITakt.h"

CGUITakt * AGUITaktKlient::mspTaktManager = nullptr;

void AGUITaktKlient::anmeldenAnTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode, std::uint32_t phase)
{
  if (!existiertTaktManager())
  {
    CLog::fehler("GUI-Takt: Anmeldung ohne Takt verworfen");
    return;
  }
  getTaktManager().anmeldenAnTakt(verbindung, periode, phase);
}

void AGUITaktKlient::abmeldenVonTakt(CEreignisVerbindung0 * verbindung, std::uint32_t periode)
{
  // The clock may already be gone when a view dies after the module object.
  if (existiertTaktManager())
    getTaktManager().abmeldenVonTakt(verbindung, periode);
}
