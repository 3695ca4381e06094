/*
 * Draws a frame of four picture strips along the inner edges of the decorator's rectangle. The
 * constructors load the strips before they set the thickness, because the calculation this starts
 * reads the pictures' cut-outs. Drawing uses only the stored positions and factors, which are
 * renewed when the thickness is set or a view is added; a change of size alone does not renew
 * them.
 */
#include "gui/framework/decorators/CRahmenDekorierer.h"

#include "foundation/CDateiName.h"
#include "foundation/CRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"

namespace
{
// A thickness or an edge of 0 would divide by zero; such a strip gets the factor 0 and is not drawn.
float rahmenFaktor(int bild, int laenge)
{
  // A picture 64 long on an edge of 256 gives 0.25; a negative length gives 0 just as 0 does.
  return laenge > 0 ? static_cast<float>(bild) / static_cast<float>(laenge) : 0.0f;
}
} // namespace

CRahmenDekorierer::CRahmenDekorierer(IUnterView & view) : CDekorierer(view)
{
  init();
  setRahmenStaerke(1);
}

CRahmenDekorierer::CRahmenDekorierer(IUnterView & view, const std::string & oben, const std::string & links,
                                     const std::string & unten, const std::string & rechts)
  : CDekorierer(view)
{
  initMitGrafiken(oben, links, unten, rechts);
  setRahmenStaerke(1);
}

CRahmenDekorierer::~CRahmenDekorierer()
{
  if (!existiertPavrinManager())
    return;
  IGrafik * grafik = getGrafikEngine();
  // One call for each strip, matching the four separate requests made when loading, even where two
  // strips come from the same file.
  grafik->recycleGrafikObjekt(mpOben);
  grafik->recycleGrafikObjekt(mpLinks);
  grafik->recycleGrafikObjekt(mpUnten);
  grafik->recycleGrafikObjekt(mpRechts);
}

void CRahmenDekorierer::init()
{
  IGrafik * grafik = getGrafikEngine();
  const CDateiName horizontal(std::string("%Startmenue%allgemein/RahmenHorizontal.bmp"));
  const CDateiName vertikal(std::string("%Startmenue%allgemein/RahmenVertikal.bmp"));
  mpOben = &grafik->produziereGrafikObjektAusDatei(horizontal, 0, false, nullptr);
  mpLinks = &grafik->produziereGrafikObjektAusDatei(vertikal, 0, false, nullptr);
  mpUnten = &grafik->produziereGrafikObjektAusDatei(horizontal, 0, false, nullptr);
  mpRechts = &grafik->produziereGrafikObjektAusDatei(vertikal, 0, false, nullptr);
}

// The order is top, left, bottom, right. All four are plain strings, so the compiler does not
// notice swapped arguments.
void CRahmenDekorierer::initMitGrafiken(const std::string & oben, const std::string & links,
                                        const std::string & unten, const std::string & rechts)
{
  IGrafik * grafik = getGrafikEngine();
  mpOben = &grafik->produziereGrafikObjektAusDatei(oben, 0, false, nullptr);
  mpLinks = &grafik->produziereGrafikObjektAusDatei(links, 0, false, nullptr);
  mpUnten = &grafik->produziereGrafikObjektAusDatei(unten, 0, false, nullptr);
  mpRechts = &grafik->produziereGrafikObjektAusDatei(rechts, 0, false, nullptr);
}

void CRahmenDekorierer::setRahmenStaerke(int staerke)
{
  mRahmenStaerke = staerke;
  berechneSkalierungfaktoren();
}

void CRahmenDekorierer::fuegeZu(IUnterView * view)
{
  CDekorierer::fuegeZu(view);
  // This also runs when the base class has refused the view; it then just repeats the calculation
  // with the present size.
  berechneSkalierungfaktoren();
}

void CRahmenDekorierer::berechneSkalierungfaktoren()
{
  const int breite = getBreite();
  const int hoehe = getHoehe();
  mLinksX = 0.0f;
  // With a width of 200 and a thickness of 5 the right strip starts at 195 and ends flush with the
  // edge.
  mRechtsX = static_cast<float>(breite - mRahmenStaerke);
  mObenY = 0.0f;
  mUntenY = static_cast<float>(hoehe - mRahmenStaerke);
  // The top and left strips give the sizes; bottom and right are drawn with the same factors.
  mHorizontaleStreifenSkalierungX = rahmenFaktor(mpOben->getAusschnitt().getBreite(), breite);
  mVertikaleStreifenSkalierungY = rahmenFaktor(mpLinks->getAusschnitt().getHoehe(), hoehe);
  // Across a strip the thickness takes the place of the edge length: a picture 8 wide at thickness
  // 2 gets the factor 4.0.
  mVertikaleStreifenSkalierungX = rahmenFaktor(mpLinks->getAusschnitt().getBreite(), mRahmenStaerke);
  mHorizontaleStreifenSkalierungY = rahmenFaktor(mpOben->getAusschnitt().getHoehe(), mRahmenStaerke);
}

void CRahmenDekorierer::zeigeDich() { zeigeRahmen(); }

void CRahmenDekorierer::zeigeRahmen()
{
  // Top and bottom share their factors, so they are drawn or left out together.
  if (mHorizontaleStreifenSkalierungX > 0.0f && mHorizontaleStreifenSkalierungY > 0.0f)
  {
    malenSkaliert(*mpOben, mLinksX, mObenY, mHorizontaleStreifenSkalierungX, mHorizontaleStreifenSkalierungY,
                  mAlphawert);
    malenSkaliert(*mpUnten, mLinksX, mUntenY, mHorizontaleStreifenSkalierungX, mHorizontaleStreifenSkalierungY,
                  mAlphawert);
  }
  // The vertical strips also run over the full height and come second, so in the corners they are
  // painted over the horizontal ones.
  if (mVertikaleStreifenSkalierungX > 0.0f && mVertikaleStreifenSkalierungY > 0.0f)
  {
    malenSkaliert(*mpLinks, mLinksX, mObenY, mVertikaleStreifenSkalierungX, mVertikaleStreifenSkalierungY, mAlphawert);
    malenSkaliert(*mpRechts, mRechtsX, mObenY, mVertikaleStreifenSkalierungX, mVertikaleStreifenSkalierungY,
                  mAlphawert);
  }
}
