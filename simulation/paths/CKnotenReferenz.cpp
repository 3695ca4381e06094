/*
 * Counts and prints the registered node references.
 */
#include "simulation/paths/CKnotenReferenz.h"

#include "simulation/paths/CWegeKnoten.h"

#include <ostream>

int CKnotenReferenz::getAnzahlReferenzen() { return static_cast<int>(getAnzahlRegistriert()); }

void CKnotenReferenz::dump(std::ostream & aus)
{
  for (const auto & [schluessel, referenz] : getRegister())
  {
    const CWegeKnoten * knoten = referenz->get();
    aus << schluessel << ' ' << referenz->getID() << ' ' << knoten << '\n';
    // Flushed after each line, so lines already written survive if a later entry ends the program.
    aus.flush();
  }
}
