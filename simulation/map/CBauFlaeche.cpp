/*
 * Gives the abstract area its concrete forms: each constructor installs the cursor that the base
 * class dereferences in its tests and changes. The anchor and extents are given, taken from a
 * building or type, or worked out from two opposite corners. The road tests walk the neighbouring
 * fields and stop at the first that fits.
 */
#include "simulation/map/CBauFlaeche.h"

#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CFeld.h"

#include <cstdlib>
#include <memory>

CBauFlaeche::CBauFlaeche(CMap * map, const CKoordinate & anfang, int ausdehnungNO, int ausdehnungSO)
{
  setFlaechenIterator(std::make_unique<CBauFlaechenIterator>(map, anfang, ausdehnungNO, ausdehnungSO));
}

CBauFlaeche::CBauFlaeche(CMap * map, const IGebaeude & gebaeude)
{
  setFlaechenIterator(std::make_unique<CBauFlaechenIterator>(map, gebaeude));
}

CBauFlaeche::CBauFlaeche(CMap * map, CKoordinate anfang, const CGebaeudeTyp & typ)
{
  setFlaechenIterator(std::make_unique<CBauFlaechenIterator>(map, anfang, typ));
}

CBauFlaeche::CBauFlaeche(CMap * map, const CKoordinate & a, const CKoordinate & b)
{
  const bool aZuerst = a.getSpalte() < b.getSpalte() || (a.getSpalte() == b.getSpalte() && a.getZeile() < b.getZeile());
  const CKoordinate & erster = aZuerst ? a : b;
  const CKoordinate & zweiter = aZuerst ? b : a;
  const CKoordinate d = zweiter - erster;
  // Splits the difference into north-east and south-east steps. From column 2, row 2 to column 4,
  // row 8 it is (2, 6), so n = -2 and s = 4: the anchor moves two steps back along the north-east
  // axis and the extents are 3 and 5.
  const int n = (d.getSpalte() - d.getZeile()) / 2;
  const int s = (d.getSpalte() + d.getZeile()) / 2;
  CKoordinate anfang = erster;
  // The corners are sorted by column, so n + s is not negative and at most one of them is below
  // zero.
  if (n < 0)
    anfang = erster + CBauFlaechenIterator::getSchrittNO() * n;
  else if (s < 0)
    anfang = erster + CBauFlaechenIterator::getSchrittSO() * s;
  setFlaechenIterator(std::make_unique<CBauFlaechenIterator>(map, anfang, std::abs(n) + 1, std::abs(s) + 1));
}

bool CBauFlaeche::istStrassenAnschlussDa(const CGebaeudeTyp & typ)
{
  CBauFlaecheNachbarIterator nachbarn(getMap(), *this);
  for (nachbarn.Anfang(); !nachbarn.istFertig(); nachbarn.Weiter())
    if (typ.istWegeAnschlussAufFeldVorhanden(nachbarn.getFeld()))
      return true;
  return false;
}

bool CBauFlaeche::istStrassenAnschlussDa(unsigned int strassenArt)
{
  CBauFlaecheNachbarIterator nachbarn(getMap(), *this);
  for (nachbarn.Anfang(); !nachbarn.istFertig(); nachbarn.Weiter())
    if (nachbarn.getFeld().istVonStrassenArt(strassenArt))
      return true;
  return false;
}
