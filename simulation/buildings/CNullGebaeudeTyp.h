#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/CGebaeudeTyp.h"

#include <iosfwd>

// The type of no building: the type of the null building and of site placeholders whose footprint
// has no site type. Exists once, for the whole program.
class NORVELT_API CNullGebaeudeTyp : public CGebaeudeTyp
{
public:
  CNullGebaeudeTyp(const CNullGebaeudeTyp &) = delete;
  CNullGebaeudeTyp & operator=(const CNullGebaeudeTyp &) = delete;
  ~CNullGebaeudeTyp() override = default;

  static CNullGebaeudeTyp & getExemplar();

  bool istNullGebaeudeTyp() const override { return true; }

private:
  CNullGebaeudeTyp();
};

// The word "NullGebaeudeTyp".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CNullGebaeudeTyp & typ);
// Reads one word and discards it: the null type does not change.
NORVELT_API std::istream & operator>>(std::istream & ein, CNullGebaeudeTyp & typ);
