/*
 * Draws a small map preview into its own view and owns the pictures it needs for that. The
 * constructor loads one picture per ground kind plus a placeholder, and the destructor hands them
 * back to the graphics engine. In between, zeigeKarte walks the map once per call, picks a picture
 * by ground kind and tints it by height through getFarbeFuerHoehe.
 */
#include "gui/startscreens/CStartScreenKartenVorschauFenster.h"

#include "foundation/CDateiName.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/views/CPavrinManager.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"

#include <algorithm>
#include <cmath>
#include <string>

CStartScreenKartenVorschauFenster::CStartScreenKartenVorschauFenster(const CViewRechteck & rechteck)
  : CTView(rechteck)
{
  IGrafik * grafik = getPavrinManager().getGrafikEngine();
  mUntergrundGrafiken.resize(mcUA_Anzahl);
  for (unsigned int art = 0; art < mcUA_Anzahl; ++art)
    mUntergrundGrafiken[art] = &grafik->produziereGrafikObjektAusDatei(
      CDateiName("grafik/uekarte/untergrund" + std::to_string(art) + ".png"), 0, false, nullptr);
  mpKeineKarteGrafik =
    &grafik->produziereGrafikObjektAusDatei(CDateiName(std::string("%Startmenue%vorschauohnekarte.png")), 0, false,
                                            nullptr);
}

CStartScreenKartenVorschauFenster::~CStartScreenKartenVorschauFenster()
{
  // The engine is reached through the manager, so once the manager is gone there is nothing to
  // hand the pictures back to.
  if (!existiertPavrinManager())
    return;
  IGrafik * grafik = getPavrinManager().getGrafikEngine();
  for (IGrafikObjekt * bild : mUntergrundGrafiken)
    grafik->recycleGrafikObjekt(bild);
  grafik->recycleGrafikObjekt(mpKeineKarteGrafik);
}

IGrafikObjekt * CStartScreenKartenVorschauFenster::getUntergrundGrafik(unsigned int untergrund) const
{
  return untergrund < mUntergrundGrafiken.size() ? mUntergrundGrafiken[untergrund] : nullptr;
}

std::uint32_t CStartScreenKartenVorschauFenster::getFarbeFuerHoehe(int hoehe)
{
  const auto h = static_cast<std::uint32_t>(std::clamp(hoehe, 0, mcMaximaleHoehe));
  // The integer division keeps h * 255 / maximum within one byte, so the subtraction never borrows
  // from the next channel and alpha stays FF. With a maximum of 10 the step is 25: height 0 gives
  // FFFFFFFF, height 10 takes 250 from each colour and leaves FF050505.
  const std::uint32_t schritt = static_cast<std::uint32_t>(255 / mcMaximaleHoehe) * 0x010101u;
  return 0xFFFFFFFFu - h * schritt;
}

void CStartScreenKartenVorschauFenster::zeigeKarte(CMap * map)
{
  if (map == nullptr)
  {
    fuelle(0xFF000000u);
    // Half the view minus half the picture: a view 200 wide and a picture 120 wide give x = 100 -
    // 60 = 40.
    malen(*mpKeineKarteGrafik, getBreite() / 2 - mpKeineKarteGrafik->getBreite() / 2,
          getHoehe() / 2 - mpKeineKarteGrafik->getHoehe() / 2, 0xFFFFFFFFu);
    return;
  }
  CMapIterator feld = map->getIterator();
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
  {
    const unsigned int art = std::min<unsigned int>(feld.getUntergrund(), mcUA_Anzahl - 1);
    const float hoehe = feld.getHoeheFeldMitte();
    // A height the map should never hold (not a number, far out of range) is clamped before the cast.
    const int h = std::isfinite(hoehe) ? static_cast<int>(std::clamp(hoehe, 0.0f, float(mcMaximaleHoehe))) : 0;
    // Column and row serve as pixels unscaled: column 12 with an offset of 3 lands at x = 15.
    malen(*mUntergrundGrafiken[art], feld.getAbsoluteSpalte() + mRahmenverschiebung,
          feld.getAbsoluteZeile() + mRahmenverschiebung, getFarbeFuerHoehe(h));
  }
}
