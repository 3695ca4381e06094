/*
 * Saves the running game as a map when its button is released. The handler asks getZielDateiName
 * for the target, which takes the map name from the running scenario and passes it to the overload
 * that checks it, and then runs the save command directly.
 */
#include "agents/commands/CAgentenBefehlMapSpeichern.h"

#include "foundation/CDateiName.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "simulation/commands/CSimulationsBefehlMapSpeichern.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"

#include <cctype>
#include <filesystem>

CAgentenBefehlMapSpeichern::CAgentenBefehlMapSpeichern(IView * mutterView, CViewRechteck & rechteck)
  : AAgentenBefehl(mutterView)
{
  erstelleKnopf(rechteck);
}

CAgentenBefehlMapSpeichern::~CAgentenBefehlMapSpeichern() { entferneKnopf(mpKnopf, mpBehandler.get()); }

void CAgentenBefehlMapSpeichern::erstelleKnopf(CViewRechteck & rechteck)
{
  mpBehandler = std::make_unique<CEreignisBehandler1<CAgentenBefehlMapSpeichern, bool>>(
    this, &CAgentenBefehlMapSpeichern::wennKnopfGedrueckt);
  const std::string ordner = getAgentenGrafikPfad();
  mpKnopf = erstelleBildKnopf(rechteck, ordner + "mapspeichern" + ".png", ordner + "mapspeichern" + "_an.png",
                              "MapSpeichern", mpBehandler.get());
}

void CAgentenBefehlMapSpeichern::wennKnopfGedrueckt(bool an)
{
  if (an)
    return;
  CSimulationsBefehlMapSpeichern befehl{CDateiName(getZielDateiName())};
  befehl.fuehreAus();
}

// Reduces the given name to its last path component and accepts it only if each character is on a
// short list. "a/b/insel.map" gives "%Maps%insel.map", while "insel 2.map" gives
// "%Maps%aktuell.map" because of the space.
std::string CAgentenBefehlMapSpeichern::getZielDateiName(const std::string & szenarioMap)
{
  std::string rein = std::filesystem::path(szenarioMap).filename().string();
  // The test for empty must come first, since front() is undefined on an empty string. The ban on
  // a leading dot also rules out "." and "..".
  bool sicher = !rein.empty() && rein.front() != '.' && rein.size() <= 64;
  for (char zeichen : rein)
  {
    // isalnum is undefined for negative values, which a plain char can hold for bytes from 0x80
    // up.
    const unsigned char z = static_cast<unsigned char>(zeichen);
    sicher = sicher && (std::isalnum(z) != 0 || zeichen == '_' || zeichen == '-' || zeichen == '.');
  }
  return std::string("%Maps%") + (sicher ? rein : std::string("aktuell.map"));
}

std::string CAgentenBefehlMapSpeichern::getZielDateiName()
{
  // Without simulation parameters or a scenario the name stays empty and so leads to the fallback
  // "aktuell.map".
  const CSzenarioBeschreibung * szenario = existiertSimulationsParameter()
                                             ? getSimulationsParameter().getSzenarioBeschreibung()
                                             : nullptr;
  return getZielDateiName(szenario != nullptr ? szenario->getMapDateiName().getName() : std::string());
}
