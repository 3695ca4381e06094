/*
 * Logs one line per non-dummy player at each new day of a network game. The constructor subscribes
 * a handler to the game calendar and the destructor removes it; in between, wennNeuerTag decides
 * whether a day is logged, while protokolliere writes without asking.
 */
#include "simulation/statistics/CTagesbilanzProtokoll.h"

#include "foundation/CLog.h"
#include "simulation/core/CNetzwerkSpielStand.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/KStatistik.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CSpielerListe.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <cstdint>
#include <string>

CTagesbilanzProtokoll::CTagesbilanzProtokoll()
  : mpTagBehandler(std::make_unique<CEreignisBehandler0<CTagesbilanzProtokoll>>(this, &CTagesbilanzProtokoll::wennNeuerTag))
{
  CSimulation::getSpielZeit().anmeldenAnEreignisNeuerTag(mpTagBehandler.get());
}

CTagesbilanzProtokoll::~CTagesbilanzProtokoll()
{
  // The calendar was given a bare pointer, so the handler must be removed before the member that
  // owns it is destroyed.
  CSimulation::getSpielZeit().abmeldenVonEreignisNeuerTag(mpTagBehandler.get());
}

void CTagesbilanzProtokoll::wennNeuerTag()
{
  // The network question is asked only once the simulation is initialised.
  if (CSLSimulation::istInitialisiert() && CNetzwerkSpielStand::istNetzwerkSpiel())
    protokolliere();
}

namespace
{
// The balance period of the whole game.
struct SGesamt : KStatistik
{
  // Inheriting from KStatistik brings its period constant within reach of the function below.
  static constexpr int mcZeitraum = mcBilanzZeitraumGesamt;
};
} // namespace

void CTagesbilanzProtokoll::protokolliere()
{
  // The division drops the begun day: with 100 steps a day, step 250 would give 2.
  const std::string tag = std::to_string(CSimulation::getSpielZeit().getSchritte() /
                                         static_cast<std::uint32_t>(CZeit::getSchritteProTag()));
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    if (spieler == nullptr || spieler->istDummySpieler())
      continue;
    const CUrlauberStatistik & gaeste = spieler->getUrlauberStatistik();
    CLog::info("Tagesbilanz Tag " + tag + ": " + spieler->getNamen() + " | Kontostand " +
               std::to_string(spieler->getKonto().getSaldo()) + " | Einnahmen " +
               std::to_string(spieler->getAngestelltenStatistik().getEinnahmen(SGesamt::mcZeitraum)) + " | Gaeste " +
               std::to_string(gaeste.getAktuellEingecheckteUrlauber()) + " | Buchungen " +
               std::to_string(gaeste.getAnzahlUrlauberDieImHotelWaren()));
  }
}
