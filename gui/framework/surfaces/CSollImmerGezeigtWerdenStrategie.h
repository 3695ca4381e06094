#pragma once

#include "gui/framework/surfaces/CAllgemeineSollGezeigtWerdenStrategie.h"

// For views that change every frame (the game view, running texts): the mark never clears, and every
// setting of it marks the children, so the view and its children are drawn in every frame.
class PAVRIN_API CSollImmerGezeigtWerdenStrategie : public CAllgemeineSollGezeigtWerdenStrategie
{
public:
  explicit CSollImmerGezeigtWerdenStrategie(CTView * view) : CAllgemeineSollGezeigtWerdenStrategie(view) {}

  ISollGezeigtWerdenStrategie * clone() const override { return new CSollImmerGezeigtWerdenStrategie(*this); }
  void setSollGezeigtWerden(bool) override
  {
    mSollGezeigtWerden = true;
    markiereUnterViews();
  }
};
