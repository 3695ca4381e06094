#pragma once

#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

// What the simulation knows, per hotel, about whether guests can walk into it: the answer of the
// last route search, kept with the generation of the guests' networks it was found on
// (IWegeSystem::getGenerationDerUrlauberWege). A new search runs only when a way came or went
// since; reading the answer for the screen, the hotel's window or the runner costs no search while
// nothing changed. It decides nothing for the guests themselves: each still judges his own booking.
class NORVELT_API CHotelErreichbarkeit
{
public:
  // The answer kept for the hotel if it was found on this generation; otherwise `suche` runs once and
  // its answer is kept. An empty answer (nothing can be said yet) is kept as well.
  std::optional<bool> erreichbar(std::uint32_t hotelID, std::uint64_t generation,
                                 const std::function<std::optional<bool>()> & suche);
  void vergissAlles() { mAntworten.clear(); }
  // Route searches run so far, for the tests that hold the count still while nothing changes.
  std::uint64_t getAnzahlSuchen() const { return mAnzahlSuchen; }

  // The one of the process: the answers carry generations no other game shares, so none is taken
  // for another's, and a test's reset only keeps the map small.
  static CHotelErreichbarkeit & getInstanz();

private:
  struct SAntwort
  {
    std::uint64_t mGeneration = 0;
    std::optional<bool> mErreichbar;
  };
  std::map<std::uint32_t, SAntwort> mAntworten; // by the hotel's building id
  std::uint64_t mAnzahlSuchen = 0;
};
