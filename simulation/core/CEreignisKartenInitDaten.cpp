#include "simulation/core/CEreignisKartenInitDaten.h"

#include <istream>
#include <utility>

CEreignisKartenInitDaten::CEreignisKartenInitDaten(std::uint32_t ausloeseDatum, std::uint32_t endDatum,
                                                   std::string dateiName, ISimulationIntern * simulation)
  : mAusloeseDatum(ausloeseDatum), mEndDatum(endDatum), mDateiName(std::move(dateiName)), mpSimulation(simulation)
{
}

CEreignisKartenInitDaten::CEreignisKartenInitDaten(std::istream & ein, ISimulationIntern * simulation)
  : mpSimulation(simulation)
{
  std::uint32_t ausloeseDatum = 0;
  std::uint32_t endDatum = 0;
  std::string dateiName;
  if (ein >> ausloeseDatum >> endDatum >> dateiName)
  {
    mAusloeseDatum = ausloeseDatum;
    mEndDatum = endDatum;
    mDateiName = dateiName;
  }
}
