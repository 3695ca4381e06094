#include "gui/gamestate/CSpielAnsichtsZeichnerFabrik.h"

#include "gui/drawing/IGrafikKnotenZeichner.h"

std::unique_ptr<IGrafikKnotenZeichner> CSpielAnsichtsZeichnerFabrik::erzeuge(ESpielAnsichtsZeichner art)
{
  // Each drawer joins here when it is built.
  switch (art)
  {
    default:
      return nullptr;
  }
}
