#include "gui/framework/views/CTextFeld.h"

#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"

#include <algorithm>

namespace
{
constexpr std::uint32_t cTextFeldOhneHintergrund = 0x01000000u;
constexpr std::uint32_t cDtWordbreak = 0x10;
constexpr std::uint32_t cDtSingleline = 0x20;
}

CTextFeld::CTextFeld(const CRechteck & rechteck, std::uint32_t textFarbe, std::uint32_t hintergrundFarbe)
  : CTView(CViewRechteck(rechteck)), mHintergrundFarbe(hintergrundFarbe), mTextFarbe(textFarbe),
    mTextGroesse(static_cast<std::uint32_t>(static_cast<float>(std::max(rechteck.getHoehe(), 0)) * 0.75f))
{
  setWillDieEingabeHaben(false);
}

CTextFeld::~CTextFeld() = default;

void CTextFeld::setText(const std::wstring & text) { mText = text; }

void CTextFeld::zeigeDich()
{
  if (mHintergrundFarbe > cTextFeldOhneHintergrund)
    fuelle(mHintergrundFarbe);
  zeigeText(mTextFarbe);
}

int CTextFeld::zeigeText(std::uint32_t farbe)
{
  return textOut(mText, mVerschiebung.getX(), mVerschiebung.getY(), farbe, mTextFormat, getSchriftGroesse());
}

std::uint32_t CTextFeld::getSchriftGroesse()
{
  const bool umbruch = (mTextFormat & cDtWordbreak) != 0 && (mTextFormat & cDtSingleline) == 0;
  if (mText.empty() || mTextGroesse < 3)
    return mTextGroesse;
  if (mGemesseneBreite == getBreite() && mGemesseneHoehe == getHoehe() && mGemesseneGroesse == mTextGroesse &&
      mGemessenesFormat == mTextFormat && mGemessenerText == mText)
    return mPassendeGroesse;
  if (umbruch)
    return passeUmbrochenenTextEin();
  IGrafik * grafik = existiertPavrinManager() ? getGrafikEngine() : nullptr;
  if (grafik == nullptr)
    return mTextGroesse;
  merkeMessung();
  const std::uint32_t kleinste = std::max<std::uint32_t>(mTextGroesse * 2 / 3, 1);
  std::uint32_t groesse = mTextGroesse;
  const RECT ganz = grafik->getTextAusmasse(mText, groesse);
  const int breite = static_cast<int>(ganz.right - ganz.left);
  if (breite > getBreite() && breite > 0)
  {
    // The width is nearly proportional to the size; glyph widths are rounded per size, so the
    // estimate is checked and lowered a step at a time.
    groesse = std::max(kleinste, static_cast<std::uint32_t>(static_cast<long long>(mTextGroesse) *
                                                            std::max(getBreite(), 0) / breite));
    while (groesse > kleinste)
    {
      const RECT r = grafik->getTextAusmasse(mText, groesse);
      if (r.right - r.left <= getBreite())
        break;
      --groesse;
    }
  }
  mPassendeGroesse = groesse;
  return mPassendeGroesse;
}

void CTextFeld::merkeMessung()
{
  mGemessenerText = mText;
  mGemesseneGroesse = mTextGroesse;
  mGemessenesFormat = mTextFormat;
  mGemesseneBreite = getBreite();
  mGemesseneHoehe = getHoehe();
}

std::uint32_t CTextFeld::passeUmbrochenenTextEin()
{
  // Only a shown field can lay its text out; a hidden one keeps its size until it is shown.
  if (!istSichtbar() || getHoehe() <= 0)
    return mTextGroesse;
  merkeMessung();
  // Lines that would run below the field are not drawn: the size goes down a step at a time
  // until every line fits, laid out in a fully transparent colour so nothing shows.
  const std::uint32_t kleinste = std::max<std::uint32_t>(mTextGroesse / 2, 1);
  std::uint32_t groesse = mTextGroesse;
  while (groesse > kleinste && textOut(mText, 0, 0, 0, mTextFormat, groesse) > getHoehe())
    --groesse;
  mPassendeGroesse = groesse;
  return mPassendeGroesse;
}

// Laid out once more in a fully transparent colour, so the measurement leaves nothing visible.
int CTextFeld::getHoeheDesDargestelltenTextes() { return zeigeText(0); }

RECT CTextFeld::getTatsaechlicheTextAusmasse()
{
  IGrafik * grafik = existiertPavrinManager() ? getGrafikEngine() : nullptr;
  if (grafik == nullptr)
    return RECT{0, 0, 0, 0};
  return grafik->getTextAusmasse(mText, getSchriftGroesse());
}

CAufsteigenderText::CAufsteigenderText(const CRechteck & rechteck, std::int32_t stehenBleiben)
  : CTextFeld(rechteck, 0xff000000u, 0), mStehendeSchritte(std::max(stehenBleiben, 0))
{
}

bool CAufsteigenderText::steigeAuf()
{
  if (mStehendeSchritte > 0)
  {
    --mStehendeSchritte;
    return true;
  }
  --mVerbleibendeSchritte;
  if (mVerbleibendeSchritte <= 0)
    return false;
  setzeDieScrollVerschiebungDerViewUm(CIntvector2D(0, -2));
  return true;
}
