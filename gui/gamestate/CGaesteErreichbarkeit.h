#pragma once

#include "gui/framework/PavrinAPI.h"

class IGebaeude;

// Whether guests can get to a building at all: from where they arrive (every guest source, that is
// the airport, bus stops and car parks) over the guests' footpaths that are not flooded to the
// building's guest access. The answer is what the player needs when a hotel stays empty with guests
// on the paths; it is a yes or no, no route: the guests' own search decides the way they take.
class PAVRIN_API CGaesteErreichbarkeit
{
public:
  // A finished hotel or attraction: the kinds of building that wait for guests.
  static bool empfaengtGaeste(const IGebaeude & gebaeude);
  // False when no guest source reaches the building's guest access (or it has none, no path touching
  // it). True where nothing can be said: no path system, or no source yet from which guests arrive.
  static bool istErreichbar(const IGebaeude & gebaeude);

  // What the player reads where a building is cut off.
  static constexpr const char * mcUnerreichbar =
    "Kein Gast kann es erreichen: kein Weg f\xFChrt vom Flughafen oder vom B\xFCro hierher";
};
