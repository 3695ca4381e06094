#pragma once

// Test-only: the X pointer back in the middle of the screen, where a fresh display has it. The
// program's own cursor starts in the middle and follows the pointer's motion, so a test that clicks at
// points of its window wants both to start together; an earlier test on the same display may have
// left the pointer anywhere.

#include <cstdlib>

inline void stelleZeigerInDieMitte()
{
  [[maybe_unused]] const int ergebnis =
    std::system("xdotool mousemove $(xdotool getdisplaygeometry | awk '{print int($1 / 2), int($2 / 2)}') "
                ">/dev/null 2>&1");
}
