/*
 * Lays out a scroll bar beside a wrapped view and turns presses on it into one vertical offset.
 * The step buttons reach the offset through their event handlers, the track through
 * verarbeiteMausEingabe, and both paths end in AbsoluteVertikaleVerschiebung, which clamps the
 * value, hands it to the content and moves the slider to match. The offset runs from 0 at the top
 * down to minus the height the window cannot show. The bar's parts stay null until fuegeZu has
 * wrapped the content.
 */
#include "gui/framework/decorators/CScrollDekorierer.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/decorators/CRahmenDekorierer.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/surfaces/CGUIFabrik.h"

CScrollDekorierer::CScrollDekorierer(IUnterView & view, const CRechteck & fenster, int balkenBreite)
  : CDekorierer(view), mBalkenBreite(balkenBreite)
{
  // fuegeZu computes the whole bar from this size, so it has to be set before the content is
  // wrapped.
  setGroesse(CIntvector2D(fenster.getBreite(), fenster.getHoehe()));
}

CScrollDekorierer::~CScrollDekorierer()
{
  // The handlers are destroyed with the members, before the base class destructor runs.
  // Deregistering first keeps a button from holding a pointer to a freed handler.
  if (mpKnopfHoch != nullptr && mpBehandlerHoch)
    mpKnopfHoch->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerHoch.get());
  if (mpKnopfRunter != nullptr && mpBehandlerRunter)
    mpKnopfRunter->getEreignisAenderungSchaltZustand().abmelden(mpBehandlerRunter.get());
}

bool CScrollDekorierer::anDieserStelleDurchsichtig(const CIntvector2D &) { return false; }

// verarbeiteMausEingabe passes the input on itself, because the position over the content must be
// translated first.
bool CScrollDekorierer::wirdMausEingabeAnUnterviewsWeiterDelegiert(CMausZustand *) { return false; }

std::string CScrollDekorierer::getGrafikPfad() const { return "%Steuerelemente%"; }

CKnopf * CScrollDekorierer::erstelleKnopf(const CRechteck & rechteck, const std::string & aus, const std::string & an,
                                          int taste, std::unique_ptr<TBehandler> & behandler,
                                          void (CScrollDekorierer::*methode)(bool))
{
  auto * knopf = new CKnopf(CViewRechteck(rechteck, getGroesse()), getGrafikPfad() + aus, getGrafikPfad() + an, taste,
                            true, false);
  // The caller's slot owns the handler and the button gets a bare pointer, so the slot must stay
  // filled as long as the registration lasts.
  behandler = std::make_unique<TBehandler>(this, methode);
  knopf->getEreignisAenderungSchaltZustand().anmelden(behandler.get());
  CRechteck unterschrift =
    ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), knopf->getBreite(), knopf->getHoehe());
  knopf->fuegeTexteFeldZu(unterschrift, CUText(std::string()).getText());
  auto * rahmen = new CRahmenDekorierer(*knopf);
  // The base version is named on purpose: the override of this class would wrap the frame as
  // content and, with mpKnopfHoch still null for the first button, start building the bar again
  // without end.
  CTView::fuegeZu(rahmen);
  rahmen->fuegeZu(knopf);
  return knopf;
}

void CScrollDekorierer::fuegeZu(IUnterView * view)
{
  CDekorierer::fuegeZu(view);
  if (mpKnopfHoch != nullptr)
    return; // the bar exists once
  // A window of 200 by 200 with a bar of 20 gets its buttons at (180, 0) and (180, 180) and a
  // track 160 high at (180, 20).
  const int w = getBreite();
  const int h = getHoehe();
  const int b = mBalkenBreite;
  mpKnopfHoch = erstelleKnopf(CRechteck(w - b, 0, b, b), "scroll_hoch_aus.png", "scroll_hoch_an.png",
                              mcTC_Scrollbalken_Hoch, mpBehandlerHoch, &CScrollDekorierer::wennKnopfHochGedrueckt);
  mpKnopfRunter = erstelleKnopf(CRechteck(w - b, h - b, b, b), "scroll_runter_aus.png", "scroll_runter_an.png",
                                mcTC_Scrollbalken_Runter, mpBehandlerRunter,
                                &CScrollDekorierer::wennKnopfRunterGedrueckt);

  mpLeiste = new CTView(CViewRechteck(CRechteck(w - b, b, b, h - 2 * b)));
  CHintergrundGrafikDekorierer * hintergrund =
    getGUIFabrik()->erstelleHintergrund(*mpLeiste, CDateiName(getGrafikPfad() + "scroll_slider_hintergrund.png"), 0);
  auto * leistenRahmen = new CRahmenDekorierer(*hintergrund);
  CTView::fuegeZu(leistenRahmen);
  leistenRahmen->fuegeZu(hintergrund);
  hintergrund->fuegeZu(mpLeiste);

  // One pixel of the track stays visible on each side: a bar of 20 gives a slider of 18 by 18.
  mpSchieber = new CTView(CViewRechteck(CRechteck(1, 1, b - 2, b - 2)));
  CHintergrundGrafikDekorierer * schieberBild =
    getGUIFabrik()->erstelleHintergrund(*mpSchieber, CDateiName(getGrafikPfad() + "scroll_slider.png"), 0);
  mpSchieberRahmen = new CRahmenDekorierer(*schieberBild);
  mpLeiste->fuegeZu(mpSchieberRahmen);
  mpSchieberRahmen->fuegeZu(schieberBild);
  schieberBild->fuegeZu(mpSchieber);
}

