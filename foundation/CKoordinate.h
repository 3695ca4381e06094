#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CIntvector2D.h"
#include "foundation/KFeld.h"

#include <iosfwd>
#include <string>

class CHimmelsRichtung;
class CRechteck;

// A field of the map: column (Spalte) and row (Zeile). The fields lie as diamonds, so only positions
// whose column and row are both even or both odd are fields. The ordering sets the iteration order of
// every map and set keyed by coordinates: larger rows first, within a row smaller columns.
class BRODMIN_API CKoordinate : public KFeld
{
public:
  CKoordinate() = default;
  CKoordinate(int spalte, int zeile) : mPosition(spalte, zeile) {}
  explicit CKoordinate(const CIntvector2D & position) : mPosition(position) {}
  // A copy needs no constants: they were loaded for the original.
  CKoordinate(const CKoordinate &) = default;
  CKoordinate & operator=(const CKoordinate &) = default;
  ~CKoordinate() override = default;

  int getSpalte() const { return mPosition.getX(); }
  int getZeile() const { return mPosition.getY(); }
  void setSpalte(int spalte) { mPosition.setX(spalte); }
  void setZeile(int zeile) { mPosition.setY(zeile); }

  // The larger row counts as above.
  bool istOberhalbVon(const CKoordinate & andere) const { return getZeile() > andere.getZeile(); }
  bool istUnterhalbVon(const CKoordinate & andere) const { return getZeile() < andere.getZeile(); }
  bool istLinksVon(const CKoordinate & andere) const { return getSpalte() < andere.getSpalte(); }
  bool istRechtsVon(const CKoordinate & andere) const { return getSpalte() > andere.getSpalte(); }
  // Column and row within the rectangle's columns and rows.
  bool istInnerhalbVon(CRechteck rechteck) const;

  bool operator==(const CKoordinate & andere) const { return mPosition == andere.mPosition; }
  bool operator!=(const CKoordinate & andere) const { return mPosition != andere.mPosition; }
  bool operator<(const CKoordinate & andere) const;

  CKoordinate operator+(const CKoordinate & andere) const;
  CKoordinate operator-(const CKoordinate & andere) const;
  CKoordinate & operator+=(const CKoordinate & andere);
  CKoordinate & operator-=(const CKoordinate & andere);
  CKoordinate operator*(int faktor) const;
  // Truncates toward zero.
  CKoordinate operator/(int divisor) const;

  // The neighbouring field in that direction; a value beyond the eight directions gives this field.
  CKoordinate getBenachbarteKoordinate(const CHimmelsRichtung & richtung) const;
  // Column and row both even or both odd.
  bool istGueltig() const { return istGueltigeFeldKoordinate(getSpalte(), getZeile()); }

  // The centre of the field in the flat projection, in pixels: (75 x column, 44 x row) for a field.
  CIntvector2D getAlsAbsolutePixelKoordinateFlach() const;
  // The field whose centre lies nearest to the pixel.
  void setAlsAbsolutePixelKoordinateFlach(const CIntvector2D & pixel);

  // "(column,row)"
  std::string alsString() const;

private:
  static bool istGueltigeFeldKoordinate(int spalte, int zeile);

  CIntvector2D mPosition;
};

BRODMIN_API CKoordinate operator*(int faktor, const CKoordinate & koordinate);

// Text form "(column,row)", the form of the integer vector.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CKoordinate & koordinate);
BRODMIN_API std::istream & operator>>(std::istream & ein, CKoordinate & koordinate);
