#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/CEreignisKarte.h"

#include <cstdint>
#include <list>
#include <string>

class CBasisEreignisKarte;

// The event-card deck of one game: at the start it reads the deck file and draws for every record
// whether its card happens in this game and at which step; every step it hands the cards whose
// step has come to the simulation's card schedule. All draws come from one named stream, so every
// machine of a network game deals the same deck. Not saved: a loaded game deals again.
//
// Deck file: records of seven items (kind, label, from, to, chance in percent, duration, message
// file), ended by the kind -1; at most mcMaxKarten records are read.
class NORVELT_API CEreignisKartenFabrik : public ASimulationsKlientIntern
{
public:
  static constexpr int mcMaxKarten = 100;

  CEreignisKartenFabrik() = default;
  CEreignisKartenFabrik(const CEreignisKartenFabrik &) = delete;
  CEreignisKartenFabrik & operator=(const CEreignisKartenFabrik &) = delete;
  ~CEreignisKartenFabrik() override = default;

  // A missing file leaves the deck empty. A record that cannot be read whole ends the list with a
  // log line: a file without its end mark deals what it holds, nothing more.
  void initialisiereStapel(const std::string & dateiName);
  // Takes ownership; a null card is ignored.
  void fuegeKarteEin(CBasisEreignisKarte * karte);
  void deckeFaelligeKartenAuf();
  // Drops the cards whose trigger step is at most the given one, unrevealed: a loaded game has
  // already lived through them.
  void verwirfKartenBis(std::uint32_t schritt);

  const std::list<CEreignisKarte> & getStapel() const { return mStapel; }

private:
  std::list<CEreignisKarte> mStapel; // latest trigger step first: the card due next is last
};
