#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CIntvector2D.h"

#include <cstdint>
#include <map>

// A test aid: a script of mouse clicks (step number to screen position on an 800 x 600 screen) for
// hunting memory leaks by replaying the same session. Nothing in the game reads it.
class BRODMIN_API CSpeicherLeckDebugging
{
public:
  // Fills the left-click script.
  CSpeicherLeckDebugging();
  virtual ~CSpeicherLeckDebugging() = default;

  static std::map<std::int32_t, CIntvector2D> mLinksKlicks;
  static std::map<std::int32_t, CIntvector2D> mRechtsKlicks;

private:
  // Percent of the 800 x 600 screen to pixels, in integer arithmetic.
  static CIntvector2D Prozent2Intvektor(int p, int q);
};
