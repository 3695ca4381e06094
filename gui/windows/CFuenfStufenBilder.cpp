#include "gui/windows/CFuenfStufenBilder.h"

#include "graphics/IGrafikObjekt.h"
#include "gui/framework/views/SBildDateiQuelle.h"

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

std::string CFuenfStufenBilder::dateiName(const std::string & praefix, int stufe)
{
  return praefix + std::to_string(stufe + 1) + ".png";
}

void CFuenfStufenBilder::lade(const std::string & praefix)
{
  for (int i = 0; i < 5; ++i)
    mBilder[static_cast<std::size_t>(i)] = SBildDateiQuelle::lade(dateiName(praefix, i));
}

void CFuenfStufenBilder::gibZurueck()
{
  for (IGrafikObjekt *& bild : mBilder)
    SBildDateiQuelle::gibZurueck(bild);
}
