#include "app/CAbsturzMelder.h"
#include "app/CMain.h"
#include "app/CProtokollDatei.h"
#include "app/CStartParameter.h"
#include "app/Fehlergrund.h"
#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/DateiLeseProtokoll.h"
#include "foundation/LeseRegel.h"
#include "foundation/KKonstanten.h"
#include "foundation/Textumwandlung.h"
#include "simulation/core/CAutoSpeicherer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

// Exit codes: 0 ended as asked, 1 the start failed (one line says why), 2 the command line was wrong.
namespace
{
constexpr int mcStartGescheitert = 1;

constexpr int mcAufrufFalsch = 2;

// Paths come from the operating system as UTF-8; the log takes the system's narrow text.
std::string logText(const std::filesystem::path & pfad) { return utf8NachCp1252(pfad.string()); }

// A start that ends before the program's first line: the reason is that first line.
int endeVorDemStart(const std::string & text)
{
  CLog::beendeVorlauf(CLog::EStufe::Fehler, text);
  return mcStartGescheitert;
}

// Step 1: the command line. Returns the exit code when the program ends here, else -1.
int werteAufrufAus(const CStartParameter & parameter)
{
  switch (parameter.getErgebnis())
  {
  case CStartParameter::EErgebnis::Hilfe:
    std::fputs(CStartParameter::getAufruf().c_str(), stdout);
    return 0;
  case CStartParameter::EErgebnis::Fehler:
    std::fprintf(stderr, "Feriant_d: %s\n%s", parameter.getFehler().c_str(), CStartParameter::getAufruf().c_str());
    return mcAufrufFalsch;
  case CStartParameter::EErgebnis::Starten:
    break;
  }
  if (!parameter.getPruefbild().empty())
  {
    const std::string grund = pruefeStartZielSchreibbar(parameter.getPruefbild());
    if (!grund.empty())
      return endeVorDemStart("Pruefbild " + logText(parameter.getPruefbild()) + " laesst sich nicht schreiben: " +
                             utf8NachCp1252(grund));
  }
  return -1;
}

// Step 2: a data root given on the command line becomes the working directory, before anything of the
// game reads a file: every file name of the game, the constants file included, is relative to it.
// Returns the exit code when that fails, else -1.
int betrittDatenverzeichnis(const CStartParameter & parameter)
{
  if (parameter.getDatenWurzel().empty())
    return -1;
  const std::string fehlt = CStartParameter::pruefeDatenWurzel(parameter.getDatenWurzel(), true);
  if (!fehlt.empty())
    return endeVorDemStart(utf8NachCp1252(fehlt));
  std::error_code fehler;
  std::filesystem::current_path(parameter.getDatenWurzel(), fehler);
  if (fehler)
    return endeVorDemStart("Datenverzeichnis " + logText(parameter.getDatenWurzel()) +
                           " nicht erreichbar: " + utf8NachCp1252(beschreibeStartFehlergrund(fehler)));
  // Whatever was asked before the move was asked in the wrong folder.
  CPfadeVerzeichnis::zuruecksetzen();
  KKonstanten::zuruecksetzen();
  return -1;
}

// Step 3: the path register and the user folder, which the log file needs. False when the register
// holds nothing, so no file of the game can be found.
bool ladePfadeUndBenutzerordner()
{
  CPfadeVerzeichnis pfade;
  if (pfade.size() == 0)
    return false;
  CLog::info("Pfadverzeichnis: " + std::to_string(pfade.size()) + " Pfadvariablen geladen");
  const int kopiert = CBenutzerVerzeichnis::richteEin();
  if (kopiert > 0)
    CLog::info("Benutzerverzeichnis: " + std::to_string(kopiert) + " Dateien eingerichtet");
  return true;
}

// Step 4: the log file, and the program's first line saying where it is. Returns the file (empty
// when the log stays on the terminal).
std::filesystem::path oeffneProtokoll()
{
  const std::filesystem::path ordner = CDateiName(std::string("%ConfigDir%")).getName();
  std::error_code fehler;
  const std::filesystem::path datei = CProtokollDatei::oeffne(ordner, fehler);
  const std::string wurzel = logText(std::filesystem::current_path());
  CLog::setAusfuehrlich(true);
  if (datei.empty())
    CLog::beendeVorlauf(CLog::EStufe::Info, "Feriant startet im Datenverzeichnis " + wurzel +
                                              "; kein Protokoll als Datei (" + logText(ordner / CProtokollDatei::getName(0)) +
                                              ": " + utf8NachCp1252(beschreibeStartFehlergrund(fehler)) +
                                              "), es steht nur hier");
  else
    CLog::beendeVorlauf(CLog::EStufe::Info,
                        "Feriant startet im Datenverzeichnis " + wurzel + "; Protokoll in " + logText(datei));
  return datei;
}

// Step 5: the tuning constants, which the main object's bases read, each held to its range; said
// here once in the log.
void meldeKonstanten()
{
  KKonstanten::ladeListen();
  if (!KKonstanten::istDateiGelesen())
    CLog::warnung(std::string("Keine Konstantendatei ") + KKonstanten::getDateiName() + "; es gelten die eingebauten Vorgaben");
  else
  {
    // Every constant read now: a value out of its range and a name no constant knows are logged with
    // their lines at start, not when a game first asks.
    const int unbekannt = KKonstanten::pruefeAlle();
    CLog::info("Konstanten aus " + std::string(KKonstanten::getDateiName()) + ": " +
               std::to_string(KKonstanten::getAnzahlIntKonstanten()) + " ganzzahlige und " +
               std::to_string(KKonstanten::getAnzahlFloatKonstanten()) + " Fliesskomma-Konstanten" +
               (unbekannt > 0 ? ", " + std::to_string(unbekannt) + " unbekannte Namen" : std::string()));
  }
}
} // namespace

