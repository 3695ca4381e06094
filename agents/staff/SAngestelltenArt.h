#pragma once

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"

#include <string>

// The four staff kinds as the staff overview's pages name them: the staff kind key of the pool and
// its events (also the middle part of the pages' layout keys), and the agent folder whose pictures
// stand for the kind.
struct SAngestelltenArt
{
  const char * typName; // the pool's kind key
  const char * ordner;  // "%Ingamemenue%agenten/<ordner>/"
};

inline constexpr SAngestelltenArt gAngestelltenArten[4] = {
  {"Bauarbeiter", "architekt"},
  {"Animateur", "reiseleiter"},
  {"Berater", "manager"},
  {"Spion", "sicherheit"},
};

// The total of a pool and its free places, as both pages show it: "3 (3 frei)". The free places are
// not clamped: more staff than places gives a negative number.
inline std::wstring angestelltenSummenText(int anzahl, int maximum)
{
  return Int2WString(anzahl) + L" (" + Int2WString(maximum - anzahl) + L" " + CUText("Angestellte frei").getText() +
         L")";
}
