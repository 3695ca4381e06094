/*
 * Moves between fields of the diamond grid, orders them and converts them to and from flat pixels.
 * A position is a field only if its column and row have the same parity, and both the neighbour
 * table and the pixel conversion build on that rule. Arithmetic and text form are passed on to the
 * integer vector inside, and neither checks the parity.
 */
#include "foundation/CKoordinate.h"

#include "foundation/Arithmetik.h"
#include "foundation/CHelfer.h"
#include "foundation/CHimmelsRichtung.h"
#include "foundation/CRechteck.h"

#include <istream>
#include <ostream>

bool CKoordinate::istInnerhalbVon(CRechteck rechteck) const
{
  // Both borders count as inside on either axis.
  return rechteck.getPositionX() <= getSpalte() && getSpalte() <= rechteck.getRechts() &&
         rechteck.getPositionY() <= getZeile() && getZeile() <= rechteck.getUnten();
}

// (3,5) comes before (0,4) because of its larger row, and (0,4) before (2,4) because of its
// smaller column.
bool CKoordinate::operator<(const CKoordinate & andere) const
{
  if (istOberhalbVon(andere))
    return true;
  if (istUnterhalbVon(andere))
    return false;
  return istLinksVon(andere);
}

CKoordinate CKoordinate::operator+(const CKoordinate & andere) const { return CKoordinate(mPosition + andere.mPosition); }

CKoordinate CKoordinate::operator-(const CKoordinate & andere) const { return CKoordinate(mPosition - andere.mPosition); }

CKoordinate & CKoordinate::operator+=(const CKoordinate & andere)
{
  mPosition += andere.mPosition;
  return *this;
}

CKoordinate & CKoordinate::operator-=(const CKoordinate & andere)
{
  mPosition -= andere.mPosition;
  return *this;
}

CKoordinate CKoordinate::operator*(int faktor) const { return CKoordinate(mPosition * faktor); }

// The quotient of a field need not be a field: (2,4) / 2 gives (1,2), which istGueltig() refuses.
CKoordinate CKoordinate::operator/(int divisor) const { return CKoordinate(mPosition / divisor); }

CKoordinate CKoordinate::getBenachbarteKoordinate(const CHimmelsRichtung & richtung) const
{
  // Indexed by direction as {column, row}. In each pair both offsets are even or both odd, so a
  // field's neighbour is again a field; straight neighbours lie two steps away, diagonal ones a
  // single step on each axis.
  static constexpr int ckVersatz[8][2] = {{-2, 0}, {-1, 1}, {0, 2}, {1, 1}, {2, 0}, {1, -1}, {0, -2}, {-1, -1}};
  const unsigned char r = richtung();
  // An iterator that has run past its last direction holds 8, which would index beyond the table.
  if (r > 7)
    return *this;
  return CKoordinate(getSpalte() + ckVersatz[r][0], getZeile() + ckVersatz[r][1]);
}

// Plain % would give -1 for column -1 and 1 for row 1, so this pair, though both odd, would not
// match.
bool CKoordinate::istGueltigeFeldKoordinate(int spalte, int zeile) { return SafeMod(spalte, 2) == SafeMod(zeile, 2); }

CIntvector2D CKoordinate::getAlsAbsolutePixelKoordinateFlach() const
{
  const int w = mcFeldBreite;
  const int h = mcFeldHoehe;
  // The half step in x is taken from the row and the one in y from the column, which is the same
  // for a field, as their parities agree: (3,5) gives 3 half widths and 5 half heights.
  return {SafeDiv(getSpalte(), 2) * w + SafeMod(getZeile(), 2) * (w / 2),
          SafeDiv(getZeile(), 2) * h + SafeMod(getSpalte(), 2) * (h / 2)};
}

void CKoordinate::setAlsAbsolutePixelKoordinateFlach(const CIntvector2D & pixel)
{
  // Measured in half field sizes, the pixel falls between whole columns and rows, and the
  // surrounding corners are the candidates. With half sizes of 75 and 44, pixel (100,50) lies at
  // about (1.33,1.14); of its four corners only (1,1) and (2,2) are fields, and (1,1) is nearer.
  const float fx = static_cast<float>(pixel.getX()) / static_cast<float>(mcFeldBreite / 2);
  const float fy = static_cast<float>(pixel.getY()) / static_cast<float>(mcFeldHoehe / 2);
  const int kandidaten[4][2] = {{rounddown(fx), rounddown(fy)},
                                {rounddown(fx), roundup(fy)},
                                {roundup(fx), rounddown(fy)},
                                {roundup(fx), roundup(fy)}};
  bool gefunden = false;
  int besteSpalte = 0, besteZeile = 0;
  for (const auto & k : kandidaten)
  {
    if (!istGueltigeFeldKoordinate(k[0], k[1]))
      continue;
    if (!gefunden)
    {
      besteSpalte = k[0];
      besteZeile = k[1];
      gefunden = true;
    }
    else
      shorter(&besteSpalte, &besteZeile, k[0], k[1], fx, fy);
  }
  setSpalte(besteSpalte);
  setZeile(besteZeile);
}

std::string CKoordinate::alsString() const
{
  return "(" + Int2String(getSpalte()) + "," + Int2String(getZeile()) + ")";
}

CKoordinate operator*(int faktor, const CKoordinate & koordinate) { return koordinate * faktor; }

std::ostream & operator<<(std::ostream & aus, const CKoordinate & koordinate)
{
  return aus << CIntvector2D(koordinate.getSpalte(), koordinate.getZeile());
}

std::istream & operator>>(std::istream & ein, CKoordinate & koordinate)
{
  // Reading into a separate vector keeps the coordinate unchanged on failure. The parity is not
  // checked here, so "(1,2)" is accepted and istGueltig() has to tell.
  CIntvector2D position(koordinate.getSpalte(), koordinate.getZeile());
  if (ein >> position)
  {
    koordinate.setSpalte(position.getX());
    koordinate.setZeile(position.getY());
  }
  return ein;
}
