/*
 * Defines the one shared pointer behind getSchienenFabrik, null until set.
 */
#include "simulation/core/ASchienenFabrikKlient.h"

CSchienenFabrik * ASchienenFabrikKlient::mpSchienenFabrik = nullptr;
