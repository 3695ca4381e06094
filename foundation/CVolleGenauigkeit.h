#pragma once

#include <ios>
#include <limits>

// While it lives, the stream writes every float with the digits that read back as the same float:
// the six digits of the default form round, and what reads the text (a loaded game, a peer of a
// network game) would go on from other numbers than the writer's.
class CVolleGenauigkeit
{
public:
  explicit CVolleGenauigkeit(std::ios_base & strom)
    : mStrom(strom), mVorher(strom.precision(std::numeric_limits<float>::max_digits10))
  {
  }
  ~CVolleGenauigkeit() { mStrom.precision(mVorher); }
  CVolleGenauigkeit(const CVolleGenauigkeit &) = delete;
  CVolleGenauigkeit & operator=(const CVolleGenauigkeit &) = delete;

private:
  std::ios_base & mStrom;
  std::streamsize mVorher;
};
