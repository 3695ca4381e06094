/*
 * Defines the shared path system pointer, null until setWegeSystem runs.
 */
#include "simulation/core/AWegeSystemKlient.h"

IWegeSystem * AWegeSystemKlient::mpWegeSystem = nullptr;
