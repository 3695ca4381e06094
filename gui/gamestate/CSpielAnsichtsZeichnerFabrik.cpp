#include "gui/gamestate/CSpielAnsichtsZeichnerFabrik.h"

#include "gui/drawing/IGrafikKnotenZeichner.h"

#include <map>

namespace
{
std::map<ESpielAnsichtsZeichner, CSpielAnsichtsZeichnerFabrik::TErzeuger> & zeichnerErzeuger()
{
  static std::map<ESpielAnsichtsZeichner, CSpielAnsichtsZeichnerFabrik::TErzeuger> erzeuger;
  return erzeuger;
}
} // namespace

std::unique_ptr<IGrafikKnotenZeichner> CSpielAnsichtsZeichnerFabrik::erzeuge(ESpielAnsichtsZeichner art)
{
  const auto it = zeichnerErzeuger().find(art);
  if (it == zeichnerErzeuger().end() || !it->second)
    return nullptr;
  return it->second();
}

void CSpielAnsichtsZeichnerFabrik::registriere(ESpielAnsichtsZeichner art, TErzeuger erzeuger)
{
  if (erzeuger)
    zeichnerErzeuger()[art] = std::move(erzeuger);
  else
    zeichnerErzeuger().erase(art);
}

void CSpielAnsichtsZeichnerFabrik::zuruecksetzen() { zeichnerErzeuger().clear(); }
