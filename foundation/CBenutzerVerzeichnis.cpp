/*
 * Fills the user's folder from the shipped defaults and turns to a fresh temporary folder when the
 * user's own cannot be created or written. richteEin resolves both paths and settles the target;
 * on either route kopiereVorgaben does the copying and its count becomes the result. The
 * replacement is remembered in one process-wide string and %ConfigDir% is redirected to it, so a
 * path resolved from %ConfigDir% before that still names the old folder.
 */
#include "foundation/CBenutzerVerzeichnis.h"

#include "foundation/CDatei.h"
#include "foundation/GanzeDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/Textumwandlung.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <unistd.h>

namespace
{
// Settings and generated lists are small; what is not a readable file of that kind compares as empty.
std::string benutzerDateiInhalt(const std::filesystem::path & pfad)
{
  std::string inhalt;
  // leseGanzeDatei clears the text on every failure, so its result need not be checked here.
  leseGanzeDatei(dateiNameVonSystem(pfad.string()), 64u * 1024u * 1024u, inhalt);
  return inhalt;
}

bool istErzeugteListe(const std::string & name) { return UpperCaseString(name).find("_AUTO") != std::string::npos; }
} // namespace

std::string & CBenutzerVerzeichnis::ersatz()
{
  static std::string verzeichnis;
  return verzeichnis;
}

const std::string & CBenutzerVerzeichnis::getErsatzVerzeichnis() { return ersatz(); }
// Forgets the remembered name and nothing else: the folder on disk and the redirected %ConfigDir%
// stay as they are.
void CBenutzerVerzeichnis::zuruecksetzen() { ersatz().clear(); }

int CBenutzerVerzeichnis::richteEin()
{
  const std::filesystem::path vorgaben = CDatei::betriebssystemPfad(CDateiName(std::string("%DefaultsDir%")).getName());
  const std::filesystem::path benutzer = CDatei::betriebssystemPfad(CDateiName(std::string("%ConfigDir%")).getName());
  std::error_code fehler;
  // Without a folder of shipped files there is nothing to copy, so this returns before the user
  // folder is created.
  if (vorgaben.empty() || benutzer.empty() || !std::filesystem::is_directory(vorgaben, fehler))
    return 0;
  std::filesystem::create_directories(benutzer, fehler);
  if (fehler)
    return weicheAus(benutzer.string(), vorgaben.string(), "laesst sich nicht anlegen (" + CDatei::systemFehlerText(fehler.value()) + ")");
  // create_directories reports no error for a folder that already exists, even a read-only one,
  // hence the separate test for write permission.
  if (::access(benutzer.c_str(), W_OK) != 0)
    return weicheAus(benutzer.string(), vorgaben.string(), "ist schreibgeschuetzt");
  return kopiereVorgaben(vorgaben.string(), benutzer.string());
}

int CBenutzerVerzeichnis::weicheAus(const std::string & benutzer, const std::string & vorgaben,
                                    const std::string & grund)
{
  std::error_code fehler;
  std::string muster = (std::filesystem::temp_directory_path(fehler) / "feriant-benutzer-XXXXXX").string();
  // mkdtemp replaces the X's inside muster itself, so from here on muster holds the name of the
  // new folder. On failure neither ersatz() nor %ConfigDir% has been changed.
  if (fehler || !::mkdtemp(muster.data()))
  {
    CLog::fehler("Benutzerverzeichnis " + benutzer + " " + grund +
                 ", und im temporaeren Verzeichnis ist kein Platz fuer einen Ersatz; "
                 "Einstellungen und Woerterbuch fehlen");
    return 0;
  }
  ersatz() = muster;
  CPfadeVerzeichnis::setzeUm("%ConfigDir%", dateiNameVonSystem(muster) + "/");
  CLog::warnung("Benutzerverzeichnis " + benutzer + " " + grund + "; dieser Lauf nutzt Kopien der mitgelieferten " +
                "Dateien aus " + vorgaben + " in " + muster + ", Aenderungen bleiben nicht erhalten");
  return kopiereVorgaben(vorgaben, muster);
}

int CBenutzerVerzeichnis::kopiereVorgaben(const std::string & vorgabenText, const std::string & benutzerText)
{
  const std::filesystem::path vorgaben = vorgabenText;
  const std::filesystem::path benutzer = benutzerText;
  std::error_code fehler;
  int kopiert = 0;
  for (std::filesystem::directory_iterator it(vorgaben, fehler), ende; !fehler && it != ende; it.increment(fehler))
  {
    if (!it->is_regular_file(fehler))
      continue;
    const std::string name = it->path().filename().string();
    // The settings are the user's; the dictionary's source table is for whoever edits it.
    if (UpperCaseString(name) == "KONFIGURATION.INI" || name.front() == '.' || name.find(".quelle.") != std::string::npos)
      continue;
    const std::filesystem::path ziel = benutzer / name;
    const bool vorhanden = std::filesystem::exists(ziel, fehler);
    // An existing file is replaced only if its name contains _AUTO in any case and the contents
    // differ: a differing liste_auto.txt is copied again, a differing liste.txt is kept.
    if (vorhanden && !(istErzeugteListe(name) && benutzerDateiInhalt(ziel) != benutzerDateiInhalt(it->path())))
      continue;
    // A failed copy is logged and left out of the count, and the loop goes on with the next file.
    std::error_code kopierFehler;
    std::filesystem::copy_file(it->path(), ziel, std::filesystem::copy_options::overwrite_existing, kopierFehler);
    if (kopierFehler)
      CLog::fehler("Kann " + name + " nicht ins Benutzerverzeichnis kopieren: " +
                   CDatei::systemFehlerText(kopierFehler.value()));
    else
      ++kopiert;
  }
  return kopiert;
}
