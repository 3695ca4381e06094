/*
 * Defines the static pointer through which start screens share one controller.
 */
#include "gui/startscreens/AHauptMenueHinterGurndUndSteuerungKlient.h"

CHauptMenueHinterGurndUndSteuerung * AHauptMenueHinterGurndUndSteuerungKlient::mspSteuerung = nullptr;
