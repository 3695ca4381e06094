#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/KKonstanten.h"

// The size of a map field on screen. Fixed: the pictures are drawn for it.
class BRODMIN_API KFeld : public KKonstanten
{
public:
  KFeld() = default;
  virtual ~KFeld() = default;

  static constexpr int mcFeldBreite = 150;
  static constexpr int mcFeldHoehe = 88;
  static const CFloatVektor2D mcFeldMitte;
};
