/*
 * Steps an integer up and down with two buttons and shows it beside a caption. The constructor
 * builds buttons and text fields, which the other methods then use without null checks. A button's
 * release reaches a handler that checks the limit, looks for the next allowed value, refreshes the
 * display and fires the value event. Setters called by the program change the number without
 * firing; ausloesen publishes it on request.
 */
#include "gui/framework/controls/CSpinButton.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/CTextFeld.h"

#include <algorithm>
#include <utility>

CSpinButton::CSpinButton(CViewRechteck & rechteck, std::string verzeichnis, std::string hochBild,
                         std::string hochBildAn, std::string runterBild, std::string runterBildAn, int)
  : CTView(rechteck)
{
  CSpinButton::ErstelleKnoepfe(std::move(verzeichnis), std::move(hochBild), std::move(hochBildAn),
                               std::move(runterBild), std::move(runterBildAn));
  CSpinButton::ErstelleAnzeige();
}

CSpinButton::~CSpinButton()
{
  // The button must let go of the handler before the handler is destroyed with this object's
  // members.
  if (mpKnopfHoch != nullptr && mpBehandlerHoch)
    mpKnopfHoch->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerHoch.get());
  if (mpKnopfRunter != nullptr && mpBehandlerRunter)
    mpKnopfRunter->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerRunter.get());
}

CKnopf * CSpinButton::erstelleKnopf(float x, float breite, const std::string & bild, const std::string & bildAn,
                                    std::unique_ptr<TBehandler> & behandler, void (CSpinButton::*methode)(bool))
{
  // The position is in percent of the spinner's size. The argument true makes a held button report
  // its press just once.
  auto * knopf = new CKnopf(CViewRechteck(CFloatRechteck(x, 0.0f, breite, 100.0f), getGroesse()), bild, bildAn,
                            mcTC_NichtBelegt, true, false);
  // Stored in the caller's member, because the button's event refers to the handler for as long as
  // it is registered.
  behandler = std::make_unique<TBehandler>(this, methode);
  knopf->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
  CRechteck unterschrift =
    ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), knopf->getBreite(), knopf->getHoehe());
  knopf->fuegeTexteFeldZu(unterschrift, CUText(std::string()).getText());
  fuegeZu(knopf);
  return knopf;
}

void CSpinButton::ErstelleKnoepfe(std::string verzeichnis, std::string hochBild, std::string hochBildAn,
                                  std::string runterBild, std::string runterBildAn)
{
  // Square buttons of the spinner's height; a spinner without width takes the whole width.
  const float f = getBreite() > 0 ? 100.0f * static_cast<float>(getHoehe()) / static_cast<float>(getBreite()) : 100.0f;
  mpKnopfHoch = erstelleKnopf(100.0f - f, f, verzeichnis + hochBild, verzeichnis + hochBildAn, mpBehandlerHoch,
                              &CSpinButton::wennKnopfHochGedrueckt);
  mpKnopfRunter = erstelleKnopf(50.0f, f, verzeichnis + runterBild, verzeichnis + runterBildAn, mpBehandlerRunter,
                                &CSpinButton::wennKnopfRunterGedrueckt);
}

void CSpinButton::ErstelleAnzeige()
{
  const int w = getBreite();
  const int h = getHoehe();
  mpBeschriftungsAnzeige = new CTextFeld(CRechteck(0, 0, w / 2, h), 0xFF000000u, 0);
  mpBeschriftungsAnzeige->setTextFormat(36);
  mpBeschriftungsAnzeige->setSollGezeigtWerden(true);
  fuegeZu(mpBeschriftungsAnzeige);
  // Fills the gap between the buttons: at 200 by 20 it starts at 120 and is 60 wide, ending where
  // the up button begins.
  mpAuswahlTextAnzeige = new CTextFeld(CRechteck(w / 2 + h, 0, w / 2 - 2 * h, h), 0xFF000000u, 0);
  mpAuswahlTextAnzeige->setTextFormat(37);
  fuegeZu(mpAuswahlTextAnzeige);
}

void CSpinButton::nutzeGanzeBreite()
{
  const int w = getBreite();
  const int h = getHoehe();
  if (w <= 2 * h)
    return; // no room between the buttons either way
  // The up button already sits at the right edge and stays. At 200 by 20 the down button moves to
  // 0 and the value text spans 20 to 180, over the caption's former place, hence the caption's
  // width of 0.
  mpKnopfRunter->setPosition(CIntvector2D(0, 0));
  mpAuswahlTextAnzeige->setPosition(CIntvector2D(h, 0));
  mpAuswahlTextAnzeige->setBreite(w - 2 * h);
  mpBeschriftungsAnzeige->setBreite(0);
  mpAuswahlTextAnzeige->setSollGezeigtWerden(true);
}

