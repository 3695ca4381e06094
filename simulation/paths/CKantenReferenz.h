#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/TWegeReferenz.h"

class CWegeKante;

// A reference to a path edge (a mobile's edge and wait edge, a cross edge, a search state's edge)
// that survives loading in any order and the rebuilding of the edge's field.
class NORVELT_API CKantenReferenz : public TWegeReferenz<CWegeKante>
{
public:
  using TWegeReferenz::TWegeReferenz;
  using TWegeReferenz::operator=;
  CKantenReferenz() = default;
  CKantenReferenz(const CKantenReferenz &) = default;
  CKantenReferenz & operator=(const CKantenReferenz &) = default;
  ~CKantenReferenz() = default;
};
