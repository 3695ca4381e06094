#pragma once

// Display tests wait on what the program shows, never on a count of frames or a fixed time: a loaded
// machine draws fewer frames in a second, and the window system delivers synthetic input later.

#include <chrono>
#include <functional>

// Runs one pass of the program's loop after another until the condition holds. False when it still
// does not hold after the deadline, which is generous so that a machine loaded four times over passes.
inline bool bildBis(const std::function<void()> & bild, const std::function<bool()> & bedingung,
                    std::chrono::seconds frist = std::chrono::seconds(60))
{
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (!bedingung())
  {
    if (std::chrono::steady_clock::now() > ende)
      return false;
    bild();
  }
  return true;
}
