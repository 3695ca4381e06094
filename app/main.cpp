#include "app/CStartParameter.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/KKonstanten.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace
{
// The foundation's start-up: the path register and the tuning constants, said aloud.
void ladeGrundlagen()
{
  CPfadeVerzeichnis pfade;
  if (pfade.size() == 0)
    CLog::fehler(std::string("Keine Pfadvariablen: ") + CPfadeVerzeichnis::getDateiName() +
                 " fehlt oder ist leer; Dateinamen bleiben unaufgeloest");
  else
    CLog::info("Pfadverzeichnis: " + std::to_string(pfade.size()) + " Pfadvariablen geladen");

  KKonstanten::ladeListen();
  // The constants were read while the libraries loaded, in the directory the program started in.
  if (!KKonstanten::istDateiGelesen() && existiertDatei(KKonstanten::getDateiName()))
    CLog::warnung(std::string("Die Konstanten wurden vor dem Wechsel ins Datenverzeichnis gelesen; es gelten die "
                              "eingebauten Vorgaben. Feriant_d im Datenverzeichnis starten."));
  CLog::info("Konstanten: " + std::to_string(KKonstanten::getAnzahlIntKonstanten()) + " ganzzahlige und " +
             std::to_string(KKonstanten::getAnzahlFloatKonstanten()) + " Fliesskomma-Konstanten geladen");
}
} // namespace

int main(int argc, char ** argv)
{
  CStartParameter parameter(argc, argv);
  if (!parameter.istGueltig())
  {
    std::fprintf(stderr, "%s\n", parameter.getFehler().c_str());
    return 2;
  }
  // Every file name of the game is relative to the data root.
  if (!parameter.getDatenWurzel().empty())
  {
    std::error_code fehler;
    std::filesystem::current_path(parameter.getDatenWurzel(), fehler);
    if (fehler)
    {
      CLog::fehler("Datenverzeichnis nicht erreichbar: " + parameter.getDatenWurzel() + " (" + fehler.message() + ")");
      return 1;
    }
  }
  CLog::setAusfuehrlich(true);
  CLog::info("Feriant startet im Datenverzeichnis " + std::filesystem::current_path().string());
  ladeGrundlagen();
  return 0;
}
