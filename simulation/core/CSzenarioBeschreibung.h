#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>

// The description of one playable scenario. The set-up parameters own the description of their
// game, copy it with themselves and carry it in their text form.
class NORVELT_API CSzenarioBeschreibung
{
public:
  CSzenarioBeschreibung() = default;
  CSzenarioBeschreibung(const CSzenarioBeschreibung &) = default;
  CSzenarioBeschreibung & operator=(const CSzenarioBeschreibung &) = default;
  virtual ~CSzenarioBeschreibung() = default;
};

// "NULL " for no description, else "NICHTNULL " and the description.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSzenarioBeschreibung * const & beschreibung);
// One word: "NICHTNULL" gives a new description read from the stream, any other word none. The
// caller owns the result; a description held before is not deleted.
NORVELT_API std::istream & operator>>(std::istream & ein, CSzenarioBeschreibung *& beschreibung);
