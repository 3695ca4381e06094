#pragma once

#include "gui/framework/menus/AStatistikBalkenGruppe.h"

// The group of the count and percentage charts: three bars that fill from the bottom up.
class PAVRIN_API CStatistikBalkenGruppe : public AStatistikBalkenGruppe
{
public:
  explicit CStatistikBalkenGruppe(const CViewRechteck & rechteck);
  ~CStatistikBalkenGruppe() override;
};
