#pragma once

#include "gui/framework/menus/AStatistikBalken.h"

// A bar of the count and percentage charts: it fills the bar's full width from the bottom edge up to
// the value's share of the height, the value limited to 0 to 100 percent and cut to whole percent.
class PAVRIN_API CStatistikBalken : public AStatistikBalken
{
public:
  explicit CStatistikBalken(const CViewRechteck & rechteck);
  ~CStatistikBalken() override;

  CViewRechteck berechneRechteck(const CProzentWert & wert) override;
};
