/*
 * Carries what a card is made from, filled either from given values or from text read out of a
 * stream.
 */
#include "simulation/core/CEreignisKartenInitDaten.h"

#include <istream>
#include <limits>
#include <utility>

#include "foundation/LeseRegel.h"

CEreignisKartenInitDaten::CEreignisKartenInitDaten(std::uint32_t ausloeseDatum, std::uint32_t endDatum,
                                                   std::string dateiName, ISimulationIntern * simulation)
  : mAusloeseDatum(ausloeseDatum), mEndDatum(endDatum), mDateiName(std::move(dateiName)), mpSimulation(simulation)
{
}

CEreignisKartenInitDaten::CEreignisKartenInitDaten(std::istream & ein, ISimulationIntern * simulation)
  : mpSimulation(simulation)
{
  // Read into locals first and taken over together or not at all: if the input ends after the
  // steps 120 and 200, without a file name, both members stay 0.
  std::uint32_t ausloeseDatum = 0;
  std::uint32_t endDatum = 0;
  std::string dateiName;
  constexpr std::uint32_t ckLetzterSchritt = std::numeric_limits<std::uint32_t>::max();
  if (leseZahlImBereich(ein, ausloeseDatum, 0u, ckLetzterSchritt, "Ereigniskarte: der Ausloeseschritt") &&
      leseZahlImBereich(ein, endDatum, 0u, ckLetzterSchritt, "Ereigniskarte: der Endschritt") && ein >> dateiName)
  {
    mAusloeseDatum = ausloeseDatum;
    mEndDatum = endDatum;
    mDateiName = dateiName;
  }
}
