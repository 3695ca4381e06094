#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/CGebaeude.h"

// The building on every field without one. Exists once, for the whole program, and carries the
// building identifier number 1.
class NORVELT_API CNullGebaeude : public CGebaeude
{
public:
  ~CNullGebaeude() override = default;

  static CNullGebaeude & getExemplar();

  bool istNullGebaeude() const override { return true; }
  // "keinGebaeude"
  void speicher(std::ostream & aus) const override;

private:
  CNullGebaeude();
};
