/*
 * Shows how many staff the local player has, as a number followed by a noun. Change events for
 * four kinds of staff all lead to aktualisiere, which reads the total anew.
 */
#include "app/CStatusLeisteAngestellteAnzeiger.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"

namespace
{
// Paired by index with mpAnzahlBehandler: constructor and destructor must use the same name for
// the same handler, and the array may not have more handlers than names.
const char * const gcAngestelltenArtenDerStatusLeiste[] = {"Bauarbeiter", "Animateur", "Berater", "Spion"};
}

CStatusLeisteAngestellteAnzeiger::CStatusLeisteAngestellteAnzeiger(const CRechteck & rechteck)
  : AStatusLeisteAnzeiger(rechteck)
{
  erstelleTextAnzeigeObjekt(&mpTextFeld, "SLUA_UrlauberAnzahl", L"", 0, 0xFFFFFFFFu, 1);
  for (std::size_t i = 0; i < mpAnzahlBehandler.size(); ++i)
  {
    mpAnzahlBehandler[i] =
      std::make_unique<TBehandler>(this, &CStatusLeisteAngestellteAnzeiger::wennAngestelltenAnzahlVeraendert);
    CAngestelltenPool::anmeldenAnAngestelltenAnzahlWurdeVeraendert(mpAnzahlBehandler[i].get(),
                                                                    gcAngestelltenArtenDerStatusLeiste[i]);
  }
  // Fills in the number at once, as events come only with later changes.
  aktualisiere();
}

CStatusLeisteAngestellteAnzeiger::~CStatusLeisteAngestellteAnzeiger()
{
  for (std::size_t i = 0; i < mpAnzahlBehandler.size(); ++i)
    CAngestelltenPool::abmeldenVonAngestelltenAnzahlWurdeVeraendert(mpAnzahlBehandler[i].get(),
                                                                     gcAngestelltenArtenDerStatusLeiste[i]);
}

// The registration names no player, so the arguments are ignored and the local player's pool is
// read.
void CStatusLeisteAngestellteAnzeiger::wennAngestelltenAnzahlVeraendert(const CAngestelltenPool *, const int)
{
  aktualisiere();
}

void CStatusLeisteAngestellteAnzeiger::aktualisiere()
{
  // Without a local player or pool the old text stays.
  if (!existiertLokalerSpieler() || getLokalerSpieler().getAngestelltenPool() == nullptr)
    return;
  const int anzahl = getLokalerSpieler().getAngestelltenPool()->getAnzahlAllerAngestellter();
  // Only 1 takes the singular; 0 and 3 take the plural.
  mpTextFeld->setText(Int2WString(anzahl) + L" " + CUText(anzahl == 1 ? "Angestellter" : "Angestellte").getText());
  setSollGezeigtWerden(true);
}
