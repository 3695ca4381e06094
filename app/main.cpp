#include "app/CStartParameter.h"
#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "foundation/KKonstanten.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace
{
// The foundation's start-up, said aloud: path register, tuning constants, the user's settings, the
// dictionary and the layout rectangles.
void ladeGrundlagen()
{
  CPfadeVerzeichnis pfade;
  if (pfade.size() == 0)
    CLog::fehler(std::string("Keine Pfadvariablen: ") + CPfadeVerzeichnis::getDateiName() +
                 " fehlt oder ist leer; Dateinamen bleiben unaufgeloest");
  else
    CLog::info("Pfadverzeichnis: " + std::to_string(pfade.size()) + " Pfadvariablen geladen");

  KKonstanten::ladeListen();
  if (!KKonstanten::istDateiGelesen())
    CLog::warnung(std::string("Keine Konstantendatei ") + KKonstanten::getDateiName() + "; es gelten die eingebauten Vorgaben");
  CLog::info("Konstanten: " + std::to_string(KKonstanten::getAnzahlIntKonstanten()) + " ganzzahlige und " +
             std::to_string(KKonstanten::getAnzahlFloatKonstanten()) + " Fliesskomma-Konstanten geladen");

  const int kopiert = CBenutzerVerzeichnis::richteEin();
  if (kopiert > 0)
    CLog::info("Benutzerverzeichnis: " + std::to_string(kopiert) + " Dateien eingerichtet");
  CHelfer::ladeKonfiguration();
  CLog::info("Konfiguration: " + std::to_string(CHelfer::getBildschirmAufloesungX()) + "x" +
             std::to_string(CHelfer::getBildschirmAufloesungY()) + ", Detailstufe " +
             std::to_string(CHelfer::getDetailStufe()) + ", Schrift \"" + CHelfer::getFont() + "\", " +
             std::to_string(CHelfer::getAnzahlGlobalerFlags()) + " Schalter");

  CUebersetzer woerterbuch(CHelfer::getTextDatei());
  if (CUebersetzer::getAnzahlEintraege() == 0)
    CLog::warnung("Woerterbuch " + CHelfer::getTextDatei() + " fehlt oder ist leer; Texte erscheinen als Schluessel");
  else
    CLog::info("Woerterbuch " + woerterbuch.getWoerterbuchDateiName().getName() + ": " +
               std::to_string(CUebersetzer::getAnzahlEintraege()) + " Eintraege");

  CRechteckeVerzeichnis ausmasse;
  if (!CRechteckeVerzeichnis::istGeladen())
    CLog::warnung(std::string("Keine Ausmasse: ") + CRechteckeVerzeichnis::getAutoDateiName() +
                  " fehlt; Fenster ohne Rechteck erscheinen ohne Groesse");
  else
    CLog::info("Ausmasse: " + std::to_string(ausmasse.size()) + " Rechtecke geladen");
}

// The tuning constants are read while the libraries load, relative to the working directory. A data
// root given on the command line is therefore entered first and the program started again in it.
[[noreturn]] void starteImDatenverzeichnis(const std::string & wurzel, int argc, char ** argv)
{
  std::error_code fehler;
  std::filesystem::current_path(wurzel, fehler);
  if (fehler)
  {
    CLog::fehler("Datenverzeichnis nicht erreichbar: " + wurzel + " (" + fehler.message() + ")");
    std::_Exit(1);
  }
  std::vector<char *> argumente;
  for (int i = 0; i < argc; ++i)
  {
    if (std::string(argv[i]) == "--daten")
    {
      ++i;
      continue;
    }
    argumente.push_back(argv[i]);
  }
  argumente.push_back(nullptr);
  execv("/proc/self/exe", argumente.data());
  CLog::fehler(std::string("Neustart im Datenverzeichnis gescheitert: ") + std::strerror(errno));
  std::_Exit(1);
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
  if (!parameter.getDatenWurzel().empty())
    starteImDatenverzeichnis(parameter.getDatenWurzel(), argc, argv);

  CLog::setAusfuehrlich(true);
  CLog::info("Feriant startet im Datenverzeichnis " + std::filesystem::current_path().string());
  ladeGrundlagen();
  return 0;
}
