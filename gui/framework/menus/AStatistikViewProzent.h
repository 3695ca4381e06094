#pragma once

#include "gui/framework/menus/AStatistikView.h"

// A chart of percentages: the scale stays 0 to 100 and is labelled "100%", "50%", "0%"; each value
// is taken as a percentage, and the bars limit values outside 0 to 100.
class PAVRIN_API AStatistikViewProzent : public AStatistikView
{
public:
  ~AStatistikViewProzent() override;

  using AUnterMenue::aktualisiere;

protected:
  explicit AStatistikViewProzent(const CViewRechteck & rechteck);

  void aktualisiere(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9) override;
};
