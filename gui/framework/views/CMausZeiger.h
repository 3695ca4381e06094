#pragma once

#include "foundation/CIntvector2D.h"
#include "gui/framework/views/CSkalierteGrafikView.h"

// The pointer sprite the system draws itself (the mouse device is held exclusively, so there is no
// system pointer). Its position is the mouse position; it draws its picture unscaled straight into
// the back buffer with the hot spot on that position. The picture stays the caller's.
class PAVRIN_API CMausZeiger : public CSkalierteGrafikView
{
public:
  CMausZeiger(IGrafikObjekt & grafik, const CIntvector2D & sollGroesse, const CIntvector2D & hotSpot);
  ~CMausZeiger() override;

  // Takes effect at the next drawing pass.
  void setMauszeiger(IGrafikObjekt & grafik, const CIntvector2D & hotSpot);
  const CIntvector2D & getHotSpot() const { return mHotSpot; }

  void zeigeDich() override;

private:
  static CRechteck bildschirm();

  CIntvector2D mHotSpot; // in the picture's pixels
};
