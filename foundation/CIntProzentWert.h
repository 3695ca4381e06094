#pragma once

#include "foundation/BrodminAPI.h"

#include <cstdint>
#include <iosfwd>

// A whole number of percent: 100 is 100 %. Held as given; only the arithmetic clamps.
class BRODMIN_API CIntProzentWert
{
public:
  CIntProzentWert() = default;
  CIntProzentWert(int wert) : mWert(wert) {}
  CIntProzentWert(const CIntProzentWert &) = default;
  CIntProzentWert & operator=(const CIntProzentWert &) = default;
  virtual ~CIntProzentWert() = default;

  void setWert(int wert) { mWert = wert; }
  int getWert() const { return mWert; }

  bool operator==(const int & wert) const { return mWert == wert; }
  bool operator==(const CIntProzentWert & anderer) const { return mWert == anderer.mWert; }
  // Not below 0.
  CIntProzentWert operator-(const CIntProzentWert & anderer) const;
  // Not above 100.
  CIntProzentWert operator+(const CIntProzentWert & anderer) const;
  // The product of the two numbers (not divided by 100), within 0..100.
  CIntProzentWert operator*(const CIntProzentWert & anderer) const;

  // Chance tests; each draws one number, also for a certain or impossible chance.
  bool RandZufall() const;
  bool SimuZufall() const;

private:
  std::int32_t mWert = 0;
};

// Text form: the number, then '%': 75%.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CIntProzentWert & wert);
// Reads a number and one more character (the percent sign, not checked). A failed read keeps the value.
BRODMIN_API std::istream & operator>>(std::istream & ein, CIntProzentWert & wert);
