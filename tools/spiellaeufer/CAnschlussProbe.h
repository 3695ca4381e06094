#pragma once

#include "foundation/CKoordinate.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

class CSimulation;

// Drags a player could make beside his guests' network, drawn for a seed (the runner's
// --anschlussprobe N): N footpaths, in turn one that goes on from the network, one that stops a
// field short of it, one that meets it only at a corner and one that meets only a car road, each with
// a hotel ordered beside its far end and nowhere near the network else. For each it keeps the word
// the game view shows (the path's "joined", the place's "reachable") and whether the cut-off notice
// came right after the order; while the game runs it counts the guests the hotel ever held at once.
// The draws come from a generator of its own, so the game's random stream sees the same calls.
class CAnschlussProbe
{
public:
  CAnschlussProbe(unsigned int saat, int anzahl) : mZufall(saat), mAnzahl(anzahl) {}

  // Before each step: lays and orders everything at the first step with free builders, then counts.
  void schritt(CSimulation & simulation);
  // One line a drag: "Anschlussprobe: <kind> (c,r)-(c,r) Weg ja|nein Bauplatz ja|nein gemeldet ja|nein
  // Gaeste N", and "Anschlussprobe: keine" when nothing could be drawn.
  std::string beschreibung() const;

private:
  struct SProbe
  {
    std::string art;
    CKoordinate von, bis, hotel;
    bool wegAngeschlossen = false;
    bool bauplatzErreichbar = false;
    bool gemeldet = false;
    int gaeste = 0;
  };

  void lege(CSimulation & simulation);
  int ziehe(int anzahl) { return anzahl <= 0 ? 0 : std::uniform_int_distribution<int>(0, anzahl - 1)(mZufall); }

  std::mt19937 mZufall;
  int mAnzahl = 0;
  bool mGelegt = false;
  std::vector<SProbe> mProben;
};
