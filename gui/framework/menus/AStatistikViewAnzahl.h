#pragma once

#include "gui/framework/menus/AStatistikView.h"

// A chart of counts: the scale runs from 0 to the largest value raised to the next multiple of 10
// (at least 10), labelled with the top, half of it and 0.
class PAVRIN_API AStatistikViewAnzahl : public AStatistikView
{
public:
  ~AStatistikViewAnzahl() override;

  using AUnterMenue::aktualisiere;

protected:
  explicit AStatistikViewAnzahl(const CViewRechteck & rechteck);

  void aktualisiere(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9) override;
};
