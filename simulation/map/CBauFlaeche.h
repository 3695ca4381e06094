#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/ABauFlaeche.h"

#include <iosfwd>

class CGebaeudeTyp;
class CMap;
class IGebaeude;

// The build area the rest of the system makes: from an anchor and extents, from a standing
// building, from a building type at a place, or as the smallest area between two fields. It also
// tells whether a building on it would find its road or footpath on a bordering field.
class NORVELT_API CBauFlaeche : public ABauFlaeche
{
public:
  CBauFlaeche(CMap * map, const CKoordinate & anfang, int ausdehnungNO, int ausdehnungSO);
  // The area the building covers.
  CBauFlaeche(CMap * map, const IGebaeude & gebaeude);
  // The area a building of the type would cover at the anchor.
  CBauFlaeche(CMap * map, CKoordinate anfang, const CGebaeudeTyp & typ);
  // The smallest area with the two fields at opposite corners.
  CBauFlaeche(CMap * map, const CKoordinate & a, const CKoordinate & b);
  CBauFlaeche(const CBauFlaeche & andere) = default;
  explicit CBauFlaeche(std::istream & ein) : ABauFlaeche(ein) {}
  ~CBauFlaeche() override = default;

  // Some field sharing an edge with the area carries the connection the type asks for.
  bool istStrassenAnschlussDa(const CGebaeudeTyp & typ);
  // Some field sharing an edge with the area carries a road of that kind.
  bool istStrassenAnschlussDa(unsigned int strassenArt);
};
