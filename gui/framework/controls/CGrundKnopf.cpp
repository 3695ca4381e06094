/*
 * Draws a button in its current state and keeps the data its derived controls work with. Setters
 * change flags, pictures or texts; zeigeDich reads them and picks one appearance, the highlight
 * before the on state and the on state before the normal picture. One scale serves all these
 * pictures, and a picture handed in later sets it anew. Which constructor ran decides whether the
 * destructor gives pictures back to the engine.
 */
#include "gui/framework/controls/CGrundKnopf.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/surfaces/IZeichenflaechenStrategie.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "sound/CTonEngine.h"

#include <utility>

namespace
{
// A view of width or height 0 gives that axis the factor 0 instead of dividing by zero.
float grundKnopfFaktor(int bild, int view)
{
  // The factor is picture pixels per view pixel: a picture 128 wide on a view 64 wide gives 2.0,
  // one 32 wide gives 0.5.
  return view > 0 ? static_cast<float>(bild) / static_cast<float>(view) : 0.0f;
}

// Sounds stay silent while no engine is registered.
void spieleKnopfSound(const std::string & name)
{
  if (CTonEngine::mpSoundEngine != nullptr)
    CTonEngine::mpSoundEngine->playSound(name);
}
} // namespace

CGrundKnopf::CGrundKnopf(const CViewRechteck & rechteck, std::string normalBild, std::string anBild, int taste,
                         bool maske)
  : CSkalierteGrafikView(rechteck, CIntvector2D(rechteck.getBreite(), rechteck.getHoehe()), normalBild, 0, maske),
    mpAnGrafik(&getGrafikEngine()->produziereGrafikObjektAusDatei(CDateiName(anBild), 0, true, nullptr)),
    mWodurchAngesprochen(taste), mGrafikenSelbstGeladen(true)
{
  setSichtbar(true);
  // Named with the class because a virtual call cannot reach a derived override during
  // construction; no derived event fires for this first state.
  CGrundKnopf::setSchaltZustand(false);
}

CGrundKnopf::CGrundKnopf(const CViewRechteck & rechteck, IGrafikObjekt * normalBild, IGrafikObjekt * anBild, int taste)
  : CSkalierteGrafikView(rechteck, CIntvector2D(rechteck.getBreite(), rechteck.getHoehe()), normalBild),
    mpAnGrafik(anBild), mWodurchAngesprochen(taste), mGrafikenSelbstGeladen(false)
{
  setSichtbar(true);
  CGrundKnopf::setSchaltZustand(false);
}

CGrundKnopf::~CGrundKnopf()
{
  // Once the manager is gone there is no engine to take the pictures. An on picture passed in
  // through the other constructor is left to its owner.
  if (mGrafikenSelbstGeladen && existiertPavrinManager())
  {
    IGrafik * engine = getPavrinManager().getGrafikEngine();
    if (mpAnGrafik != nullptr)
      engine->recycleGrafikObjekt(mpAnGrafik);
    if (mpHighLightGrafik != nullptr)
      engine->recycleGrafikObjekt(mpHighLightGrafik);
  }
}

IGrafikObjekt & CGrundKnopf::anGrafik() { return mpAnGrafik != nullptr ? *mpAnGrafik : getGrafikObjekt(); }

void CGrundKnopf::zeigeDich()
{
  const CFloatVektor2D & s = getSkalierung();
  if (mGeHighLighted)
  {
    IGrafikObjekt & hervor = mpHighLightGrafik != nullptr ? *mpHighLightGrafik : getGrafikObjekt();
    malenSkaliert(hervor, 0.0f, 0.0f, s.getX(), s.getY(), 0xFFFFFFFFu);
    return;
  }
  // File names are compared, not objects, because one file may be held through two picture
  // objects. With no on picture anGrafik returns the normal one, so the names match and the fill
  // appears. The fill has to come first, or it would cover the picture.
  if (mSchaltZustand)
  {
    // A button whose on picture is its normal one shows the on state by a coloured fill beneath it.
    if (anGrafik().getGrafikDateiName().getName() == getGrafikObjekt().getGrafikDateiName().getName())
      fuelle(mSelektionsFarbe);
    maleNachHalbierungsRegel(anGrafik(), 0xFFFFFFFFu);
    return;
  }
  maleNachHalbierungsRegel(getGrafikObjekt(), mAusgegraut ? mcAusgegrautFarbe : 0xFFFFFFFFu);
}

void CGrundKnopf::maleNachHalbierungsRegel(IGrafikObjekt & grafik, std::uint32_t farbe)
{
  const CFloatVektor2D & s = getSkalierung();
  if (mAnGrafikNachgereicht && CHelfer::mDetailStufe <= 1)
  {
    // At low detail a picture handed in later is drawn from its top-left quarter at half the scale,
    // which keeps the drawn size.
    const CRechteck & a = anGrafik().getAusschnitt();
    // At a factor of 2.0 a cut 128 wide covers 64 pixels; the halved cut of 64 at 1.0 covers the
    // same 64.
    const CRechteck halb(a.getPositionX() / 2, a.getPositionY() / 2, a.getBreite() / 2, a.getHoehe() / 2);
    malenSkaliert(grafik, 0.0f, 0.0f, &halb, s.getX() / 2.0f, s.getY() / 2.0f, farbe);
    return;
  }
  malenSkaliert(grafik, 0.0f, 0.0f, s.getX(), s.getY(), farbe);
}

bool CGrundKnopf::getSchaltZustand() { return mSchaltZustand; }

