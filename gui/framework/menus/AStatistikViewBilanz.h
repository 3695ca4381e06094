#pragma once

#include "gui/framework/menus/AStatistikView.h"

// A chart of amounts of money: the scale is symmetric around 0, from minus to plus the largest absolute
// value raised to the next multiple of 10 (at least 10); bars grow up or down from the middle line.
// The labels show the top, 0 and the bottom as money.
class PAVRIN_API AStatistikViewBilanz : public AStatistikView
{
public:
  ~AStatistikViewBilanz() override;

  using AUnterMenue::aktualisiere;

protected:
  explicit AStatistikViewBilanz(const CViewRechteck & rechteck);

  void aktualisiere(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9) override;
};
