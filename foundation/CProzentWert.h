#pragma once

#include "foundation/BrodminAPI.h"

#include <iosfwd>
#include <string>

// A percentage as a fraction: 1.0 is 100 %. Nothing keeps it within 0..1 except check().
class BRODMIN_API CProzentWert
{
public:
  CProzentWert() = default;
  CProzentWert(double wert) : mWert(wert) {}
  // Whole percent.
  CProzentWert(int prozent) : mWert(prozent / 100.0) {}
  CProzentWert(const CProzentWert &) = default;
  CProzentWert & operator=(const CProzentWert &) = default;
  virtual ~CProzentWert() = default;

  void setWert(double wert) { mWert = wert; }
  double getWert() const { return mWert; }
  // Whole percent, truncated toward zero.
  int getWertAlsInt() const;
  // The whole percent as decimal text, without a percent sign.
  std::string getWertAlsString() const;

  CProzentWert operator-(const CProzentWert & anderer) const { return mWert - anderer.mWert; }
  CProzentWert operator+(const CProzentWert & anderer) const { return mWert + anderer.mWert; }
  // 50 % of 50 % is 25 %.
  CProzentWert operator*(const CProzentWert & anderer) const { return mWert * anderer.mWert; }
  CProzentWert operator*(double faktor) const { return mWert * faktor; }
  bool operator==(const CProzentWert & anderer) const { return mWert == anderer.mWert; }
  bool operator==(int prozent) const { return getWertAlsInt() == prozent; }
  bool operator>(const CProzentWert & anderer) const { return mWert > anderer.mWert; }
  bool operator<(const CProzentWert & anderer) const { return mWert < anderer.mWert; }

  // Into 0..1; a value that is no number becomes 0.
  void check();

  // Chance tests: true with the probability the value gives. A certain or impossible chance draws
  // nothing, so it does not advance the simulation's stream.
  bool RandZufall() const;
  bool SimuZufall() const;

private:
  double mWert = 0.0;
};

// Text form: the percent in the stream's floating-point format, then '%': 50%, 33.3333%.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CProzentWert & wert);
// Reads a number and one more character (the percent sign, not checked). A failed read keeps the value.
BRODMIN_API std::istream & operator>>(std::istream & ein, CProzentWert & wert);
