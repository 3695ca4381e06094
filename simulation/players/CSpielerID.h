#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>
#include <string>

// The identity of a player, "#" and a number from a counter of its own. Every constructor raises
// the counter past the number it takes, so a later new identity never repeats it.
//
// Numbers above mcHoechsteGezaehlteNummer keep their text but leave the counter alone: they come
// from outside (a network player's id, a save or a command text), and a counter raised to the
// 32-bit limit would hand out "#0" (no player) next. Counted numbers never get that high, so the
// two ranges cannot meet.
class NORVELT_API CSpielerID : public CID
{
public:
  static constexpr std::uint32_t mcHoechsteGezaehlteNummer = 0x7FFFFFFFu;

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

private:
  // Undoes a raise of the counter beyond the counted range; vorher is the counter before it.
  static void begrenzeZaehler(std::uint32_t vorher);
};
