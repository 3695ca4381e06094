#pragma once

#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/KTasten.h"

#include <string>
#include <vector>

// What a key held down does at a consumer.
enum class ETastenRegel
{
  EinmalProDruck,        // acts on the press, once however long the key stays down
  WeiterSolangeGehalten, // acts on the press at once and goes on acting while the key stays down
  BeimLoslassen,         // acts once, when the key is let go
  NurSolangeGehalten     // acts only on what happens while the key is down (a modifier); a tap alone leaves nothing
};

// One place of the program that acts on keys: a name, the source file that asks, the logical keys it
// acts on (none listed: the key each of its objects is given, as a button's), and its rule for a held key.
struct STastenVerbraucher
{
  std::string name;
  std::string datei; // from the source root
  std::vector<int> tasten;
  ETastenRegel regel;
};

// Every consumer of keys, and the one door they take their keys from. The keyboard handler keeps every
// key state polled since the last frame, in order; the input facade (CEingabe::bearbeiteEingabe) hands
// each of them through the view tree, and the consumers ask that frame's CTastaturZustand. A burst of
// taps faster than the frames is therefore seen tap by tap, as long as a consumer that acts on a tap asks
// whether the key was just pressed (or just let go) and keeps the held state for what a held key does.
// A consumer that reads keys anywhere else (the window system's events, the handler outside the walk)
// sees only what is down at that moment and merges such a burst into one press.
//
// Whoever adds a consumer enters it here; the tests hold every source file that asks about keys against
// this list and play each entry's taps and held keys through the door.
class PAVRIN_API CTastenVerbraucher : public KTasten
{
public:
  static const std::vector<STastenVerbraucher> & alle();
  static const STastenVerbraucher * finde(const std::string & name);
  // The files that make up the door itself: they read the device and hand its states on.
  static const std::vector<std::string> & tuerDateien();
};
