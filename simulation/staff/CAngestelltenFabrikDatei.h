#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>

class CAnimateurFabrik;
class CBauarbeiterFabrik;
class CBeraterFabrik;
class CSpionFabrik;

// The staff factory file ("%AngestelltenFabrikDatei%"): the staff types of all four staff
// factories, as four blocks of full staff-type records, by position: builders, advisors,
// entertainers, spies. Each block first empties its factory. The path system reads it when it
// starts.
class NORVELT_API CAngestelltenFabrikDatei
{
public:
  // False (logged) when a block did not end at its closing brace; the blocks after a broken one
  // are read on as far as the input goes.
  static bool lade(std::istream & ein, CBauarbeiterFabrik & bauarbeiter, CBeraterFabrik & berater,
                   CAnimateurFabrik & animateure, CSpionFabrik & spione);
  // The same from the file of the path variable; a missing file is logged and leaves the factories
  // empty.
  static bool lade(CBauarbeiterFabrik & bauarbeiter, CBeraterFabrik & berater, CAnimateurFabrik & animateure,
                   CSpionFabrik & spione);
};
