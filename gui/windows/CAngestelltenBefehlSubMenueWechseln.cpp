/*
 * Switches the visible page of a staff window through two pointers to the menu's page variables,
 * which are read anew on every execution, so a page may be created after its button.
 */
#include "gui/windows/CAngestelltenBefehlSubMenueWechseln.h"

#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/CTView.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"

CAngestelltenBefehlSubMenueWechseln::CAngestelltenBefehlSubMenueWechseln(
  CAngestellter * angestellter, CTView * mutterView, CViewRechteck & rechteck, int taste,
  const std::string & normalBild, const std::string & gedruecktBild, CAngestelltenBefehlsSammlung ** aktuell,
  CAngestelltenBefehlsSammlung ** ziel, const std::string & toolTip)
  : AAngestelltenBefehlMitKnopf(angestellter, mutterView), mppAktuell(aktuell), mppZiel(ziel)
{
  erstelleKnopf(rechteck, taste, normalBild, gedruecktBild);
  // The button exists only after erstelleKnopf, so the tooltip has to be set second.
  getKnopf()->setToolTip(toolTip);
}

CAngestelltenBefehlSubMenueWechseln::~CAngestelltenBefehlSubMenueWechseln() = default;

void CAngestelltenBefehlSubMenueWechseln::fuehreBefehlAus()
{
  // Without a target page nothing changes, so the window never loses its current page to an empty
  // one.
  if (mppAktuell == nullptr || mppZiel == nullptr || *mppZiel == nullptr)
    return;
  if (CAngestelltenBefehlsSammlung * alt = *mppAktuell)
  {
    // The old page is hidden and reset before the new one is shown; if both are the same page, it
    // ends up visible with its selection cleared.
    alt->zeige(false);
    alt->setzeAuswahlZurueck();
  }
  *mppAktuell = *mppZiel;
  (*mppAktuell)->zeige(true);
}
