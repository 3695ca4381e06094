#include "simulation/guests/CHotelErreichbarkeit.h"

std::optional<bool> CHotelErreichbarkeit::erreichbar(std::uint32_t hotelID, std::uint64_t generation,
                                                     const std::function<std::optional<bool>()> & suche)
{
  const auto eintrag = mAntworten.find(hotelID);
  if (eintrag != mAntworten.end() && eintrag->second.mGeneration == generation)
    return eintrag->second.mErreichbar;
  ++mAnzahlSuchen;
  const std::optional<bool> antwort = suche();
  mAntworten.insert_or_assign(hotelID, SAntwort{generation, antwort});
  return antwort;
}

CHotelErreichbarkeit & CHotelErreichbarkeit::getInstanz()
{
  static CHotelErreichbarkeit instanz;
  return instanz;
}
