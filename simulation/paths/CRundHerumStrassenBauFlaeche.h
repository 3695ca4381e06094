#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/AStrassenBauFlaeche.h"
#include "simulation/paths/CRundHerumStrassenBauFlaechenIterator.h"

#include <iosfwd>

// The ring of fields round an area, for a road or footpath laid round a building site or the
// airport.
class NORVELT_API CRundHerumStrassenBauFlaeche : public AStrassenBauFlaeche
{
public:
  // The ring one field outside the area.
  explicit CRundHerumStrassenBauFlaeche(const ABauFlaeche & flaeche);
  // The same ring, not grown again.
  CRundHerumStrassenBauFlaeche(const CRundHerumStrassenBauFlaeche & andere);
  // The road build area's text form; the ring comes from its geometry.
  explicit CRundHerumStrassenBauFlaeche(std::istream & ein);
  ~CRundHerumStrassenBauFlaeche() override = default;

  // A copy of the ring walk, standing on the same field.
  CRundHerumStrassenBauFlaechenIterator getRundHerumStrassenBauFlaechenIterator() const;

private:
  void setzeIterator();
};
