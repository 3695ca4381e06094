#pragma once

#include "foundation/CRechteck.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CMapIterator.h"

// Walks the field positions of a rectangle of positions, row by row from the top and each row from
// west to east. The rectangle is not clipped to the map: positions off the map are visited too.
class NORVELT_API CMapAusschnittIterator : public CMapIterator
{
public:
  // The whole map.
  explicit CMapAusschnittIterator(CMap * map);
  CMapAusschnittIterator(const CMapAusschnittIterator &) = default;
  CMapAusschnittIterator & operator=(const CMapAusschnittIterator &) = default;
  ~CMapAusschnittIterator() override = default;

  // The position is not moved.
  void setAusschnitt(const CRechteck & ausschnitt) { mAusschnitt = ausschnitt; }
  const CRechteck & getAusschnitt() const { return mAusschnitt; }

  CKoordinate getRelativePosition() const;
  void setRelativePosition(const CKoordinate & position);
  int getRelativeSpalte() const { return getAbsoluteSpalte() - mAusschnitt.getPositionX(); }
  int getRelativeZeile() const { return getAbsoluteZeile() - mAusschnitt.getPositionY(); }

  void Anfang() override;
  void Weiter() override;
  bool istFertig() const override;

private:
  CRechteck mAusschnitt;
};