int main(int argc, char ** argv)
{
  // Nothing of the start-up comes before the line that says where the program runs and logs.
  CLog::halteVorlaufZurueck();
  std::error_code ohneOrdner;
  const CStartParameter parameter(std::vector<std::string>(argv + 1, argv + argc),
                                  std::filesystem::current_path(ohneOrdner));
  if (const int ende = werteAufrufAus(parameter); ende >= 0)
    return ende;
  // Before the first file of the game is read, the path register included.
  if (!parameter.getLeseProtokoll().empty())
    starteDateiLeseProtokoll();
  if (const int ende = betrittDatenverzeichnis(parameter); ende >= 0)
    return ende;

  const std::string keineWurzel = CStartParameter::pruefeDatenWurzel(std::filesystem::current_path(ohneOrdner), false);
  if (!keineWurzel.empty())
    return endeVorDemStart(utf8NachCp1252(keineWurzel));
  if (!ladePfadeUndBenutzerordner())
    return endeVorDemStart(std::string(CPfadeVerzeichnis::getDateiName()) +
                           " enthaelt keine Pfadvariablen; ohne sie findet Feriant keine seiner Dateien");
  const std::filesystem::path protokoll = oeffneProtokoll();
  // From here a crash leaves its reason in the log.
  std::error_code ohneAutosave;
  CAbsturzMelder::installiere(protokoll, std::filesystem::absolute(
                                           CDateiName(std::string("%Spielstaende%") + CAutoSpeicherer::mcDateiName).getName(), ohneAutosave));
  meldeKonstanten();

  // The main object holds everything else; its result is the program's.
  std::string kommandoZeile;
  for (int i = 1; i < argc; ++i)
    kommandoZeile += (i > 1 ? " " : "") + std::string(argv[i]);
  int ende = 0;
  {
    CMain hauptObjekt(nullptr, nullptr, kommandoZeile.data(), SW_SHOWNORMAL);
    if (!parameter.getPruefbild().empty())
      hauptObjekt.setPruefbild(parameter.getPruefbild());
    ende = hauptObjekt.run();
  }
  if (!parameter.getLeseProtokoll().empty())
  {
    const std::string fehler = schreibeDateiLeseProtokoll(parameter.getLeseProtokoll());
    if (fehler.empty())
      CLog::info("Leseprotokoll: " + logText(parameter.getLeseProtokoll()) + " geschrieben");
    else
      CLog::fehler("Leseprotokoll: " + utf8NachCp1252(fehler));
  }
  CLog::info("Feriant endet (" + std::to_string(ende) + ")");
  return ende;
}
