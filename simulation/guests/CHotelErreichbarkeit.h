#pragma once

#include "foundation/CEreignisVerbindung1.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class IGebaeude;

// What the simulation knows, per hotel, about whether guests can walk into it: the answer of the
// last route search, kept with the generation of the guests' networks it was found on
// (IWegeSystem::getGenerationDerUrlauberWege). A new search runs only when a way came or went
// since; reading the answer for the screen, the hotel's window or the runner costs no search while
// nothing changed. It decides nothing for the guests themselves: each still judges his own booking.
//
// One belongs to each game (the simulation object owns it) and goes with it; a demolished hotel's
// answer goes with the hotel, so that a building given its identity later is searched afresh.
class NORVELT_API CHotelErreichbarkeit
{
public:
  CHotelErreichbarkeit();
  ~CHotelErreichbarkeit();
  CHotelErreichbarkeit(const CHotelErreichbarkeit &) = delete;
  CHotelErreichbarkeit & operator=(const CHotelErreichbarkeit &) = delete;

  // The answer kept for the hotel if it was found on this generation; otherwise `suche` runs once and
  // its answer is kept. An empty answer (nothing can be said yet) is kept as well.
  std::optional<bool> erreichbar(std::uint32_t hotelID, std::uint64_t generation,
                                 const std::function<std::optional<bool>()> & suche);
  // Whether an answer is kept for the hotel, whatever generation it was found on.
  bool hatAntwort(std::uint32_t hotelID) const { return mAntworten.count(hotelID) != 0; }
  std::size_t getAnzahlAntworten() const { return mAntworten.size(); }
  // Route searches run so far, for the tests that hold the count still while nothing changes.
  std::uint64_t getAnzahlSuchen() const { return mAnzahlSuchen; }

private:
  void wennGebaeudeWirdRecycled(IGebaeude & gebaeude);

  struct SAntwort
  {
    std::uint64_t mGeneration = 0;
    std::optional<bool> mErreichbar;
  };
  std::map<std::uint32_t, SAntwort> mAntworten; // by the hotel's building id
  std::uint64_t mAnzahlSuchen = 0;
  std::unique_ptr<CEreignisVerbindung1<IGebaeude &>> mpBehandlerRecycled; // on the factory's demolition event
};
