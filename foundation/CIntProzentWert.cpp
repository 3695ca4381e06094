/*
 * Does percent arithmetic and chance tests on whole numbers. Each operator clamps only as its own
 * rule asks, then begrenzt() brings the 64-bit result back to 32 bits.
 */
#include "foundation/CIntProzentWert.h"

#include "foundation/ZufallSimu.h"

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <limits>
#include <ostream>

namespace
{
// Sums and products are formed in 64 bits; what lies beyond the 32-bit range saturates.
std::int32_t begrenzt(std::int64_t wert)
{
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(wert, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}
} // namespace

CIntProzentWert CIntProzentWert::operator-(const CIntProzentWert & anderer) const
{
  // Only the lower end is clamped: 20 - 50 gives 0, but 150 - 20 stays 130.
  return begrenzt(std::max<std::int64_t>(std::int64_t{mWert} - anderer.mWert, 0));
}

CIntProzentWert CIntProzentWert::operator+(const CIntProzentWert & anderer) const
{
  return begrenzt(std::min<std::int64_t>(std::int64_t{mWert} + anderer.mWert, 100));
}

CIntProzentWert CIntProzentWert::operator*(const CIntProzentWert & anderer) const
{
  return begrenzt(std::clamp<std::int64_t>(std::int64_t{mWert} * anderer.mWert, 0, 100));
}

// The remainder lies in 0..99, so a value of 100 or more always hits and 0 or less never does.
bool CIntProzentWert::RandZufall() const { return std::rand() % 100 < mWert; }

bool CIntProzentWert::SimuZufall() const { return getNaechsterZufallSimu("CIntProzentWert::SimuZufall") % 100 < mWert; }

std::ostream & operator<<(std::ostream & aus, const CIntProzentWert & wert) { return aus << wert.getWert() << '%'; }

std::istream & operator>>(std::istream & ein, CIntProzentWert & wert)
{
  // Both parts go into locals first, so a number without a following character does not change the
  // value.
  std::int32_t zahl = 0;
  char zeichen = 0;
  if (ein >> zahl >> zeichen)
    wert.setWert(zahl);
  return ein;
}
