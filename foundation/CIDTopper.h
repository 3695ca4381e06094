#pragma once

#include "foundation/BrodminAPI.h"

#include <cstdint>

// The counter behind one family of identities: the highest number handed out or seen.
class BRODMIN_API CIDTopper
{
public:
  CIDTopper() = default;
  CIDTopper(const CIDTopper &) = default;
  CIDTopper & operator=(const CIDTopper &) = default;
  virtual ~CIDTopper() = default;

  std::uint32_t getNeueIDNummer() { return ++mTop; }
  void reset() { mTop = 0; }
  void maximiere(std::uint32_t n)
  {
    if (n > mTop)
      mTop = n;
  }
  std::uint32_t getTopID() const { return mTop; }

private:
  std::uint32_t mTop = 0;
};
