/*
 * Turns the stored fraction into whole percent and text, clamps it, and draws chances against it.
 */
#include "foundation/CProzentWert.h"

#include "foundation/Abschneiden.h"
#include "foundation/CHelfer.h"
#include "foundation/ZufallSimu.h"

#include <cstdlib>
#include <istream>
#include <ostream>

int CProzentWert::getWertAlsInt() const { return schneideAb(mWert * 100.0); }

std::string CProzentWert::getWertAlsString() const { return Int2String(getWertAlsInt()); }

void CProzentWert::check()
{
  // Every comparison with NaN is false, so the negated test catches it along with negative values.
  if (!(mWert >= 0.0))
    mWert = 0.0;
  else if (mWert > 1.0)
    mWert = 1.0;
}

bool CProzentWert::RandZufall() const
{
  if (mWert >= 1.0)
    return true;
  if (!(mWert > 0.0))
    return false;
  // 0 to 1 in steps of 1/32767 on every platform, whatever the C runtime's RAND_MAX.
  const double r = (std::rand() % 32768) / 32767.0;
  // A draw of 32767 makes r exactly 1.0, so a certain chance has to return before this.
  return r < mWert;
}

bool CProzentWert::SimuZufall() const
{
  if (mWert >= 1.0)
    return true;
  if (!(mWert > 0.0))
    return false;
  // Modulo 101, so 0..100: a value of 0.5 wins 50 chances of 101.
  const int r = getNaechsterZufallSimu("CProzentWert::SimuZufall") % 101;
  // Compares in whole percent: 0.257 counts as 25, so the draws 0 to 24 win.
  return r < getWertAlsInt();
}

std::ostream & operator<<(std::ostream & aus, const CProzentWert & wert) { return aus << wert.getWert() * 100.0 << '%'; }

std::istream & operator>>(std::istream & ein, CProzentWert & wert)
{
  double prozent = 0.0;
  char zeichen = 0;
  if (ein >> prozent >> zeichen)
    wert.setWert(prozent / 100.0);
  return ein;
}
