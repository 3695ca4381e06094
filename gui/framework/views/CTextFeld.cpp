#include "gui/framework/views/CTextFeld.h"

#include "foundation/CRechteck.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"

#include <algorithm>

namespace
{
constexpr std::uint32_t cTextFeldOhneHintergrund = 0x01000000u;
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
  return textOut(mText, mVerschiebung.getX(), mVerschiebung.getY(), farbe, mTextFormat, mTextGroesse);
}

// Laid out once more in a fully transparent colour, so the measurement leaves nothing visible.
int CTextFeld::getHoeheDesDargestelltenTextes() { return zeigeText(0); }

RECT CTextFeld::getTatsaechlicheTextAusmasse()
{
  IGrafik * grafik = existiertPavrinManager() ? getGrafikEngine() : nullptr;
  if (grafik == nullptr)
    return RECT{0, 0, 0, 0};
  return grafik->getTextAusmasse(mText, mTextGroesse);
}

CAufsteigenderText::CAufsteigenderText(const CRechteck & rechteck) : CTextFeld(rechteck, 0xff000000u, 0) {}

bool CAufsteigenderText::steigeAuf()
{
  --mVerbleibendeSchritte;
  if (mVerbleibendeSchritte <= 0)
    return false;
  setzeDieScrollVerschiebungDerViewUm(CIntvector2D(0, -2));
  return true;
}
