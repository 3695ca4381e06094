#include "simulation/commands/CSpielstandBefehlsName.h"

#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "simulation/core/CSLSimulation.h"

std::string CSpielstandBefehlsName::getSpielstandName(const std::string & befehl, const CDateiName * datei)
{
  static const std::string alias = "%Spielstaende%";
  // A file name is resolved when it is made: the folder is compared in its resolved form.
  const std::string ordner = CDateiName(alias).getName();
  const std::string name = datei != nullptr ? datei->getName() : std::string();
  if (!ordner.empty() && ordner != alias && name.rfind(ordner, 0) == 0 &&
      CSLSimulation::istGueltigerSpielstandName(name.substr(ordner.size())))
    return name.substr(ordner.size());
  CLog::fehler("Befehl " + befehl + " abgelehnt: \"" + name + "\" ist kein Spielstand unter " + alias +
               " (ein Name ohne Ordner, auf .sav)");
  return std::string();
}
