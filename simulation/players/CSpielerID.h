#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// The identity of a player, "#" and a number from a counter of its own. Every constructor raises
// the counter past the number it takes, so a later new identity never repeats it.
class NORVELT_API CSpielerID : public CID
{
public:
  CSpielerID();
  explicit CSpielerID(std::istream & ein);
  // "#n": network players take their network identity as n.
  explicit CSpielerID(std::uint32_t nummer);
  // Keeps the text as it is.
  explicit CSpielerID(const std::string & text);
  CSpielerID(const CSpielerID &) = default;
  CSpielerID & operator=(const CSpielerID &) = default;
  // Takes the other identity's text and raises the counter to its number.
  CSpielerID & operator=(const CID & andere);
  ~CSpielerID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is #1 again.
  static void reset();
};
