#pragma once

// The four staff kinds as the staff overview's pages name them: the staff kind key of the pool and
// its events, and the agent folder whose pictures stand for the kind.
struct SAngestelltenArt
{
  const char * typName;  // the pool's kind key
  const char * menue;    // the layout key's middle part
  const char * ordner;   // "%Ingamemenue%agenten/<ordner>/"
};

inline constexpr SAngestelltenArt gAngestelltenArten[4] = {
  {"Bauarbeiter", "Bauarbeiter", "architekt"},
  {"Animateur", "Animateur", "reiseleiter"},
  {"Berater", "Berater", "manager"},
  {"Spion", "Spion", "sicherheit"},
};
