#include "foundation/CBenutzerVerzeichnis.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace
{
std::string inhalt(const std::filesystem::path & pfad)
{
  std::ifstream ein(pfad, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
}

bool istErzeugteListe(const std::string & name) { return UpperCaseString(name).find("_AUTO") != std::string::npos; }
} // namespace

int CBenutzerVerzeichnis::richteEin()
{
  const std::filesystem::path vorgaben = CDateiName(std::string("%DefaultsDir%")).getName();
  const std::filesystem::path benutzer = CDateiName(std::string("%ConfigDir%")).getName();
  std::error_code fehler;
  if (vorgaben.empty() || benutzer.empty() || !std::filesystem::is_directory(vorgaben, fehler))
    return 0;
  std::filesystem::create_directories(benutzer, fehler);
  if (fehler)
  {
    CLog::fehler("Benutzerverzeichnis " + benutzer.string() + " kann nicht angelegt werden: " +
                 CDatei::systemFehlerText(fehler.value()));
    return 0;
  }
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
    if (vorhanden && !(istErzeugteListe(name) && inhalt(ziel) != inhalt(it->path())))
      continue;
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
