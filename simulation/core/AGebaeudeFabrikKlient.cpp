/*
 * Defines the one shared pointer behind getGebaeudeFabrik, null until set.
 */
#include "simulation/core/AGebaeudeFabrikKlient.h"

CGebaeudeFabrik * AGebaeudeFabrikKlient::mspGebaeudeFabrik = nullptr;
