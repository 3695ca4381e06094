#pragma once

#include "sound/HallvinAPI.h"

// The main program's share of the audio engines, in one object: its constructor creates the
// sound-effect engine, the music player ("_main"), the ambience player ("_sub") and the effect
// engine and registers them in CTonEngine, in this order; its destructor deletes music, ambience,
// sound and effect engine in this order and clears each slot after its engine. Create it after the
// ground clock, on which the sound-effect engine registers. Without an audio device the engines
// play silently; the slots are never null while it lives.
class HALLVIN_API CTonEngineStart
{
public:
  CTonEngineStart();
  ~CTonEngineStart();
  CTonEngineStart(const CTonEngineStart &) = delete;
  CTonEngineStart & operator=(const CTonEngineStart &) = delete;

  // Entering the start screen: the music player's lists from "global/data/welt/", the start
  // screen's sound list, and the flag "Musik" applied to both players.
  static void betreteStartScreen();
  // Entering a game: every pending sound settled and the flag "Musik" applied to both players.
  static void betreteSpiel();
  // One pass of the message pump: each player that is through with its piece and pause picks the next.
  static void waehleNaechsteTracks();

private:
  static void wendeMusikFlagAn();
};
