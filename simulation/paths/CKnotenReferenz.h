#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/TWegeReferenz.h"

#include <iosfwd>

class CWegeKnoten;

// A reference to a path node (a mobile's stay node, a connection's entry node, a search state's
// node) that survives loading in any order and the rebuilding of the node's field.
class NORVELT_API CKnotenReferenz : public TWegeReferenz<CWegeKnoten>
{
public:
  using TWegeReferenz::TWegeReferenz;
  using TWegeReferenz::operator=;
  CKnotenReferenz() = default;
  CKnotenReferenz(const CKnotenReferenz &) = default;
  CKnotenReferenz & operator=(const CKnotenReferenz &) = default;
  ~CKnotenReferenz() = default;

  // Registered node references; empty ones are not counted.
  static int getAnzahlReferenzen();
  // One line per registry entry in key order: key, the reference's name, the node pointer.
  static void dump(std::ostream & aus);
};
