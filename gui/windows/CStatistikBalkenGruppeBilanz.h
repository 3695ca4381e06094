#pragma once

#include "gui/framework/menus/AStatistikBalkenGruppe.h"

// The group of the balance chart: three bars that grow from the middle line.
class PAVRIN_API CStatistikBalkenGruppeBilanz : public AStatistikBalkenGruppe
{
public:
  explicit CStatistikBalkenGruppeBilanz(const CViewRechteck & rechteck);
  ~CStatistikBalkenGruppeBilanz() override;
};
