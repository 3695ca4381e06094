#pragma once

#include "foundation/CKoordinate.h"
#include "gui/drawing/ACursorObjekt.h"

#include <cstdint>
#include <memory>

class CAnimierterRechteck;
class CDateiName;

// The tool cursor that plays a small animation from a file under "grafik/cursor/" on every field of
// the build area. It clears the last command error text once whenever the area's first field moves
// and hands the current error text to the tooltip every frame, so the tooltip shows why the tool's
// last check failed on this field. Areas of 600 fields or more draw no picture at all.
// The named tool cursors are subclasses that do nothing but fix the file.
class PAVRIN_API CAnimierterCursor : public ACursorObjekt
{
public:
  static constexpr int mcHoechstFelder = 600; // from this many fields on nothing is drawn

  explicit CAnimierterCursor(const CDateiName & animationsDatei);
  ~CAnimierterCursor() override;

  virtual CAnimierterRechteck * getAnimationsObjekt() const { return mpAnimationsObjekt.get(); }
  void berechneNeu() override {}
  void malen() override;

  const CKoordinate & getLetzteKoordinate() const { return mLetzteKoordinate; }
  // Pictures the last malen showed (0 when hidden or too large).
  std::int32_t getAnzahlGezeigt() const { return mAnzahlGezeigt; }

private:
  std::unique_ptr<CAnimierterRechteck> mpAnimationsObjekt;
  CKoordinate mLetzteKoordinate{0, 0}; // first field of the build area at the last malen
  std::int32_t mAnzahlGezeigt = 0;
};
