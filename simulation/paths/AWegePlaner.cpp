/*
 * Enters a handler that runs schritt on the tick source, and takes it out before the handler is
 * freed.
 */
#include "simulation/paths/AWegePlaner.h"

AWegePlaner::AWegePlaner(CWegeGraph & graph)
  : mGraph(graph), mpTaktBehandler(std::make_unique<CEreignisBehandler0<AWegePlaner>>(this, &AWegePlaner::schritt))
{
  anmeldenAnWegeSystemTakt(mpTaktBehandler.get());
}

AWegePlaner::~AWegePlaner() { abmeldenVonWegeSystemTakt(mpTaktBehandler.get()); }
