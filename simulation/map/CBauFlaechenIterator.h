#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CMapIterator.h"

#include <cstdint>
#include <iosfwd>

class CGebaeudeTyp;
class CMap;
class IGebaeude;

// Walks the fields of a build area: a parallelogram that starts at its west corner field (the
// anchor) and reaches NO fields along the north-east axis (1,-1) and SO fields along the south-east
// axis (1,1). The walk goes row by row along the south-east axis, each row along the north-east
// axis; the counter is the index of the current field in that order. Besides walking it tells where
// the position stands relative to the corners and edges of the area.
class NORVELT_API CBauFlaechenIterator : public CMapIterator
{
public:
  CBauFlaechenIterator(CMap * map, const CKoordinate & anfang, int ausdehnungNO, int ausdehnungSO);
  // The area the building covers.
  CBauFlaechenIterator(CMap * map, const IGebaeude & gebaeude);
  // The area a building of the type would cover at the coordinate.
  CBauFlaechenIterator(CMap * map, const CKoordinate & koordinate, const CGebaeudeTyp & typ);
  // Reads the text form; the iterator walks the simulation map.
  explicit CBauFlaechenIterator(std::istream & ein);
  CBauFlaechenIterator(const CBauFlaechenIterator &) = default;
  CBauFlaechenIterator & operator=(const CBauFlaechenIterator &) = default;
  ~CBauFlaechenIterator() override = default;

  void Anfang() override;
  void Weiter() override;
  bool istFertig() const override;
  // Roads ask whether the terrain under the walk suits them; a plain area always does.
  virtual bool istEbenGenug() const { return true; }

  // The number of fields of the area (not of the map).
  int getAnzahlFelder() const { return mAusdehnungNO * mAusdehnungSO; }
  const CKoordinate & getAnfangsKoordinate() const { return mAnfang; }
  int getAusdehnungNO() const { return mAusdehnungNO; }
  int getAusdehnungSO() const { return mAusdehnungSO; }
  int getZaehler() const { return mZaehler; }

  CKoordinate getKoordinateEckeW() const { return mAnfang; }
  CKoordinate getKoordinateEckeN() const;
  CKoordinate getKoordinateEckeS() const;
  CKoordinate getKoordinateEckeO() const;

  void setAufEckeRechts();
  void setAufEckeUnten();
  void setAufEckeOben();

  bool istAufEckeW() const { return mPosition == getKoordinateEckeW(); }
  bool istAufEckeS() const { return mPosition == getKoordinateEckeS(); }
  bool istAufEckeN() const { return mPosition == getKoordinateEckeN(); }
  bool istAufEckeO() const { return mPosition == getKoordinateEckeO(); }
  // The edge tests compare only the line through the corner: they are meant for positions inside.
  bool istAufKanteSW() const;
  bool istAufKanteNW() const;
  bool istAufKanteNO() const;
  bool istAufKanteSO() const;
  bool istAufIrgendeinerKante() const;

  // One field along each axis.
  static CKoordinate getSchrittNO() { return CKoordinate(1, -1); }
  static CKoordinate getSchrittSO() { return CKoordinate(1, 1); }

  // The largest extent an area on the map may have: with more than one field per column and row of
  // the map the area could hold nothing more of it. Without a map, the largest map decides.
  static int getGroessteAusdehnung(const CMap * map);

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CBauFlaechenIterator & iterator);

protected:
  // On the simulation map, without fields (for kinds read from a stream).
  CBauFlaechenIterator();

private:
  void setzeGeometrie(const CKoordinate & anfang, int ausdehnungNO, int ausdehnungSO);

  std::int32_t mAusdehnungNO = 0;
  std::int32_t mAusdehnungSO = 0;
  CKoordinate mAnfang;
  CKoordinate mEnde;
  std::int32_t mZaehler = 0;
};

// The position and " ", the counter, the anchor, the NO extent, the SO extent and the end, each
// followed by " ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBauFlaechenIterator & iterator);
// Reads that form onto the simulation map. Negative extents, extents beyond the map, an anchor far
// off the map or a counter beyond the area fail the stream: the text is refused, logged, and the
// iterator is left without fields. The end is always derived from anchor and extents, so that no
// text can make a walk run forever.
NORVELT_API std::istream & operator>>(std::istream & ein, CBauFlaechenIterator & iterator);
