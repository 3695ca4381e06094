#include "gui/framework/controls/CToolTip.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/views/CTextFeld.h"

CToolTip::CToolTip(const CViewRechteck & rechteck) : CTView(rechteck), mBasisRechteck(rechteck)
{
  setWillDieEingabeHaben(false);
  // The text rectangle is laid out in percent of the tooltip window, not of the screen.
  const CRechteck text =
    ProzentToPixel(getRechteck("ToolTipText"), mBasisRechteck.getBreite(), mBasisRechteck.getHoehe());
  mpTextFeld = new CTextFeld(text, 0xff000000u, 0);
  mTextVersatz = text.getPosition();
  mpTextFeld->setTextFormat(16);
  mpTextFeld->setText(L"Test");
  mpTextFeld->setTextGroesse(12);
  IGrafikObjekt & bild = getGrafikEngine()->produziereGrafikObjektAusDatei(
    CDateiName(std::string("%Ingamemenue%blenden/tooltipp.png")), 0, true, nullptr);
  // The picture frames the whole window and the text lies inside it at the inset: a picture around
  // the text field alone put the letters on its border and, drawn at the full height while only the
  // fitted part shows, lost its lower edge.
  mpKasten = new CTView(CViewRechteck(CRechteck(CIntvector2D(0, 0), mBasisRechteck.getGroesse())));
  mpKasten->setWillDieEingabeHaben(false);
  mpKasten->fuegeZu(mpTextFeld);
  mpHintergrund = getGUIFabrik()->dekoriereHintergrund(bild, mpKasten);
  fuegeZu(mpHintergrund);
  mpVerbindung = std::make_unique<CEreignisBehandler1<CToolTip, CTView *>>(this, &CToolTip::wennViewToolTipHabenWill);
  anmeldenAnToolTipAnzeigen(mpVerbindung.get());
  // Hidden until a view under the pointer asks for it: until the first mouse state the placeholder
  // text stood in the corner of a game whose player had not yet moved the mouse.
  setSichtbar(false);
}

CToolTip::~CToolTip() { abmeldenVonToolTipAnzeigen(mpVerbindung.get()); }

void CToolTip::wennViewToolTipHabenWill(CTView * view)
{
  const int randY = mTextVersatz.getY();
  // Back to full size before anything is measured, hidden or not: a text laid out in the height
  // fitted to the text before would lose every line below that height.
  getZeichenflaeche().setZeichenflaechenKlippGroesse(mBasisRechteck.getGroesse());
  setzeKastenHoehe(mBasisRechteck.getHoehe());
  mpTextFeld->setNeueGroesse(CIntvector2D(mpTextFeld->getBreite(), mBasisRechteck.getHoehe() - 2 * randY));
  const std::wstring text = view != nullptr ? view->getToolTipText() : std::wstring();
  if (text.empty())
  {
    mpTextFeld->setText(L"");
    setSichtbar(false);
    return;
  }
  mpTextFeld->setText(text);
  mpTextFeld->setSollGezeigtWerden(true);
  setSichtbar(true);

  getZeichenflaeche().loesche();
  const int h = mpTextFeld->getHoeheDesDargestelltenTextes();
  const int h1 = h < 1 ? 1 : h;
  setPosition(CIntvector2D(mBasisRechteck.getPositionX(),
                           mBasisRechteck.getPositionY() + mBasisRechteck.getHoehe() - h - 2 * randY));
  mpTextFeld->setNeueGroesse(CIntvector2D(mpTextFeld->getBreite(), h1));
  setzeKastenHoehe(h1 + 2 * randY);
  getZeichenflaeche().setZeichenflaechenKlippGroesse(CIntvector2D(mBasisRechteck.getBreite(), h1 + 2 * randY));
}

void CToolTip::setzeKastenHoehe(int hoehe)
{
  const CIntvector2D groesse(mBasisRechteck.getBreite(), hoehe);
  mpKasten->setNeueGroesse(groesse);
  mpHintergrund->setNeueGroesse(groesse);
}
