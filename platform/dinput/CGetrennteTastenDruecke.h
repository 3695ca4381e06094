#pragma once

#include <array>
#include <cstdint>

union SDL_Event;

// Tells a key tapped again from a key held. SDL's X11 layer takes a key let go and pressed again in
// the same millisecond for the window system's key repeat: it drops the release and reports the
// press as a repeat, so a burst of taps (a fast typist, a macro, a test's xdotool) reads as one long
// press. With the window system's detectable repeat a held key's repeats come without any release
// in between, so the raw events under SDL's still show which presses followed a release. This class
// watches those raw events (SDL's window-system events) and answers, for a key press that SDL calls
// a repeat, whether the key had really been let go before it.
//
// Where SDL delivers no raw events (no X11, or a driver without them) every repeat stays a repeat,
// as before.
class CGetrennteTastenDruecke
{
public:
  // Asks SDL for the window system's raw events; without them the answers stay "held".
  static void schalteRoheEreignisseEin();

  // Feed every SDL event in the order SDL delivers it.
  void wennEreignis(const SDL_Event & ereignis);
  // The raw events themselves, for the event handler and for tests: a key (window-system key code)
  // going down or up.
  void wennRohesEreignis(bool druck, unsigned int tastenCode);
  // For the key press SDL reported last, marked as a repeat: true when the raw events let the key go
  // in between, so the press is a tap of its own.
  bool warNeuerDruck() const { return mLetzterDruckNachLoslassen; }

private:
  std::array<bool, 256> mLosgelassen{}; // by window-system key code: the last raw event was a release
  bool mLetzterDruckNachLoslassen = false;
};
