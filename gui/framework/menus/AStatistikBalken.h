#pragma once

#include "foundation/CViewRechteck.h"
#include "gui/framework/menus/AUnterMenue.h"

#include <memory>

class CHintergrundGrafikDekorierer;
class CProzentWert;
class IGrafikObjekt;

// One bar of a statistics chart: a picture view inside the bar's rectangle whose extent the concrete
// bar computes from a percentage (berechneRechteck). The picture is shared by the bars of one series,
// so the bar never gives it back. A bar is rebuilt only when its value changes: a new picture shows
// from the next changed value, not at once.
class PAVRIN_API AStatistikBalken : public AUnterMenue
{
public:
  ~AStatistikBalken() override;

  // Stored only; the shown bar keeps its picture until the value changes.
  void setGrafik(IGrafikObjekt * grafik) { mpGrafik = grafik; }
  // Replaces the picture view when the value differs from the one shown (exact comparison).
  void setProzent(const CProzentWert & wert);

  // The picture view, null before the first value.
  CHintergrundGrafikDekorierer * getBalken() const { return mpBalken; }

protected:
  explicit AStatistikBalken(const CViewRechteck & rechteck);

  // The bar's picture view for the value, in the bar's own pixels.
  virtual CViewRechteck berechneRechteck(const CProzentWert & wert) = 0;

private:
  void entferneBalken();

  IGrafikObjekt * mpGrafik = nullptr;              // not owned, shared by a series
  CHintergrundGrafikDekorierer * mpBalken = nullptr; // child view; its picture is cleared before it dies
  std::unique_ptr<CProzentWert> mpWert;            // the value shown, none before the first
};
