/*
 * Counts milliseconds from the first call on the steady clock, which changes of the system time do
 * not shift.
 */
#include "platform/windows/Zeitgeber.h"

#include <chrono>

std::uint32_t GetTickCount()
{
  static const auto cStart = std::chrono::steady_clock::now();
  const auto vergangen = std::chrono::steady_clock::now() - cStart;
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(vergangen).count());
}
