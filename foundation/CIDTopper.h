#pragma once

#include "foundation/BrodminAPI.h"

#include <cstdint>

// The counter behind one family of identities: the highest number handed out or seen, and apart
// from it the highest number read from a text. A loaded game puts its counters back where the save
// had them; the numbers read tell how low they may go without handing out an identity the game
// holds.
class BRODMIN_API CIDTopper
{
public:
  CIDTopper() = default;
  CIDTopper(const CIDTopper &) = default;
  CIDTopper & operator=(const CIDTopper &) = default;
  virtual ~CIDTopper() = default;

  std::uint32_t getNeueIDNummer() { return ++mTop; }
  void reset()
  {
    mTop = 0;
    mGelesen = 0;
  }
  void maximiere(std::uint32_t n)
  {
    if (n > mTop)
      mTop = n;
  }
  std::uint32_t getTopID() const { return mTop; }
  void merkeGelesene(std::uint32_t n)
  {
    if (n > mGelesen)
      mGelesen = n;
  }
  std::uint32_t getHoechsteGelesene() const { return mGelesen; }

private:
  std::uint32_t mTop = 0;
  std::uint32_t mGelesen = 0;
};
