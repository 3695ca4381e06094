/*
 * Gives derived classes a shared default font size of 12, fixed at compile time.
 */
#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/KKonstanten.h"

// Constants of the presentation.
class BRODMIN_API KDarstellung : public KKonstanten
{
public:
  KDarstellung() = default;
  virtual ~KDarstellung() = default;

protected:
  static constexpr int mcStandardSchriftgroesse = 12;
};
