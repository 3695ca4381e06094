/*
 * Shows the local player's medal level as a translated word. Each report of the end conditions
 * makes aktualisiere work the level out again from the conditions themselves, so no level is
 * stored here and the player named in the event is ignored.
 */
#include "app/CStatusLeisteSiegAnzeiger.h"

#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/players/ISpieler.h"

CStatusLeisteSiegAnzeiger::CStatusLeisteSiegAnzeiger(const CRechteck & rechteck) : AStatusLeisteAnzeiger(rechteck)
{
  erstelleTextAnzeigeObjekt(&mpTextFeld, "SLUA_UrlauberAnzahl", L"", 0, 0xFFFFFFFFu, 1);
  mpErfuelltBehandler = std::make_unique<CEreignisBehandler1<CStatusLeisteSiegAnzeiger, const ISpieler *>>(
    this, &CStatusLeisteSiegAnzeiger::wennSpielEndeBedingungenErfuellt);
  CSpielEndeBedingungen::anmeldenAnSpielEndeBedingungenErfuellt(mpErfuelltBehandler.get());
  aktualisiere();
}

CStatusLeisteSiegAnzeiger::~CStatusLeisteSiegAnzeiger()
{
  CSpielEndeBedingungen::abmeldenVonSpielEndeBedingungenErfuellt(mpErfuelltBehandler.get());
}

void CStatusLeisteSiegAnzeiger::wennSpielEndeBedingungenErfuellt(const ISpieler *) { aktualisiere(); }

bool CStatusLeisteSiegAnzeiger::hatLokalerSpielerErreicht(const std::string & kategorie)
{
  if (!existiertSpielEndeBedingungen() || !existiertLokalerSpieler())
    return false;
  // The check names the first player in the list who met the category and marks every player who
  // did; another player's medal must not show as the local player's.
  if (getSpielEndeBedingungen().sindSiegbedingungenErfuellt(kategorie) == nullptr)
    return false;
  // This flag carries no category, so it is read straight after the check for the category in
  // question; another check in between could change what it says.
  return getLokalerSpieler().getSiegBedingungErfuellt();
}

// Climbs from the lowest medal and stops at the first one missed: with Bronze and Gold met but not
// Silber, the result is "Bronze".
std::string CStatusLeisteSiegAnzeiger::getSiegStufe()
{
  if (!hatLokalerSpielerErreicht("Bronze"))
    return "Auf dem Weg";
  if (!hatLokalerSpielerErreicht("Silber"))
    return "Bronze";
  if (!hatLokalerSpielerErreicht("Gold"))
    return "Silber";
  return "Gold";
}

void CStatusLeisteSiegAnzeiger::aktualisiere()
{
  mpTextFeld->setText(CUText(getSiegStufe()).getText());
  setSollGezeigtWerden(true);
}
