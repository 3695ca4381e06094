#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/IUrlaubsWelt.h"

// The words a setting has for its ground kinds and plants, in the answers of the builder's land
// tools and of the building placement (German, Windows-1252): under the sea the grass tool lays
// seagrass and the tree tools plant and clear seaweed and corals, and the player reads so. The
// beach, the savanna and every other setting share the land words.
struct NORVELT_API SLandWorte
{
  const char * untergrund[6]; // each ground kind's name, by its number ("Erde", "Sand", "Gras", ...)
  const char * werkzeug[6];   // the builder's tool that lays that kind; null where none does
  const char * schonSo[6];    // the refusal where every field has the kind already; null: the general one
  const char * nichtMehrAenderbar; // the fine sand that no builder changes any more
  const char * felsUnveraenderlich;
  const char * keinePflanzeImWasser;
  const char * keinePflanzeAufWeg;
  const char * keinePflanzeAufGebaeude;
  const char * keinePflanzeZumEntfernen;
};

class NORVELT_API CLandWorte
{
public:
  static const SLandWorte & getWorte(TUrlaubsWelt welt);
  // The words of the game's setting; the land words while no setting is known.
  static const SLandWorte & getWorte();
};