int CGrundKnopf::wodurchAngesprochen() { return mWodurchAngesprochen; }

int CGrundKnopf::wodurchZweiteFunktionAngesprochen() { return mWodurchZweiteFunktionAngesprochen; }

CTextFeld * CGrundKnopf::getTextFeldZumAendern() { return mpTextFeld; }

void CGrundKnopf::fuegeTexteFeldZu(CRechteck & rechteck, const std::wstring & text)
{
  // Only the field made by this method is replaced; shaded captions are separate children and
  // stay.
  if (mpTextFeld != nullptr)
    entferne(mpTextFeld);
  mpTextFeld = new CTextFeld(rechteck, 0xFF000000u, 0);
  mpTextFeld->setText(text);
  fuegeZu(mpTextFeld);
}

void CGrundKnopf::setSchaltZustand(bool an)
{
  mSchaltZustand = an;
  setSollGezeigtWerden(true);
}

void CGrundKnopf::drueckenSound() { spieleKnopfSound(mDrueckenSoundName); }

void CGrundKnopf::loslassenSound() { spieleKnopfSound(mLosLassenSoundName); }

void CGrundKnopf::setWodurchAngesprochen(int taste) { mWodurchAngesprochen = taste; }

void CGrundKnopf::setWodurchZweiteFunktionAngesprochen(int taste) { mWodurchZweiteFunktionAngesprochen = taste; }

void CGrundKnopf::setDrueckenSoundName(std::string name) { mDrueckenSoundName = std::move(name); }

void CGrundKnopf::setLosLassenSoundName(std::string name) { mLosLassenSoundName = std::move(name); }

// The class name switches off virtual dispatch; a plain call would land in a derived override and
// whatever it fires.
void CGrundKnopf::setGrundZustand(bool an) { CGrundKnopf::setSchaltZustand(an); }

void CGrundKnopf::setGeHighLighted(bool an) { mGeHighLighted = an; }

void CGrundKnopf::fuegeSchattiertenTextZu(const std::wstring & text, std::string schluessel)
{
  const CRechteck r = ProzentToPixel(getRechteck(schluessel), getBreite(), getHoehe());
  auto * schatten = new CTextFeld(r, 0xFF000000u, 0);
  // The white text sits one pixel up and left: with the shadow at 10, 20 it starts at 9, 19.
  auto * schrift = new CTextFeld(CRechteck(r.getPositionX() - 1, r.getPositionY() - 1, r.getBreite(), r.getHoehe()),
                                 0xFFFFFFFFu, 0);
  for (CTextFeld * feld : {schatten, schrift})
  {
    feld->setTextFormat(0x21);
    feld->setText(text);
    fuegeZu(feld);
  }
  // A further call adds a new pair and leaves the earlier one on the button; setSchattiertenText
  // then reaches only the new pair.
  mpSchattenText = schatten;
  mpSchattierterText = schrift;
}

void CGrundKnopf::setSchattiertenText(const std::wstring & text)
{
  // Both fields change together, or the shadow would keep the old words. Before the first shaded
  // caption both are null and skipped.
  for (CTextFeld * feld : {mpSchattenText, mpSchattierterText})
    if (feld != nullptr)
      feld->setText(text);
  setSollGezeigtWerden(true);
}

std::wstring CGrundKnopf::getSchattiertenText() const
{
  return mpSchattierterText != nullptr ? mpSchattierterText->getText() : std::wstring();
}

void CGrundKnopf::fuegeHighLightGrafikZu(std::string bild)
{
  if (mpHighLightGrafik != nullptr)
    getGrafikEngine()->recycleGrafikObjekt(mpHighLightGrafik);
  // Loading does not show the picture yet; that takes setGeHighLighted.
  mpHighLightGrafik = &getGrafikEngine()->produziereGrafikObjektAusDatei(CDateiName(bild), 0, true, nullptr);
}

void CGrundKnopf::setAusgegraut(bool ausgegraut)
{
  mAusgegraut = ausgegraut;
  setSollGezeigtWerden(true);
}

void CGrundKnopf::setzeSkalierungNach(const IGrafikObjekt & grafik)
{
  const CRechteck & a = grafik.getAusschnitt();
  // Width and height get their own factors, so the picture fills the button whatever its
  // proportions: 128 by 32 on 64 by 64 gives 2.0 and 0.5.
  getZeichenflaechenStrategie().setSkalierung(
    CFloatVektor2D(grundKnopfFaktor(a.getBreite(), getBreite()), grundKnopfFaktor(a.getHoehe(), getHoehe())));
}

void CGrundKnopf::setGrafikObjektAn(IGrafikObjekt * grafik)
{
  if (grafik == mpAnGrafik)
    return;
  mpAnGrafik = grafik;
  // Null is allowed: the on state then falls back to the normal picture, and the scale stays as it
  // was.
  if (grafik != nullptr)
  {
    mAnGrafikNachgereicht = true;
    setzeSkalierungNach(*grafik);
  }
  zeigeDich();
}

void CGrundKnopf::setGrafikObjektAus(IGrafikObjekt * grafik)
{
  if (grafik == &getGrafikObjekt())
    return;
  if (grafik == nullptr)
  {
    // The picture view always needs a picture: the button keeps its normal one.
    CLog::warnung("Knopf: leeres Normalbild verworfen, das bisherige bleibt");
    return;
  }
  setGrafikObjekt(*grafik);
  setzeSkalierungNach(*grafik);
  zeigeDich();
}
