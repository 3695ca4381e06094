/*
 * Builds a status display's text field and decides whether the mouse reaches it. With a click
 * action set the display counts as opaque and takes the left click; without one the view's own
 * test decides and a click does nothing.
 */
#include "app/AStatusLeisteAnzeiger.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/views/CTextFeld.h"

AStatusLeisteAnzeiger::AStatusLeisteAnzeiger(const CRechteck & rechteck) : CTView(CViewRechteck(rechteck)) {}

void AStatusLeisteAnzeiger::erstelleTextAnzeigeObjekt(CTextFeld ** ziel, const std::string & schluessel,
                                                      const std::wstring & text, std::uint32_t format,
                                                      std::uint32_t textFarbe, int teiler)
{
  // A divisor below 1 would divide by zero or give a negative size: the whole height is meant.
  if (teiler < 1)
    teiler = 1;
  auto * feld = new CTextFeld(ProzentToPixel(getRechteck(schluessel), getBreite(), getHoehe()), textFarbe, 0);
  *ziel = feld;
  feld->setTextFormat(format);
  // The quotient is cut to a whole number: a field 30 pixels high with a divisor of 4 gets text of
  // size 7.
  feld->setTextGroesse(static_cast<std::uint32_t>(feld->getHoehe() / teiler));
  feld->setText(text);
  fuegeZu(feld);
}

bool AStatusLeisteAnzeiger::anDieserStelleDurchsichtig(const CIntvector2D & stelle)
{
  return !nimmtKlick() && CTView::anDieserStelleDurchsichtig(stelle);
}

void AStatusLeisteAnzeiger::verarbeiteMausEingabe(CMausZustand * maus)
{
  if (nimmtKlick() && maus->getViewDieEingabeHat() == static_cast<IView *>(this) && maus->wurdeLinkeMausTasteGedrueckt())
    mBeiKlick();
}
