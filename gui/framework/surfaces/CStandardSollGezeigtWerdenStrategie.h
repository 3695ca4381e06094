#pragma once

#include "gui/framework/surfaces/CAllgemeineSollGezeigtWerdenStrategie.h"

// The default: marking a view marks its children too (they draw over it); clearing touches only the
// view itself.
class PAVRIN_API CStandardSollGezeigtWerdenStrategie : public CAllgemeineSollGezeigtWerdenStrategie
{
public:
  explicit CStandardSollGezeigtWerdenStrategie(CTView * view) : CAllgemeineSollGezeigtWerdenStrategie(view) {}

  ISollGezeigtWerdenStrategie * clone() const override { return new CStandardSollGezeigtWerdenStrategie(*this); }
  void setSollGezeigtWerden(bool soll) override
  {
    mSollGezeigtWerden = soll;
    if (soll)
      markiereUnterViews();
  }
};
