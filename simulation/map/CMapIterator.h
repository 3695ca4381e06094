#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CHimmelsRichtung.h"
#include "foundation/CKoordinate.h"
#include "foundation/IIterator.h"
#include "foundation/KUntergrund.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/IFeldZugriff.h"
#include "simulation/map/IKoordinateMitHoehe.h"

#include <cstdint>
#include <iosfwd>

class CFeld;
class CFeldEcke;
class CMap;

// A cursor on one position of one map: walks the map field by field, steps to neighbours and
// answers questions about the field under it and its four corners. Also serves as a plain position
// value (ordering, text form). The position may lie off the map; the map must outlive the iterator.
class NORVELT_API CMapIterator : public IIterator, public IFeldZugriff, public IKoordinateMitHoehe, public KUntergrund
{
public:
  // On the simulation map at (0,0).
  CMapIterator();
  explicit CMapIterator(CMap * map);
  CMapIterator(CMap * map, const CKoordinate & position);
  // The position from its text form, on the simulation map.
  explicit CMapIterator(std::istream & ein);
  CMapIterator(const CMapIterator &) = default;
  CMapIterator & operator=(const CMapIterator &) = default;
  ~CMapIterator() override = default;

  // By position alone; the maps are not compared.
  bool operator<(const CMapIterator & anderer) const { return mPosition < anderer.mPosition; }
  bool operator==(const CMapIterator & anderer) const { return mPosition == anderer.mPosition; }
  bool operator!=(const CMapIterator & anderer) const { return !(*this == anderer); }
  CMap * getMap() const { return mpMap; }

  // Row by row from north to south, each row from west to east; ends off the map.
  void Anfang() override;
  void Weiter() override;
  bool istFertig() const override;
  virtual void Ende();

  void Rechts() { bewege(2, 0); }
  void Links() { bewege(-2, 0); }
  void Oben() { bewege(0, -2); }
  void Unten() { bewege(0, 2); }
  void ObenRechts() { bewege(1, -1); }
  void ObenLinks() { bewege(-1, -1); }
  void UntenRechts() { bewege(1, 1); }
  void UntenLinks() { bewege(-1, 1); }
  void Bewegung(const CHimmelsRichtung & richtung);
  void setAbsolutePosition(const CKoordinate & position) { mPosition = position; }

  CKoordinate getAbsolutePosition() const { return mPosition; }
  CKoordinate getKoordinate() const override { return mPosition; }
  int getAbsoluteSpalte() const { return mPosition.getSpalte(); }
  int getAbsoluteZeile() const { return mPosition.getZeile(); }
  bool istTeilDerMap() const { return !istRandfeld(); }
  bool istAbsoluterZeilenAnfang() const { return getAbsoluteSpalte() == 0 || getAbsoluteSpalte() == 1; }
  CFloatVektor2D getAbsolutePixelPosition() const;
  unsigned int getAnzahlFelder() const;
  int getAnzahlSpalten() const;
  int getAnzahlZeilen() const;
  int getZeilenBreite() const;
  int getSpaltenLaenge() const;

  // The field at the position (the border field off the map).
  CFeld * getElement() const;
  CFeld * getElement(const CHimmelsRichtung & richtung) const;
  const CFeld & getFeld() const override { return *getElement(); }
  CFeld & getFeldNichtConst() const { return *getElement(); }
  // A copy of the field at the position, unless off the map.
  void setElement(const CFeld * feld);
  std::uint8_t getUntergrund() const;
  std::uint8_t getBaumArt() const;
  void setUntergrund(std::uint8_t untergrund);
  void incUntergrundVariation();
  void setBaumArt(std::uint8_t baumArt);
  void incBaumVariation();
  std::uint8_t getFlussStueck() const { return 0; }

  int getHoeheOben() const;
  int getHoeheRechts() const;
  int getHoeheUnten() const;
  int getHoeheLinks() const;
  int getWasserSpiegelOben() const;
  int getWasserSpiegelRechts() const;
  int getWasserSpiegelUnten() const;
  int getWasserSpiegelLinks() const;
  const CFeldEcke & getFeldEckeOben() const;
  const CFeldEcke & getFeldEckeRechts() const;
  const CFeldEcke & getFeldEckeUnten() const;
  const CFeldEcke & getFeldEckeLinks() const;
  // The value's low byte; height 0 takes the trees off the fields around the corner.
  void setHoeheOben(int hoehe);
  void setHoeheRechts(int hoehe);
  void setHoeheUnten(int hoehe);
  void setHoeheLinks(int hoehe);
  int getMaxHoehe() const;
  int getMinHoehe() const;
  int getMaxWasserSpiegel() const;
  int getMinWasserSpiegel() const;
  // At one corner the water reaches the height.
  bool hatWasser() const;

  bool istEben() const;
  bool istRampeSWNO() const;
  bool istRampeSONW() const;
  bool istRampeNOSW() const;
  bool istRampeNWSO() const;
  // No building, no road and, outside edit mode, no rock.
  bool istHebbar() const;
  bool istSenkbar() const;

  // The terrain height at the centre of the field; 0 off the map.
  float getHoehe() const override { return getHoeheFeldMitte(); }
  float getHoeheFeldMitte() const;
  // The terrain height at a pixel offset inside the field's flat diamond (x from its left corner to
  // the east, y from the left-right line to the south). The surface is four triangles through the centre.
  float getHoeheFeldPosition(const CFloatVektor2D & punkt) const;

  // Ground changes after raising and lowering; true when the ground changed.
  bool ueberpruefeAufMeerWirdZuAnderemUntergrund();
  bool ueberpruefeAufUntergrundWirdZuMeer();
  bool ueberpruefeAufUntergrundWirdZuAnderemUntergrund() { return false; }

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CMapIterator & iterator);

protected:
  bool istRandfeld() const;
  void bewege(int spalten, int zeilen) { mPosition += CKoordinate(spalten, zeilen); }
  CKoordinate getEckeOben() const { return mPosition + CKoordinate(0, -1); }
  CKoordinate getEckeRechts() const { return mPosition + CKoordinate(1, 0); }
  CKoordinate getEckeUnten() const { return mPosition + CKoordinate(0, 1); }
  CKoordinate getEckeLinks() const { return mPosition + CKoordinate(-1, 0); }

  CMap * mpMap;
  CKoordinate mPosition;
};

// The position and one blank; the map is not written.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMapIterator & iterator);
// Puts the iterator on the simulation map and reads the position.
NORVELT_API std::istream & operator>>(std::istream & ein, CMapIterator & iterator);
