#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/paths/AStrassenBauFlaeche.h"

#include <iosfwd>

class CMap;

// The area of a road or footpath dragged from one field to another, as the road commands and the
// road preview make it.
class NORVELT_API CStrassenBauFlaeche : public AStrassenBauFlaeche
{
public:
  CStrassenBauFlaeche(CMap * map, const CKoordinate & start, const CKoordinate & ende)
    : AStrassenBauFlaeche(map, start, ende)
  {
  }
  CStrassenBauFlaeche(const ABauFlaeche & flaeche, const CKoordinate & start, const CKoordinate & ende)
    : AStrassenBauFlaeche(flaeche, start, ende)
  {
  }
  explicit CStrassenBauFlaeche(const ABauFlaeche & flaeche) : AStrassenBauFlaeche(flaeche) {}
  CStrassenBauFlaeche(const CStrassenBauFlaeche &) = default;
  explicit CStrassenBauFlaeche(std::istream & ein) : AStrassenBauFlaeche(ein) {}
  ~CStrassenBauFlaeche() override = default;
};