int CScrollDekorierer::getMaximaleVertikaleVerschiebung() const
{
  // Content 500 high in a window of 200 can move by 300.
  const int m = getDekorierteView().getHoehe() - getHoehe();
  return m > 0 ? m : 0;
}

void CScrollDekorierer::RelativeVertikaleVerschiebung(int d) { AbsoluteVertikaleVerschiebung(mVerschiebung + d); }

void CScrollDekorierer::AbsoluteVertikaleVerschiebung(int v)
{
  const int m = getMaximaleVertikaleVerschiebung();
  // With m = 300, a wish of -350 becomes -300 and a wish of 3 becomes 0.
  int n = v < -m ? -m : v;
  if (n > 0)
    n = 0;
  if (n != mVerschiebung)
  {
    getDekorierteView().setScrollVerschiebung(CIntvector2D(0, n));
    getDekorierteView().setSollGezeigtWerden(true);
    if (mpLeiste != nullptr && mpSchieberRahmen != nullptr)
    {
      // Nothing to scroll puts the slider at the top instead of dividing by zero.
      const int r = mpLeiste->getHoehe() - mpSchieberRahmen->getHoehe() - 2;
      // r is the slider's travel, less the one pixel margins at both ends: 160 - 18 - 2 = 140. An
      // offset of -9 out of 300 puts it at 9 * 140 / 300 = 4.
      const int y = m > 0 ? -(n * r) / m : 0;
      mpSchieberRahmen->setScrollVerschiebung(CIntvector2D(0, y));
      mpSchieberRahmen->setSollGezeigtWerden(true);
    }
  }
  mVerschiebung = n;
}

void CScrollDekorierer::wennKnopfHochGedrueckt(bool an)
{
  // The event also reports the release, which must not scroll a second time.
  if (an)
    RelativeVertikaleVerschiebung(mVerschiebeSchritt);
}

void CScrollDekorierer::wennKnopfRunterGedrueckt(bool an)
{
  if (an)
    RelativeVertikaleVerschiebung(-mVerschiebeSchritt);
}

void CScrollDekorierer::verarbeiteMausEingabe(CMausZustand * maus)
{
  const CIntvector2D p = maus->getRelativeMausPosition();
  const int w = getBreite();
  const int h = getHoehe();
  const int b = mBalkenBreite;
  // The comparison is strict, so column w - b itself still counts as content.
  if (p.getX() > w - b)
  {
    // Dragging needs a track longer than the slider.
    const int spur = h - 3 * b;
    if (p.getY() > b && p.getY() < h - b && maus->istLinkeMausTasteGedrueckt() && spur > 0)
    {
      // The slider's middle rests at b + b / 2 when nothing is scrolled, hence the subtraction.
      // For b = 20, h = 200 and a maximum of 300, y = 100 gives -(70 * 300) / 140 = -150.
      AbsoluteVertikaleVerschiebung(-((p.getY() - (3 * b) / 2) * getMaximaleVertikaleVerschiebung()) / spur);
      return;
    }
    delegiereMausEingabeOhneAbfrage(maus);
    return;
  }
  // The offset is zero or negative, so subtracting it moves the point down into the content: y =
  // 15 at offset -227 becomes 242.
  maus->setRelativeMausPosition(CIntvector2D(p.getX(), p.getY() - getDekorierteView().getScrollVerschiebung().getY()));
  delegiereMausEingabeOhneAbfrage(maus);
}
