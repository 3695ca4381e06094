#include "foundation/CDatei.h"

#include "foundation/CDateiName.h"
#include "foundation/CLog.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <locale>
#include <system_error>
#include <vector>

namespace
{
bool gleichOhneGrossKlein(const std::string & a, const std::string & b)
{
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The spellings of teil in the folder: the exact one first when it exists, then the entries that
// differ only in case, in byte order, so the choice does not depend on the file system's order.
std::vector<std::string> schreibweisen(const std::string & ordner, const std::string & teil)
{
  std::vector<std::string> treffer;
  std::error_code fehler;
  if (teil.empty() || teil == "." || teil == ".." || std::filesystem::exists(ordner + teil, fehler))
    treffer.push_back(teil);
  if (teil.empty() || teil == "." || teil == "..")
    return treffer;
  std::vector<std::string> andere;
  for (std::filesystem::directory_iterator it(ordner.empty() ? "." : ordner, fehler), ende; !fehler && it != ende;
       it.increment(fehler))
  {
    std::string name = it->path().filename().string();
    if (name != teil && gleichOhneGrossKlein(name, teil))
      andere.push_back(std::move(name));
  }
  std::sort(andere.begin(), andere.end());
  treffer.insert(treffer.end(), andere.begin(), andere.end());
  return treffer;
}

// Depth first, so that a folder existing in two spellings does not hide the file in the other one.
// Keeps the spelling that reaches deepest; the parts beyond it stay as written.
void sucheSchreibweise(const std::vector<std::string> & teile, std::size_t i, const std::string & ordner,
                       std::size_t & besteTiefe, std::string & bester)
{
  if (bester.empty() || i > besteTiefe)
  {
    besteTiefe = i;
    bester = ordner;
    for (std::size_t j = i; j < teile.size(); ++j)
      bester += teile[j] + (j + 1 < teile.size() ? "/" : "");
  }
  if (i == teile.size())
    return;
  for (const std::string & teil : schreibweisen(ordner, teile[i]))
  {
    sucheSchreibweise(teile, i + 1, ordner + teil + (i + 1 < teile.size() ? "/" : ""), besteTiefe, bester);
    if (besteTiefe == teile.size())
      return;
  }
}
} // namespace

CDatei::CDatei() { imbue(std::locale::classic()); }

CDatei::CDatei(const CDateiName & name) : CDatei() { open(name); }

void CDatei::open(const CDateiName & name)
{
  if (is_open())
    close();
  if (!name.existiertDatei())
    return;
  oeffneLesend(name.getName());
}

void CDatei::oeffneLesend(const std::string & pfad)
{
  if (is_open())
    close();
  std::fstream::open(findeSchreibweise(pfad), std::ios::in);
}

void CDatei::openForWrite(const CDateiName & name)
{
  if (is_open())
    close();
  const std::string pfad = findeSchreibweise(name.getName());
  const std::filesystem::path ordner = std::filesystem::path(pfad).parent_path();
  std::error_code fehler;
  if (!ordner.empty() && !std::filesystem::is_directory(ordner, fehler))
  {
    std::filesystem::create_directories(ordner, fehler);
    if (fehler)
      CLog::fehler("Verzeichnis " + ordner.string() + " kann nicht angelegt werden: " + fehler.message());
  }
  std::fstream::open(pfad, std::ios::out | std::ios::trunc);
  if (!is_open())
    CLog::fehler("Datei " + pfad + " kann nicht zum Schreiben geoeffnet werden");
}

std::string CDatei::findeSchreibweise(const std::string & name)
{
  std::error_code fehler;
  if (name.empty() || std::filesystem::exists(name, fehler))
    return name;
  const bool absolut = name[0] == '/';
  std::vector<std::string> teile;
  for (std::size_t anfang = absolut ? 1 : 0;;)
  {
    const std::size_t ende = name.find('/', anfang);
    teile.push_back(name.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang));
    if (ende == std::string::npos)
      break;
    anfang = ende + 1;
  }
  std::size_t tiefe = 0;
  std::string ergebnis;
  sucheSchreibweise(teile, 0, absolut ? "/" : "", tiefe, ergebnis);
  return ergebnis;
}
