#include "simulation/factories/CAnimationTonStrategieManager.h"

#include "foundation/CDatei.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "graphics/CAnimationTonAbspielStrategieTueNichts.h"
#include "simulation/factories/CAnimationTonAbspielStrategieImmer.h"
#include "simulation/factories/CAnimationTonAbspielStrategieRegelmaessig.h"
#include "simulation/factories/CAnimationTonAbspielStrategieZufall.h"

#include <istream>
#include <cstdint>
#include <limits>

CAnimationTonStrategieManager::CAnimationTonStrategieManager()
{
  CDateiName datei(std::string("%ConfigDir%animationtonstrategien.cfg"));
  if (!datei.existiertDatei())
    datei = CDateiName(std::string("%DefaultsDir%animationtonstrategien.cfg"));
  ladeCfgDatei(datei);
  mpTueNichts = std::make_unique<CAnimationTonAbspielStrategieTueNichts>();
}

CAnimationTonStrategieManager::CAnimationTonStrategieManager(std::istream & ein)
{
  ladeListe(ein, "(Text)");
  mpTueNichts = std::make_unique<CAnimationTonAbspielStrategieTueNichts>();
}

CAnimationTonStrategieManager::~CAnimationTonStrategieManager() = default;

const std::string & CAnimationTonStrategieManager::getTueNichtsName()
{
  static const std::string name = "TueNichts";
  return name;
}

bool CAnimationTonStrategieManager::fuegeStrategieZu(const std::string & art, int wert)
{
  std::unique_ptr<IAnimationTonAbspielStrategie> strategie;
  if (art == "ATS_Wahrscheinlichkeit")
    strategie = std::make_unique<CAnimationTonAbspielStrategieZufall>("KnopfDruecken", wert);
  else if (art == "ATS_Regelmaessig")
    strategie = std::make_unique<CAnimationTonAbspielStrategieRegelmaessig>("KnopfLoslassen", wert);
  else if (art == "ATS_Immer")
    strategie = std::make_unique<CAnimationTonAbspielStrategieImmer>("KnopfLoslassen");
  else
    return false;
  mStrategien[art] = std::move(strategie);
  return true;
}

IAnimationTonAbspielStrategie * CAnimationTonStrategieManager::getStrategie(const std::string & name)
{
  if (name == getTueNichtsName())
    return mpTueNichts.get();
  auto eintrag = mStrategien.find(name);
  if (eintrag != mStrategien.end())
    return eintrag->second.get();
  CLog::fehler("Animationstonstrategie \"" + name + "\" ist nicht eingerichtet; es bleibt still");
  return mpTueNichts.get();
}

void CAnimationTonStrategieManager::ladeCfgDatei(const CDateiName & datei)
{
  CDatei ein(datei);
  if (!ein.is_open())
  {
    CLog::fehler("Animationstonstrategien: " + datei.getName() + " fehlt; keine Tonstrategien");
    return;
  }
  ladeListe(ein, CDatei::anzeigeName(datei.getName()));
  ein.close();
}

void CAnimationTonStrategieManager::ladeListe(std::istream & ein, const std::string & quelle)
{
  // Entries "Art Wert" in braces; the opening mark is taken whatever it is (another than "{" is named
  // with its line). A list that never closes or a value that is no number breaks it with file and line; a kind misspelt is left out with its line, as is a kind the list lacks (its
  // animations stay silent).
  const CLeseQuelle ort(quelle, "Animationstonstrategien");
  const bool ganz = leseUngepruefteMarke(ein, '{', "die Animationstonstrategien") &&
                    leseEintraegeBisSchluss(ein, "die Animationstonstrategien", [&]() {
    std::string art;
    int wert = 0;
    if (!lesePflichtWort(ein, art, "die Art einer Animationstonstrategie"))
      return false;
    // The value is not limited: a chance past 100 always plays, below 0 never; an interval of 0 never
    // plays, a negative one at every call.
    if (!leseZahlImBereich(ein, wert, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                           "Animationstonstrategie " + art.substr(0, 40)))
      return false;
    if (!fuegeStrategieZu(art, wert))
      meldeEintragsFehler(ein, "die Animationstonstrategie \"" + art.substr(0, 40) + "\" gibt es nicht; verworfen");
    return true;
  });
  if (ganz)
    meldeUngelesenenRest(ein, "die Animationstonstrategien");
  if (!ganz)
  {
    CLog::fehler("Animationstonstrategien " + quelle + ": endet oder bricht vor \"}\" ab; " +
                 std::to_string(mStrategien.size()) + " Arten gelesen");
    return;
  }
  for (const char * art : {"ATS_Immer", "ATS_Regelmaessig", "ATS_Wahrscheinlichkeit"})
    if (mStrategien.count(art) == 0)
      meldeEintragsFehler(ein, std::string("die Animationstonstrategie ") + art + " fehlt; ihre Animationen bleiben still");
}
