/*
 * Shows how many finished hotels and attractions the local player owns, followed by a word from
 * the dictionary. Both event handlers lead to aktualisiere, which counts the whole building list
 * again instead of adjusting a stored number. The handlers are signed on in the constructor and
 * off in the destructor, in both cases only while a simulation exists.
 */
#include "app/CStatusLeisteGebaeudeAnzeiger.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/players/ISpieler.h"

CStatusLeisteGebaeudeAnzeiger::CStatusLeisteGebaeudeAnzeiger(const CRechteck & rechteck)
  : AStatusLeisteAnzeiger(rechteck)
{
  erstelleTextAnzeigeObjekt(&mpTextFeld, "SLGA_GesamtAnzahl", L"", 0, 0xFFFFFFFFu, 1);
  mpKompositumBehandler = std::make_unique<CEreignisBehandler1<CStatusLeisteGebaeudeAnzeiger, IGebaeude &>>(
    this, &CStatusLeisteGebaeudeAnzeiger::wennKompositumErstelltOderZerstoert);
  mpBesitzerBehandler = std::make_unique<CEreignisBehandler1<CStatusLeisteGebaeudeAnzeiger, const IGebaeude &>>(
    this, &CStatusLeisteGebaeudeAnzeiger::wennBesitzerVeraendert);
  if (existiertSimulation())
  {
    // The simulation gets bare pointers to handlers this object owns, so they must be created
    // before this and signed off before they are destroyed.
    getSimulation().anmeldenAnEreignisKompositumErstelltOderZerstoert(mpKompositumBehandler.get());
    getSimulation().anmeldenAnEreignisBesitzerVeraendert(mpBesitzerBehandler.get());
  }
  // Gives the field its text before the first event; without a simulation the count is 0.
  aktualisiere();
}

CStatusLeisteGebaeudeAnzeiger::~CStatusLeisteGebaeudeAnzeiger()
{
  if (!existiertSimulation())
    return;
  getSimulation().abmeldenVonEreignisKompositumErstelltOderZerstoert(mpKompositumBehandler.get());
  getSimulation().abmeldenVonEreignisBesitzerVeraendert(mpBesitzerBehandler.get());
}

void CStatusLeisteGebaeudeAnzeiger::wennKompositumErstelltOderZerstoert(IGebaeude &) { aktualisiere(); }

void CStatusLeisteGebaeudeAnzeiger::wennBesitzerVeraendert(const IGebaeude &) { aktualisiere(); }

int CStatusLeisteGebaeudeAnzeiger::zaehleGebaeude()
{
  if (!existiertSimulation())
    return 0;
  int anzahl = 0;
  for (CGebaeude * produkt : getGebaeudeFabrikConst().getProduktListe())
  {
    IGebaeude & kompositum = produkt->getKompositum();
    const ISpieler * besitzer = kompositum.getBesitzer();
    if (besitzer == nullptr || !besitzer->istLokalerSpieler())
      continue;
    // Of the local player's placed hotel, placed attraction and hotel still under construction,
    // the last drops out here and the result is 2.
    if (kompositum.istBaustelle() || kompositum.getGebaeudeTyp().istAbrissstelle() || !kompositum.istPlatziert())
      continue;
    if (kompositum.getGebaeudeTyp().istHotel() || kompositum.getGebaeudeTyp().istAttraktion())
      ++anzahl;
  }
  return anzahl;
}

void CStatusLeisteGebaeudeAnzeiger::aktualisiere()
{
  mpTextFeld->setText(Int2WString(zaehleGebaeude()) + L" " + CUText("Gebaeude").getText());
}
