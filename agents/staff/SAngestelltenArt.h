#pragma once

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
