/*
 * Remembers one route-search answer per hotel id and runs the caller's search again only when the
 * generation differs. The demolition event erases the entry; the handler stays registered from
 * constructor to destructor.
 */
#include "simulation/guests/CHotelErreichbarkeit.h"

#include "foundation/CEreignisBehandler1.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"

CHotelErreichbarkeit::CHotelErreichbarkeit()
  : mpBehandlerRecycled(std::make_unique<CEreignisBehandler1<CHotelErreichbarkeit, IGebaeude &>>(
      this, &CHotelErreichbarkeit::wennGebaeudeWirdRecycled))
{
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpBehandlerRecycled.get());
}

CHotelErreichbarkeit::~CHotelErreichbarkeit()
{
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpBehandlerRecycled.get());
}

// An answer kept at generation 7 is returned for 7, while a call with 8 searches again and
// overwrites it, so one entry per hotel remains.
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

void CHotelErreichbarkeit::wennGebaeudeWirdRecycled(IGebaeude & gebaeude)
{
  mAntworten.erase(gebaeude.getGebaeudeID().getWert());
}
