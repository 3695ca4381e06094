/*
 * Draws one picture stretched to a target size and answers hit tests in the picture's own pixels.
 * Everything rests on mSkalierung, the number of picture pixels per target pixel, which
 * berechneSkalierung derives from the picture's cutout and mSollGroesse. It has to be computed
 * again whenever either of them changes, and the surface strategy holds a copy of its own.
 */
#include "gui/framework/views/CSkalierteGrafikView.h"

#include "foundation/CDateiName.h"
#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/surfaces/CVirtuelleZeichenflaechenStrategie.h"

namespace
{
// A target size of 0 (or less) would divide by zero: that axis gets the factor 0 and nothing is drawn.
float skalierteGrafikFaktor(int bild, int soll)
{
  // The factor leads from target to picture: a picture 200 wide shown 100 wide gives 2, one shown
  // 400 wide gives 0.5.
  return soll > 0 ? static_cast<float>(bild) / static_cast<float>(soll) : 0.0f;
}
} // namespace

CSkalierteGrafikView::CSkalierteGrafikView(const CRechteck & rechteck, IGrafikObjekt & grafik,
                                           const CIntvector2D & sollGroesse)
  : CTView(CViewRechteck(rechteck)), mSollGroesse(sollGroesse), mpGrafik(&grafik)
{
  installiereStrategie();
}

CSkalierteGrafikView::CSkalierteGrafikView(const CViewRechteck & rechteck, const CIntvector2D & sollGroesse,
                                           IGrafikObjekt * grafik)
  : CTView(rechteck), mSollGroesse(sollGroesse), mpGrafik(grafik)
{
  installiereStrategie();
}

CSkalierteGrafikView::CSkalierteGrafikView(const CRechteck & rechteck, const CIntvector2D & sollGroesse,
                                           const std::string & datei, std::uint32_t farbe, bool maske)
  : CSkalierteGrafikView(CViewRechteck(rechteck), sollGroesse, datei, farbe, maske)
{
}

CSkalierteGrafikView::CSkalierteGrafikView(const CViewRechteck & rechteck, const CIntvector2D & sollGroesse,
                                           const std::string & datei, std::uint32_t farbe, bool maske)
  : CTView(rechteck), mSollGroesse(sollGroesse),
    mpGrafik(&getGrafikEngine()->produziereGrafikObjektAusDatei(CDateiName(datei), farbe, maske, nullptr)),
    mGrafikLoeschen(true)
{
  // Runs in the constructor body because it reads the picture and the target size, which the
  // initialisers have to set first.
  installiereStrategie();
}

CSkalierteGrafikView::~CSkalierteGrafikView()
{
  // The engine is reached through the module object, so without one the picture cannot be given
  // back.
  if (mGrafikLoeschen && existiertPavrinManager())
    getGrafikEngine()->recycleGrafikObjekt(mpGrafik);
}

void CSkalierteGrafikView::installiereStrategie()
{
  berechneSkalierung();
  CVirtuelleZeichenflaechenStrategie strategie(this);
  // Set before the strategy is handed over: the view keeps a clone, and later changes to this
  // local object would not reach it.
  strategie.setSkalierung(mSkalierung);
  setZeichenflaechenStrategie(strategie);
}

void CSkalierteGrafikView::berechneSkalierung()
{
  const CRechteck & ausschnitt = mpGrafik->getAusschnitt();
  mSkalierung = CFloatVektor2D(skalierteGrafikFaktor(ausschnitt.getBreite(), mSollGroesse.getX()),
                               skalierteGrafikFaktor(ausschnitt.getHoehe(), mSollGroesse.getY()));
}

void CSkalierteGrafikView::zeigeDich()
{
  if (mSkalierung.getX() <= 0.0f || mSkalierung.getY() <= 0.0f)
    return;
  malenSkaliert(*mpGrafik, 0.0f, 0.0f, mSkalierung.getX(), mSkalierung.getY(), mFarbe);
}

bool CSkalierteGrafikView::anDieserStelleDurchsichtig(const CIntvector2D & stelle)
{
  // The point is carried into the picture: at factor 2, point 30, 10 asks about picture pixel 60,
  // 20. The children below get the unscaled point, since they lie in the view's coordinates.
  const CIntvector2D imBild(static_cast<int>(static_cast<float>(stelle.getX()) * mSkalierung.getX()),
                            static_cast<int>(static_cast<float>(stelle.getY()) * mSkalierung.getY()));
  if (!mpGrafik->bistDuAnDieserStelleDurchsichtig(imBild))
    return false;
  return sindUnterviewsAnDieserStelleDurchsichtig(stelle);
}

void CSkalierteGrafikView::setNeueGroesse(const CIntvector2D & groesse)
{
  mSollGroesse = groesse;
  // Has to follow the assignment, because the factors are computed from mSollGroesse.
  berechneSkalierung();
  CTView::setNeueGroesse(groesse);
}

void CSkalierteGrafikView::setGrafikObjekt(IGrafikObjekt & grafik)
{
  // The release flag is left alone, so when it is set the destructor gives back whichever picture
  // is current then.
  mpGrafik = &grafik;
  berechneSkalierung();
  getZeichenflaechenStrategie().setSkalierung(mSkalierung);
}
