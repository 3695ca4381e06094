/*
 * Defines the centre of a map field, half of 150 by 88.
 */
#include "foundation/KFeld.h"

const CFloatVektor2D KFeld::mcFeldMitte(75.0f, 44.0f);
