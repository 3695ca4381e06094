/*
 * Grows an area by one field and replaces its plain iterator with the ring walk, which the
 * static_cast in getRundHerumStrassenBauFlaechenIterator relies on.
 */
#include "simulation/paths/CRundHerumStrassenBauFlaeche.h"

#include <memory>

CRundHerumStrassenBauFlaeche::CRundHerumStrassenBauFlaeche(const ABauFlaeche & flaeche) : AStrassenBauFlaeche(flaeche)
{
  // The growth has to come first, because setzeIterator collects the ring from the geometry as it
  // stands.
  RundherumErweitern(1);
  setzeIterator();
}

CRundHerumStrassenBauFlaeche::CRundHerumStrassenBauFlaeche(const CRundHerumStrassenBauFlaeche & andere)
  : AStrassenBauFlaeche(static_cast<const ABauFlaeche &>(andere))
{
  setzeIterator();
}

CRundHerumStrassenBauFlaeche::CRundHerumStrassenBauFlaeche(std::istream & ein) : AStrassenBauFlaeche(ein)
{
  setzeIterator();
}

void CRundHerumStrassenBauFlaeche::setzeIterator()
{
  // Copying to the base type keeps the geometry and drops the ring walk.
  const CBauFlaechenIterator geometrie(getFlaechenIterator());
  setFlaechenIterator(std::make_unique<CRundHerumStrassenBauFlaechenIterator>(geometrie));
}

CRundHerumStrassenBauFlaechenIterator CRundHerumStrassenBauFlaeche::getRundHerumStrassenBauFlaechenIterator() const
{
  return static_cast<const CRundHerumStrassenBauFlaechenIterator &>(getFlaechenIterator());
}