void CSpinButton::ausloesen() { mEreignisAenderungWert.feuern(mWert); }

void CSpinButton::setBeschriftungsText(const std::wstring & text)
{
  mBeschriftungsText = text;
  mpBeschriftungsAnzeige->setText(mBeschriftungsText);
  erneuereTextAnzeige();
}

// The current value is not adjusted; the limits are looked at only when a button is used.
void CSpinButton::setObereGrenze(int grenze) { mObereGrenze = grenze; }

void CSpinButton::setUntereGrenze(int grenze) { mUntereGrenze = grenze; }

void CSpinButton::fuegeNichtAnwaehlbarkeitZu(int wert) { mNichtAnwaehlbareWerte.push_front(wert); }

void CSpinButton::macheAlleAnwaehlbar() { mNichtAnwaehlbareWerte.clear(); }

void CSpinButton::erneuereTextAnzeige()
{
  mpAuswahlTextAnzeige->setText(Int2WString(mWert));
  mpAuswahlTextAnzeige->setSollGezeigtWerden(true);
}

// Stores the number alone: no check against limits or blocked values, no display refresh and no
// event.
void CSpinButton::setWert(int wert) { mWert = wert; }

// Looks only at the blocked values; the limits are the callers' business.
int CSpinButton::istWertErlaubt(int wert) const
{
  return std::find(mNichtAnwaehlbareWerte.begin(), mNichtAnwaehlbareWerte.end(), wert) == mNichtAnwaehlbareWerte.end()
           ? 1
           : 0;
}

void CSpinButton::setDefaultWert(int wert)
{
  mDefaultWert = wert;
  setWert2Default();
}

// Refreshes the display but fires no event.
void CSpinButton::setWert2Default()
{
  mWert = mDefaultWert;
  erneuereTextAnzeige();
}

void CSpinButton::setAusgegraut(bool ausgegraut)
{
  mpKnopfHoch->setAusgegraut(ausgegraut);
  mpKnopfRunter->setAusgegraut(ausgegraut);
}

void CSpinButton::setAnzeigeTextFarbe(std::uint32_t farbe) { mpBeschriftungsAnzeige->setTextFarbe(farbe); }

void CSpinButton::setAuswahlTextAnzeigeFarbe(std::uint32_t farbe) { mpAuswahlTextAnzeige->setTextFarbe(farbe); }

void CSpinButton::wennKnopfHochGedrueckt(bool an)
{
  // Acts on the release (false), so a press cancelled by losing the input leaves the value as it
  // was.
  if (an || mWert >= mObereGrenze)
    return;
  mWert = gibNaechstHoeherenErlaubtenWert(mWert);
  erneuereTextAnzeige();
  // Fired after value and display are up to date, also when the search handed back the old value.
  mEreignisAenderungWert.feuern(mWert);
}

void CSpinButton::wennKnopfRunterGedrueckt(bool an)
{
  if (an || mWert <= mUntereGrenze)
    return;
  mWert = gibNaechstNiedrigenErlaubtenWert(mWert);
  erneuereTextAnzeige();
  mEreignisAenderungWert.feuern(mWert);
}

int CSpinButton::gibNaechstHoeherenErlaubtenWert(int wert) const
{
  int w = wert + 1;
  // From 3 with 4 and 5 blocked and an upper limit of 6, w runs 4, 5, 6 and 6 is returned. With a
  // limit of 5 it stops at 5, still blocked, and the value stays 3.
  while (!istWertErlaubt(w) && w < mObereGrenze)
    ++w;
  if (!istWertErlaubt(w))
    return mWert;
  // Catches a start at or above the limit, where the first step already lies outside.
  return w <= mObereGrenze ? w : mWert;
}

int CSpinButton::gibNaechstNiedrigenErlaubtenWert(int wert) const
{
  int w = wert - 1;
  // Mirror of the upward search: from 3 with 2 blocked and a lower limit of 1 it returns 1; with a
  // lower limit of 2 the value stays 3.
  while (!istWertErlaubt(w) && w > mUntereGrenze)
    --w;
  if (!istWertErlaubt(w))
    return mWert;
  return w >= mUntereGrenze ? w : mWert;
}
