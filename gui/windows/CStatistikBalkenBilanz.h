#pragma once

#include "gui/framework/menus/AStatistikBalken.h"

// A bar of the balance chart: it grows from the middle line, upwards for a positive and downwards for
// a negative value; the value is limited to -100 to 100 percent and halved, so 100 percent fills the
// upper half.
class PAVRIN_API CStatistikBalkenBilanz : public AStatistikBalken
{
public:
  explicit CStatistikBalkenBilanz(const CViewRechteck & rechteck);
  ~CStatistikBalkenBilanz() override;

  CViewRechteck berechneRechteck(const CProzentWert & wert) override;
};
