/*
 * Turns guest values into one of five picture levels and manages the pictures for those levels and
 * for the guest types. Both holders load through SUrlauberBildQuelle and give back through it,
 * which also sets the pointers to null, so giving back twice does no harm.
 */
#include "gui/windows/CUrlauberBilder.h"

#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/views/CPavrinManager.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberTyp.h"

// Level 0 is the best and 4 the worst; each lower bound belongs to the better level, so 70 gives 1
// and 69.9 gives 2.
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
struct SUrlauberBildQuelle : APavrinManagerKlient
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

// Overwrites the five pointers, so pictures from an earlier call must be given back first. Level 0
// loads the file ending in 1.png.
void CFuenfStufenBilder::lade(const std::string & praefix)
{
  for (int i = 0; i < 5; ++i)
    mBilder[static_cast<std::size_t>(i)] = SUrlauberBildQuelle::lade(dateiName(praefix, i));
}

void CFuenfStufenBilder::gibZurueck()
{
  for (IGrafikObjekt *& bild : mBilder)
    SUrlauberBildQuelle::gibZurueck(bild);
}

std::string CUrlauberTypIkonen::ikonDatei(const std::string & typName)
{
  if (typName.empty())
    return {};
  for (char c : typName)
  {
    // Letting through just these characters keeps separators, dots and the % of folder variables
    // out of the path built below.
    const bool erlaubt = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!erlaubt)
      return {};
  }
  return "%Ingamemenue%urlauber/ikon_" + typName + ".png";
}

void CUrlauberTypIkonen::lade()
{
  if (!ASimulationsKlientExtern::existiertSimulation())
    return;
  for (const CUrlauberTyp * typ : ASimulationsKlientExtern::getSimulation().getUrlauberFabrikConst().getPrototypListe())
  {
    // Creates a null entry even for a type whose name is refused; finde then returns null, as for
    // an unknown type. A picture already loaded is kept.
    IGrafikObjekt *& ikon = mIkonen[typ];
    const std::string datei = ikonDatei(typ->getName());
    if (datei.empty())
      CLog::fehler("Urlaubertyp \"" + typ->getName() + "\" bekommt kein Ikon: nur Buchstaben, Ziffern und _ sind im Namen erlaubt");
    else if (ikon == nullptr)
      ikon = SUrlauberBildQuelle::lade(datei);
  }
}

void CUrlauberTypIkonen::gibZurueck()
{
  for (auto & [typ, ikon] : mIkonen)
    SUrlauberBildQuelle::gibZurueck(ikon);
  mIkonen.clear();
}

IGrafikObjekt * CUrlauberTypIkonen::finde(const CUrlauberTyp & typ) const
{
  const auto eintrag = mIkonen.find(&typ);
  return eintrag == mIkonen.end() ? nullptr : eintrag->second;
}
