/*
 * Draws, fixes or reads edge identities, with each constructor handing CID the one static counter
 * of this kind.
 */
#include "simulation/paths/CWegeKanteID.h"

CWegeKanteID::CWegeKanteID() : CID(getTopper()) {}

CWegeKanteID::CWegeKanteID(std::uint32_t nummer) : CID(getTopper(), nummer) {}

CWegeKanteID::CWegeKanteID(std::istream & ein) : CID(ein, getTopper()) {}

CIDTopper & CWegeKanteID::getTopper()
{
  static CIDTopper topper;
  return topper;
}

void CWegeKanteID::reset() { getTopper().reset(); }
