/*
 * Builds and runs one page of command buttons: a radio group laid out as a grid, optionally
 * wrapped in a background view, plus the commands placed on it. The constructor hangs only the
 * outermost view into the parent and adds a hidden empty switch that stands for "nothing
 * selected". Cell rectangles are worked out in percent of the group, so they follow its size at
 * the time of the call. The page owns its commands, and the destructor takes everything down from
 * the inside out.
 */
#include "gui/windows/CAngestelltenBefehlsSammlung.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTView.h"

#include <algorithm>

// Column and row counts below 1 are raised to 1, because zellenRechteck divides by them.
CAngestelltenBefehlsSammlung::CAngestelltenBefehlsSammlung(CTView * elternView, CAngestellter * angestellter,
                                                           const CViewRechteck & rechteck, int spalten, int zeilen,
                                                           const std::string & hintergrund)
  : mAnzahlSpalten(std::max(1, spalten)), mAnzahlZeilen(std::max(1, zeilen)), mpAngestellter(angestellter),
    mpElternView(elternView)
{
  mpRadioGruppe = new CRadioGruppe(rechteck, "grafik/leer.png", true);
  // Without a background the group itself is the outermost view; the destructor and zeige tell the
  // two cases apart by whether mpHintergrund is null.
  if (hintergrund.empty() || !existiertPavrinManager())
  {
    if (mpElternView != nullptr)
      mpElternView->fuegeZu(mpRadioGruppe);
  }
  else
  {
    mpHintergrund =
      getPavrinManager().getGUIFabrik()->dekoriereHintergrund(CDateiName(hintergrund).getName(), mpRadioGruppe);
    if (mpElternView != nullptr)
      mpElternView->fuegeZu(mpHintergrund);
  }

  const CViewRechteck nichts(CRechteck(0, 0, 0, 0));
  mpLeerSchalter = new CRadioSchalter(mpRadioGruppe, nichts, "grafik/leer.png", "grafik/leer.png", mcTC_NichtBelegt,
                                      false);
  mpLeerSchalterVerbindung = std::make_unique<CEreignisBehandler1<CAngestelltenBefehlsSammlung, bool>>(
    this, &CAngestelltenBefehlsSammlung::wennLeerSchalterUmgeschaltet);
  mpLeerSchalter->getEreignisAenderungSchaltZustand().anmelden(mpLeerSchalterVerbindung.get());
  CRechteck unterschrift(0, 0, 0, 0);
  mpLeerSchalter->fuegeTexteFeldZu(unterschrift, L"");
  mpRadioGruppe->fuegeRadioSchalterZu(mpLeerSchalter);
  mpLeerSchalter->setSichtbar(false);

  zeige(true);
}

CAngestelltenBefehlsSammlung::~CAngestelltenBefehlsSammlung()
{
  // Each command takes its control out of the group as it goes.
  for (IAngestelltenBefehl * befehl : mBefehle)
    delete befehl;
  mBefehle.clear();

  // The handler must be deregistered before it is destroyed, or the switch's event would keep a
  // dangling pointer to it.
  mpLeerSchalter->getEreignisAenderungSchaltZustand().abmelden(mpLeerSchalterVerbindung.get());
  mpLeerSchalterVerbindung.reset();
  mpRadioGruppe->entferneRadioSchalter(mpLeerSchalter);
  mpLeerSchalter = nullptr;

  CTView * aussen = mpHintergrund != nullptr ? static_cast<CTView *>(mpHintergrund) : mpRadioGruppe;
  if (mpElternView == nullptr || !mpElternView->entferne(aussen))
    delete aussen; // never added: nobody else deletes it
}

void CAngestelltenBefehlsSammlung::zeige(bool sichtbar)
{
  if (mpHintergrund != nullptr)
    mpHintergrund->setSichtbar(sichtbar);
  mpRadioGruppe->setSichtbar(sichtbar);
}

// Activating the hidden switch takes the selection away from whichever visible button held it.
void CAngestelltenBefehlsSammlung::setzeAuswahlZurueck() { mpRadioGruppe->setAktiviertenSchalter(mpLeerSchalter); }

// Takes ownership and ignores null. Add a command only once, since the destructor deletes every
// entry.
void CAngestelltenBefehlsSammlung::fuegeBefehlZu(IAngestelltenBefehl * befehl)
{
  if (befehl != nullptr)
    mBefehle.push_back(befehl);
}

CViewRechteck CAngestelltenBefehlsSammlung::getZellenRechteck(int spalte, int zeile, int breite, int hoehe,
                                                              bool absolut)
{
  return zellenRechteck(spalte, zeile, breite, hoehe, absolut, false);
}

CViewRechteck CAngestelltenBefehlsSammlung::getZellenRechteckMitRand(int spalte, int zeile, int breite, int hoehe,
                                                                     bool absolut)
{
  return zellenRechteck(spalte, zeile, breite, hoehe, absolut, true);
}

CViewRechteck CAngestelltenBefehlsSammlung::zellenRechteck(int spalte, int zeile, int breite, int hoehe, bool absolut,
                                                           bool mitRand)
{
  const float zb = 100.0f / static_cast<float>(mAnzahlSpalten);
  const float zh = 100.0f / static_cast<float>(mAnzahlZeilen);
  // The margin is a tenth of a single cell, even when the rectangle spans several.
  const float rx = mitRand ? zb / 10.0f : 0.0f;
  const float ry = mitRand ? zh / 10.0f : 0.0f;
  const float links = static_cast<float>(spalte) * zb + rx;
  const float oben = static_cast<float>(zeile) * zh + ry;
  // links already contains one margin, so two are subtracted to leave one free on the right as
  // well.
  const float rechts = links + static_cast<float>(breite) * zb - 2.0f * rx;
  const float unten = oben + static_cast<float>(hoehe) * zh - 2.0f * ry;
  CViewRechteck ergebnis(CFloatRechteck(links, oben, rechts - links, unten - oben), mpRadioGruppe->getGroesse());
  // Until here the position is relative to the group; absolut shifts it by the group's own
  // position.
  if (absolut)
    ergebnis.setPosition(ergebnis.getPosition() + mpRadioGruppe->getPosition());
  return ergebnis;
}

void CAngestelltenBefehlsSammlung::wennLeerSchalterUmgeschaltet(bool) {}
