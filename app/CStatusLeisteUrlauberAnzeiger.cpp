/*
 * Shows the number of guests in the local player's hotels, followed by a word from the dictionary.
 * Every occupancy event, whichever building it names, leads to a fresh sum over the building list.
 * The handler is signed on and off only while a simulation exists.
 */
#include "app/CStatusLeisteUrlauberAnzeiger.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/players/ISpieler.h"

CStatusLeisteUrlauberAnzeiger::CStatusLeisteUrlauberAnzeiger(const CRechteck & rechteck)
  : AStatusLeisteAnzeiger(rechteck)
{
  erstelleTextAnzeigeObjekt(&mpTextFeld, "SLUA_UrlauberAnzahl", L"", 0, 0xFFFFFFFFu, 1);
  mpAuslastungBehandler = std::make_unique<CEreignisBehandler1<CStatusLeisteUrlauberAnzeiger, const IGebaeude &>>(
    this, &CStatusLeisteUrlauberAnzeiger::wennAuslastungVeraendert);
  if (existiertSimulation())
    getSimulation().anmeldenAnEreignisAuslastungVeraendert(mpAuslastungBehandler.get());
  aktualisiere();
}

CStatusLeisteUrlauberAnzeiger::~CStatusLeisteUrlauberAnzeiger()
{
  // The simulation may be gone before this view; then there is nothing to sign off from.
  if (existiertSimulation())
    getSimulation().abmeldenVonEreignisAuslastungVeraendert(mpAuslastungBehandler.get());
}

void CStatusLeisteUrlauberAnzeiger::wennAuslastungVeraendert(const IGebaeude &) { aktualisiere(); }

int CStatusLeisteUrlauberAnzeiger::zaehleUrlauber()
{
  if (!existiertSimulation())
    return 0;
  int summe = 0;
  for (CGebaeude * produkt : getGebaeudeFabrikConst().getProduktListe())
  {
    IGebaeude & kompositum = produkt->getKompositum();
    const ISpieler * besitzer = kompositum.getBesitzer();
    // A building can have no owner, so null is tested first. Own hotels with 12 and 30 guests give
    // 42; another player's hotel with 20 adds nothing.
    if (besitzer != nullptr && besitzer->istLokalerSpieler() && kompositum.getGebaeudeTyp().istHotel())
      summe += produkt->getAuslastung();
  }
  return summe;
}

void CStatusLeisteUrlauberAnzeiger::aktualisiere()
{
  mpTextFeld->setText(Int2WString(zaehleUrlauber()) + L" " + CUText("Urlauber").getText());
}
