#pragma once

#include "foundation/CHimmelsRichtung.h"
#include "foundation/CKoordinate.h"
#include "foundation/IIterator.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/KLogischeHoehe.h"
#include "simulation/paths/KStrassen.h"

#include <cstdint>
#include <iosfwd>
#include <list>

class CFeld;
class CMap;

// A cursor on one corner point of a map: walks the inner corner points (those whose four fields all
// lie on the map), moves between corner points, reads and writes height and water level, reaches
// the four fields around the point and says whether the point may be raised or lowered.
class NORVELT_API CMapHoehenIterator : public IIterator, public KStrassen, public KLogischeHoehe
{
public:
  // On the simulation map at (0,0).
  CMapHoehenIterator();
  explicit CMapHoehenIterator(CMap * map);
  CMapHoehenIterator(const CMapHoehenIterator &) = default;
  CMapHoehenIterator & operator=(const CMapHoehenIterator &) = default;
  ~CMapHoehenIterator() override = default;

  // By position alone.
  bool operator<(const CMapHoehenIterator & anderer) const { return mPosition < anderer.mPosition; }
  bool operator==(const CMapHoehenIterator & anderer) const { return mPosition == anderer.mPosition; }

  CKoordinate getPosition() const { return mPosition; }
  const CKoordinate & getKoordinate() const { return mPosition; }
  void setPosition(const CKoordinate & position) { mPosition = position; }
  const CKoordinate & getFehlerPosition() const { return mFehlerPosition; }

  // Rows 1 to R-2 from the top, each from west to east.
  void Anfang() override;
  void Weiter() override;
  bool istFertig() const override;

  void ObenLinks() { mPosition += CKoordinate(-1, -1); }
  void ObenRechts() { mPosition += CKoordinate(1, -1); }
  void UntenLinks() { mPosition += CKoordinate(-1, 1); }
  void UntenRechts() { mPosition += CKoordinate(1, 1); }
  void Rechts() { mPosition += CKoordinate(2, 0); }
  void Links() { mPosition += CKoordinate(-2, 0); }
  void Unten() { mPosition += CKoordinate(0, 2); }
  void Oben() { mPosition += CKoordinate(0, -2); }
  void PositionWeiter(const CHimmelsRichtung & richtung);

  CKoordinate getBenachbartePosition(const CHimmelsRichtung & richtung) const;
  std::uint8_t getBenachbarteHoehe(const CHimmelsRichtung & richtung) const;
  std::uint8_t getBenachbartenWasserSpiegel(const CHimmelsRichtung & richtung) const;
  float getBenachbarteHoeheFeldMitte(const CHimmelsRichtung & richtung) const;

  CKoordinate getFeldKoordinateLinks() const { return mPosition + CKoordinate(-1, 0); }
  CKoordinate getFeldKoordinateRechts() const { return mPosition + CKoordinate(1, 0); }
  CKoordinate getFeldKoordinateOben() const { return mPosition + CKoordinate(0, -1); }
  CKoordinate getFeldKoordinateUnten() const { return mPosition + CKoordinate(0, 1); }
  CFeld * getFeldLinks() const;
  CFeld * getFeldRechts() const;
  CFeld * getFeldOben() const;
  CFeld * getFeldUnten() const;
  CMapIterator getMapIteratorLinks() const { return CMapIterator(mpMap, getFeldKoordinateLinks()); }
  CMapIterator getMapIteratorRechts() const { return CMapIterator(mpMap, getFeldKoordinateRechts()); }
  CMapIterator getMapIteratorOben() const { return CMapIterator(mpMap, getFeldKoordinateOben()); }
  CMapIterator getMapIteratorUnten() const { return CMapIterator(mpMap, getFeldKoordinateUnten()); }
  // West, south, east and north give the field on that side; any other direction (0,0).
  CMapIterator getMapIterator(const CHimmelsRichtung & richtung) const;

  std::uint8_t getHoehe() const;
  std::uint8_t getWasserSpiegel() const;
  void setWasserSpiegel(std::uint8_t wasserSpiegel) const;
  // One step up or down without any test; the caller keeps the bounds.
  void hebeOhneUmgebungOhneTest() const;
  void senkOhneUmgebungOhneTest() const;

  // Outside edit mode land never sinks to sea level and sea never rises.
  bool istHebbar() const;
  bool istSenkbar() const;

  // A random corner position within the map's columns and rows (stream
  // "CMapHoehenIterator::ZufaelligePosition"). A map too small for any corner is logged and the
  // position stays.
  void ZufaelligePosition();
  // 2 to n-1 steps in the direction, drawn from "CMapHoehenIterator::ZufaelligeRichtungWeiter";
  // n below 3 is logged and the position stays.
  void ZufaelligeRichtungWeiter(const CHimmelsRichtung & richtung, int n);

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMapHoehenIterator & iterator);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CMapHoehenIterator & iterator);

private:
  void setHoehe(int hoehe) const;
  bool istRandfeld(const CKoordinate & feld) const;

  CMap * mpMap;
  CKoordinate mPosition;
  CKoordinate mFehlerPosition;
  std::list<CMapHoehenIterator> mIteratorListe;
};

// Position, " ", error position, " ", "{ ", each listed iterator and " ", " }", " ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMapHoehenIterator & iterator);
// Puts the iterator on the simulation map; reads the list until "}" or the end of the input.
NORVELT_API std::istream & operator>>(std::istream & ein, CMapHoehenIterator & iterator);
