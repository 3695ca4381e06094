#include "simulation/core/CAutoSpeicherer.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/CNetzwerkSpielStand.h"
#include "simulation/core/KStatistik.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CSpielerListe.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

CAutoSpeicherer::CAutoSpeicherer()
  : mpTagBehandler(std::make_unique<CEreignisBehandler0<CAutoSpeicherer>>(this, &CAutoSpeicherer::wennNeuerTag))
{
  setAutoSpeicherer(this);
  CSimulation::getSpielZeit().anmeldenAnEreignisNeuerTag(mpTagBehandler.get());
}

CAutoSpeicherer::~CAutoSpeicherer()
{
  CSimulation::getSpielZeit().abmeldenVonEreignisNeuerTag(mpTagBehandler.get());
  if (existiertAutoSpeicherer() && &getAutoSpeicherer() == this)
    setAutoSpeicherer(nullptr);
}

int CAutoSpeicherer::getIntervall() const
{
  if (CHelfer::istGlobalesFlagGesetzt("SpeichernDisablen"))
    return 0;
  if (!existiertSimulationsParameter() || getSimulationsParameter().getSzenarioBeschreibung() == nullptr)
    return 0;
  if (CNetzwerkSpielStand::istNetzwerkSpiel())
    return 0;
  return CHelfer::getAutoSpeicherung();
}

void CAutoSpeicherer::setIntervall(int intervall)
{
  if (intervall == getIntervall())
    return;
  CHelfer::setAutoSpeicherung(intervall);
  CHelfer::speicherKonfiguration();
}

// The calendar's day of the month runs from 1, so a test on day 0 would never save: the weekly
// intervals go by the weekday, which is 0 on the first day of every week.
void CAutoSpeicherer::wennNeuerTag()
{
  if (!CSLSimulation::istInitialisiert())
    return;
  if (CNetzwerkSpielStand::istNetzwerkSpiel())
    protokolliereTagesbilanzen();
  const CZeit & zeit = CSimulation::getSpielZeit();
  const int intervall = getIntervall();
  const bool wochenAnfang = zeit.getWochenTagAlsInt() == 0;
  const bool speichern = intervall == 1 || (intervall == 2 && wochenAnfang) ||
                         (intervall == 3 && wochenAnfang && zeit.getWocheSeitBeginnAlsInt() % 2 == 0);
  if (speichern)
    CSLSimulation::speichereSpielstand(mcDateiName);
}

namespace
{
// The balance period of the whole game.
struct SGesamt : KStatistik
{
  static constexpr int mcZeitraum = mcBilanzZeitraumGesamt;
};
} // namespace

void CAutoSpeicherer::protokolliereTagesbilanzen()
{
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
