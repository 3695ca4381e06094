#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CKoordinate.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/map/CMap.h"

#include <set>

// A drawer's subscription to the height changes of the running game's map. It registers when it is
// made, if a game with a map runs, and gives the registration up when it ends, at the map the game
// holds then, so the drawer holding it is never called after its end. Never copied or moved: the map
// keeps its address.
template <class TEigentuemer>
class CHoehenAenderungsAbo
{
public:
  using TMethode = void (TEigentuemer::*)(const std::set<CKoordinate> &);

  CHoehenAenderungsAbo(TEigentuemer * eigentuemer, TMethode methode) : mBehandler(eigentuemer, methode)
  {
    if (CMap * map = aktuelleMap())
    {
      map->anmeldenAnEreignisAenderungHoehen(&mBehandler);
      mAngemeldet = true;
    }
  }
  ~CHoehenAenderungsAbo()
  {
    if (CMap * map = mAngemeldet ? aktuelleMap() : nullptr)
      map->abmeldenVonEreignisAenderungHoehen(&mBehandler);
  }
  CHoehenAenderungsAbo(const CHoehenAenderungsAbo &) = delete;
  CHoehenAenderungsAbo & operator=(const CHoehenAenderungsAbo &) = delete;

private:
  static CMap * aktuelleMap()
  {
    return ASimulationsKlientExtern::existiertSimulation() ? ASimulationsKlientExtern::getSimulation().getMapConst()
                                                          : nullptr;
  }

  CEreignisBehandler1<TEigentuemer, const std::set<CKoordinate> &> mBehandler;
  bool mAngemeldet = false;
};
