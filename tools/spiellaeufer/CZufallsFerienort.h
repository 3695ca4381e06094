#pragma once

#include "foundation/CKoordinate.h"
#include "tools/spiellaeufer/OrtsHilfen.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class CBauarbeiter;
class CGebaeudeTyp;
class CSimulation;
class IGebaeude;

// A resort a player could build, drawn for a seed (the runner's --zufallsort): two footpaths off the
// local player's network, then a hotel, two attractions and a restaurant, each of a type drawn among
// those of its kind (attractions and restaurant of the hotel's comfort class where the world has
// such) and on a field drawn among all those the building order accepts for the
// player's builders at that moment, one order per free builder; when no field takes a kind, an
// information office widens the catchment area first. The draws come from a generator of its own,
// so the game's own random stream sees the same calls as without it.
class CZufallsFerienort
{
public:
  explicit CZufallsFerienort(unsigned int saat) : mZufall(saat) {}

  // Before each step: lays the paths at the first call, and gives every free builder of the local
  // player the next building, every hundred steps until all are ordered.
  void schritt(CSimulation & simulation, std::uint32_t jetzt);
  // "Zufallsort: <type> (c,r) | ... | Hotel <type> Betten N | verbunden ja|nein": what stands
  // (sites count), the hotel's beds and whether the hotel and an attraction stand on one footpath
  // network with the office the guests come from.
  std::string beschreibung(CSimulation & simulation) const;

private:
  enum class EArt
  {
    Hotel,
    Attraktion,
    Restaurant,
    Buero,
    Weg
  };
  struct SGebaut
  {
    EArt art;
    std::string typ;
    CKoordinate feld;
  };

  void legeWege(CSimulation & simulation, CBauarbeiter & bauarbeiter);
  // Orders one building of the kind; false when no type of it fits anywhere.
  bool bestelle(CSimulation & simulation, CBauarbeiter & bauarbeiter, EArt art);
  std::vector<const CGebaeudeTyp *> typenDerArt(CSimulation & simulation, EArt art) const;
  std::size_t ziehe(std::size_t anzahl) { return zieheAus(mZufall, anzahl); }

  std::mt19937 mZufall;
  bool mWegeGelegt = false;
  bool mBueroBestellt = false;
  int mHotelKomfort = 0; // the comfort class of the hotel ordered; 0 before
  std::uint32_t mNaechsterVersuch = 0;
  std::vector<EArt> mOffen{EArt::Hotel, EArt::Attraktion, EArt::Attraktion, EArt::Restaurant};
  std::vector<SGebaut> mGebaut;
  std::vector<std::string> mNichtGebaut;
};
