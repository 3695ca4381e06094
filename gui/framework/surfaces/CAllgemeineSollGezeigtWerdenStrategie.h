#pragma once

#include "gui/framework/surfaces/CAllgemeineViewStrategie.h"
#include "gui/framework/surfaces/ISollGezeigtWerdenStrategie.h"

// The mark itself; it starts set, so a new view is drawn in its first frame.
class PAVRIN_API CAllgemeineSollGezeigtWerdenStrategie : public CAllgemeineViewStrategie,
                                                        public ISollGezeigtWerdenStrategie
{
public:
  explicit CAllgemeineSollGezeigtWerdenStrategie(CTView * view) : CAllgemeineViewStrategie(view) {}
  CAllgemeineSollGezeigtWerdenStrategie(const CAllgemeineSollGezeigtWerdenStrategie &) = default;
  CAllgemeineSollGezeigtWerdenStrategie & operator=(const CAllgemeineSollGezeigtWerdenStrategie &) = default;

  bool getSollGezeigtWerden() const override { return mSollGezeigtWerden; }

protected:
  // Marks every child of the served view.
  void markiereUnterViews() const;

  bool mSollGezeigtWerden = true;
};
