/*
 * Shows the weekday and the running week in a text field that fills the view. The constructor
 * writes the text once and then signs on for the new-day event, which calls the same aktualisiere.
 */
#include "app/CStatusLeisteZeitAnzeiger.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationExtern.h"

CStatusLeisteZeitAnzeiger::CStatusLeisteZeitAnzeiger(const CRechteck & rechteck) : CTView(CViewRechteck(rechteck))
{
  // The rectangle is in percent of this view, so 0 to 100 both ways covers it whatever its size.
  mpTextFeld = new CTextFeld(ProzentToPixel(CFloatRechteck(0.0f, 0.0f, 100.0f, 100.0f), getBreite(), getHoehe()),
                             0xFFFFFFFFu, 0);
  mpTextFeld->setTextFormat(4); // centred vertically
  fuegeZu(mpTextFeld);
  aktualisiere();
  mpNeuerTagBehandler = std::make_unique<CEreignisBehandler0<CStatusLeisteZeitAnzeiger>>(
    this, &CStatusLeisteZeitAnzeiger::aktualisiere);
  if (existiertSimulation())
    getSimulation().anmeldenAnEreignisNeuerTag(mpNeuerTagBehandler.get());
}

CStatusLeisteZeitAnzeiger::~CStatusLeisteZeitAnzeiger()
{
  if (existiertSimulation())
    getSimulation().abmeldenVonEreignisNeuerTag(mpNeuerTagBehandler.get());
}

void CStatusLeisteZeitAnzeiger::aktualisiere()
{
  // Without a simulation there is no date to read, and the field keeps its text.
  if (!existiertSimulation())
    return;
  const CZeit & zeit = getSimulation().getZeitConst();
  mpTextFeld->setText(CUText(zeit.getWochenTagAlsString()).getText() + L", " + zeit.getWocheSeitBeginnAlsString() +
                      CUText(". Woche").getText());
  mpTextFeld->setSollGezeigtWerden(true);
}
