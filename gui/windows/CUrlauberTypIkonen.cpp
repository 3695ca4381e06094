/*
 * Keeps a map from guest type to icon picture. lade() fills it from the running simulation,
 * finde() only looks up and gibZurueck() hands the pictures back and empties the map. The
 * destructor is defaulted and returns no picture, so gibZurueck() has to be called first.
 */
#include "gui/windows/CUrlauberTypIkonen.h"

#include "foundation/CLog.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/framework/views/SBildDateiQuelle.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberTyp.h"

std::string CUrlauberTypIkonen::ikonDatei(const std::string & typName)
{
  if (typName.empty())
    return {};
  for (char c : typName)
  {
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
    // The index operator creates the entry even when no icon follows, so anzahl() counts such
    // types too and finde() gives null for them. An entry that already holds a picture is kept, so
    // a repeated call does not load it again.
    IGrafikObjekt *& ikon = mIkonen[typ];
    const std::string datei = ikonDatei(typ->getName());
    if (datei.empty())
      CLog::fehler("Urlaubertyp \"" + typ->getName() +
                   "\" bekommt kein Ikon: nur Buchstaben, Ziffern und _ sind im Namen erlaubt");
    else if (ikon == nullptr)
      ikon = SBildDateiQuelle::lade(datei);
  }
}

void CUrlauberTypIkonen::gibZurueck()
{
  for (auto & [typ, ikon] : mIkonen)
    SBildDateiQuelle::gibZurueck(ikon);
  mIkonen.clear();
}

IGrafikObjekt * CUrlauberTypIkonen::finde(const CUrlauberTyp & typ) const
{
  const auto eintrag = mIkonen.find(&typ);
  return eintrag == mIkonen.end() ? nullptr : eintrag->second;
}
