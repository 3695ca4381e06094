/*
 * Defines two class constants, a size and a file ending.
 */
#include "agents/office/KAgenten.h"

const CIntvector2D KAgenten::mcMaxAgentenGrafikGroesse(180, 220);
const std::string KAgenten::mcAnimationsTypDateiEndung = ".dat";
