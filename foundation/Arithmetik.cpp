/*
 * Truncating conversions, division and remainder that round down for positive divisors, and a
 * nearest-point comparison, none of them keeping state; a zero divisor is the one case that
 * reaches the log.
 */
#include "foundation/Arithmetik.h"

#include "foundation/CLog.h"

#include <cmath>
#include <string>

namespace
{
// A divisor of 0 is logged and gives 0 instead of ending the program.
bool teilerIstNull(std::int32_t b, const char * wer)
{
  if (b != 0)
    return false;
  CLog::fehler(std::string(wer) + ": Division durch 0");
  return true;
}
} // namespace

int roundup(float x)
{
  // Zero takes this branch, so roundup(0) is 1.
  if (x >= 0)
    return static_cast<int>(x) + 1;
  return -(static_cast<int>(-x) + 1);
}

int rounddown(float x) { return static_cast<int>(x); }

int signum(int a) { return a > 0 ? 1 : -1; }

// Both are formed in 64 bits so that coordinates near the limits cannot overflow on the way.
std::int32_t SafeDiv(const std::int32_t & a, const std::int32_t & b)
{
  if (teilerIstNull(b, "SafeDiv"))
    return 0;
  const std::int64_t zaehler = a;
  const std::int64_t nenner = b;
  if (zaehler >= 0)
    return static_cast<std::int32_t>(zaehler / nenner);
  // Subtracting nenner - 1 first turns truncation into rounding down: -6 and 5 give -10 / 5 = -2,
  // -5 and 5 give -9 / 5 = -1.
  return static_cast<std::int32_t>((zaehler - nenner + 1) / nenner);
}

std::int32_t SafeMod(const std::int32_t & a, const std::int32_t & b)
{
  if (teilerIstNull(b, "SafeMod"))
    return 0;
  const std::int64_t zaehler = a;
  const std::int64_t nenner = b;
  if (zaehler >= 0)
    return static_cast<std::int32_t>(zaehler % nenner);
  // The inner remainder can be negative: -7 % 5 is -2, and adding 5 gives 3. The outer % brings
  // the 5 that -5 would yield back to 0.
  return static_cast<std::int32_t>(((zaehler % nenner) + nenner) % nenner);
}

int sqr(int a) { return a * a; }

float dist(float x1, float y1, int x2, int y2)
{
  const double dx = static_cast<double>(x2) - static_cast<double>(x1);
  const double dy = static_cast<double>(y2) - static_cast<double>(y1);
  return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

void shorter(int * bestX, int * bestY, int x, int y, float refX, float refY)
{
  // The current best is read first, so the caller must have set *bestX and *bestY to a starting
  // candidate.
  if (dist(refX, refY, x, y) < dist(refX, refY, *bestX, *bestY))
  {
    *bestX = x;
    *bestY = y;
  }
}
