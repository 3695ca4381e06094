#pragma once

// Every way a standing building goes in a running game: a demolition command, sabotage, an
// earthquake (the area torn down) and the factory's own recycling with the field emptied first.

#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CSimulationsBefehlFlaecheAbreissen.h"
#include "simulation/commands/CSimulationsBefehlGebaeudeAbreissen.h"
#include "simulation/commands/CSimulationsBefehlSabotageAbreissen.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMap.h"

#include <functional>
#include <vector>

struct SAbrissWeg
{
  const char * name;
  std::function<void(CMap &, CGebaeudeFabrik &, IGebaeude &)> reisseAb;
};

inline const std::vector<SAbrissWeg> & abrissWege()
{
  static const std::vector<SAbrissWeg> wege = {
    {"Abrissbefehl", [](CMap &, CGebaeudeFabrik &, IGebaeude & g) { CSimulationsBefehlGebaeudeAbreissen(g).fuehreAus(); }},
    {"Sabotage",
     [](CMap & map, CGebaeudeFabrik &, IGebaeude & g) { CSimulationsBefehlSabotageAbreissen(CBauFlaeche(&map, g)).fuehreAus(); }},
    {"Erdbeben",
     [](CMap & map, CGebaeudeFabrik &, IGebaeude & g)
     {
       CBauFlaeche flaeche(&map, g);
       CSimulationsBefehlFlaecheAbreissen(flaeche).fuehreAus();
     }},
    {"Fabrik",
     [](CMap & map, CGebaeudeFabrik & fabrik, IGebaeude & g)
     {
       CBauFlaeche flaeche(&map, g);
       flaeche.GebaeudeBauenOhneSicherheitsabfrage(CGebaeudeFabrik::getNullGebaeude());
       fabrik.recycleGebaeudeKompositum(g);
     }},
  };
  return wege;
}
