#include "gui/windows/CFuenfStufenBilder.h"

#include "foundation/CDateiName.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/framework/views/CPavrinManager.h"

int berechneUrlauberStufe(float wert)
{
  // Written so that a NaN fails the first test and lands on the worst level.
  if (!(wert >= 30.0f))
    return 4;
  if (wert < 50.0f)
    return 3;
  if (wert < 70.0f)
    return 2;
  if (wert < 90.0f)
    return 1;
  return 0;
}

namespace
{
// The module object reached the way every view reaches it.
struct SFuenfStufenBildQuelle : APavrinManagerKlient
{
  static IGrafikObjekt * lade(const std::string & datei)
  {
    return &getPavrinManager().getGrafikEngine()->produziereGrafikObjektAusDatei(CDateiName(datei), 0, true, nullptr);
  }
  static void gibZurueck(IGrafikObjekt *& bild)
  {
    if (bild != nullptr && existiertPavrinManager())
      getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(bild);
    bild = nullptr;
  }
};
} // namespace

std::string CFuenfStufenBilder::dateiName(const std::string & praefix, int stufe)
{
  return praefix + std::to_string(stufe + 1) + ".png";
}

void CFuenfStufenBilder::lade(const std::string & praefix)
{
  for (int i = 0; i < 5; ++i)
    mBilder[static_cast<std::size_t>(i)] = SFuenfStufenBildQuelle::lade(dateiName(praefix, i));
}

void CFuenfStufenBilder::gibZurueck()
{
  for (IGrafikObjekt *& bild : mBilder)
    SFuenfStufenBildQuelle::gibZurueck(bild);
}
