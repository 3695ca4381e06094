// Every number a save game reader takes goes through the shared reading rule (foundation/LeseRegel.h),
// which holds it to its range and names block and line when it breaks it; a number read raw with
// ">>" or a C conversion passes NaN's neighbours, negative counts and values beyond the game into
// it. This scan walks the readers' sources (the files of the simulation that read from a stream)
// and finds such raw reads: a ">>" into a variable or member declared with a number type in the
// file or its header, and the C and C++ text-to-number conversions. The readers that still read
// raw are listed below with their count; a raw read added later, in these files or any other,
// fails the test until it goes through the rule, and a reader moved onto the rule leaves the list.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

std::string lies(const fs::path & datei)
{
  std::ifstream ein(datei, std::ios::binary);
  std::ostringstream text;
  text << ein.rdbuf();
  return text.str();
}

std::set<std::string> zahlNamen(const std::string & text)
{
  static const std::regex deklaration(
    R"(\b(?:(?:unsigned|signed)\s+)?(?:int|long|short|double|float|std::u?int(?:8|16|32|64)_t|std::size_t|size_t)\b(?:\s+(?:int|long))*\s*&?\s*(\w+)\s*[;=,{)])");
  std::set<std::string> namen;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), deklaration); it != std::sregex_iterator(); ++it)
    namen.insert((*it)[1]);
  return namen;
}

// The raw number reads of one reader's source, one line each ("datei:zeile: text").
std::vector<std::string> roheZahlLesungen(const fs::path & datei, const std::string & relativ)
{
  static const std::regex ziel(R"(>>\s*\(?\s*(?:\w+(?:\.|->))*(\w+))");
  static const std::regex umwandlung(
    R"(\b(?:std::)?(?:atoi|atol|atoll|atof|strtod|strtof|strtold|strtol|strtoll|strtoul|strtoull|stoi|stol|stoll|stoul|stoull|stod|stof|stold|sscanf)\s*\()");
  const std::string text = lies(datei);
  std::set<std::string> namen = zahlNamen(text);
  for (const char * endung : {".h", ".cpp"})
  {
    fs::path partner = datei;
    partner.replace_extension(endung);
    if (partner != datei && fs::exists(partner))
      namen.merge(zahlNamen(lies(partner)));
  }
  std::vector<std::string> funde;
  std::istringstream zeilen(text);
  std::string zeile;
  for (int nummer = 1; std::getline(zeilen, zeile); ++nummer)
  {
    const std::size_t anfang = zeile.find_first_not_of(" \t");
    if (anfang == std::string::npos || zeile.compare(anfang, 2, "//") == 0)
      continue;
    int roh = static_cast<int>(std::distance(std::sregex_iterator(zeile.begin(), zeile.end(), umwandlung), std::sregex_iterator()));
    if (zeile.find("ein") != std::string::npos)
      for (auto it = std::sregex_iterator(zeile.begin(), zeile.end(), ziel); it != std::sregex_iterator(); ++it)
        roh += namen.count((*it)[1]) > 0 ? 1 : 0;
    for (int i = 0; i < roh; ++i)
      funde.push_back(relativ + ":" + std::to_string(nummer) + ": " + zeile.substr(anfang));
  }
  return funde;
}

// The readers that still read numbers raw, and how many such reads each holds.
const std::map<std::string, int> & nochRoh()
{
  static const std::map<std::string, int> liste = {
    {"simulation/buildings/AWerbung.cpp", 3},
    {"simulation/buildings/CGebaeude.cpp", 1},
    {"simulation/buildings/CGebaeudeTyp.cpp", 1},
    {"simulation/buildings/TMobilEndpunkt.h", 1},
    {"simulation/commands/CSimulationsBefehlEinebnen.cpp", 1},
    {"simulation/commands/TBeduerfnisBefehl.h", 1},
    {"simulation/commands/TBeraterBefehl.h", 1},
    {"simulation/core/CEreignisKartenInitDaten.cpp", 2},
    {"simulation/core/CSimulation.cpp", 3},
    {"simulation/core/CSpielstandPruefung.cpp", 1},
    {"simulation/factories/CAnimationTonStrategieManager.cpp", 1},
    {"simulation/guests/CUrlauber.cpp", 3},
    {"simulation/guests/CUrlauberQuelle.cpp", 1},
    {"simulation/guests/CUrlauberTyp.cpp", 2},
    {"simulation/guests/TBeduerfnisse.h", 1},
    {"simulation/map/CAbrissstelle.cpp", 1},
    {"simulation/map/CBauFlaechenIterator.cpp", 3},
    {"simulation/map/CBaustelle.cpp", 1},
    {"simulation/map/CMap.cpp", 1},
    {"simulation/mobiles/CBus.cpp", 1},
    {"simulation/mobiles/CLFZ.cpp", 2},
    {"simulation/mobiles/CMobilQueue.cpp", 1},
    {"simulation/mobiles/CMobilTyp.cpp", 2},
    {"simulation/paths/CStrasse.cpp", 2},
    {"simulation/paths/CStrassenBauFlaechenIterator.cpp", 1},
    {"simulation/paths/CStrassentyp2SchienenListe.cpp", 2},
    {"simulation/players/ASpieler.cpp", 1},
    {"simulation/players/CComputerSpieler.cpp", 3},
    {"simulation/staff/ASpionJob.cpp", 3},
    {"simulation/staff/CAngestelltenPool.cpp", 1},
    {"simulation/staff/CAngestellter.cpp", 1},
    {"simulation/staff/CAnimateur.cpp", 3},
    {"simulation/staff/CBauarbeiter.cpp", 2},
    {"simulation/staff/CBerater.cpp", 3},
    {"simulation/staff/CSpion.cpp", 1},
    {"simulation/statistics/AStatistik.cpp", 4},
    {"simulation/statistics/AStatistikWertDurchschnittlicherAnteil.h", 2},
    {"simulation/statistics/CAngestelltenStatistik.cpp", 3},
    {"simulation/statistics/CStatistikFlughafen.cpp", 1},
    {"simulation/statistics/CStatistikWertGebaeudeBesucher.cpp", 1},
  };
  return liste;
}
} // namespace

TEST(SpielstandZahlenQuellenTest, SpielstandLeserLesenZahlenNurUeberDieLeseRegel)
{
  const fs::path wurzel = fs::path(FERIANT_QUELLVERZEICHNIS);
  std::map<std::string, std::vector<std::string>> gefunden;
  for (const auto & eintrag : fs::recursive_directory_iterator(wurzel / "simulation"))
  {
    const fs::path & datei = eintrag.path();
    const std::string relativ = fs::relative(datei, wurzel).generic_string();
    if (!eintrag.is_regular_file() || relativ.find("/tests/") != std::string::npos ||
        (datei.extension() != ".cpp" && datei.extension() != ".h"))
      continue;
    if (lies(datei).find("istream") == std::string::npos)
      continue;
    std::vector<std::string> funde = roheZahlLesungen(datei, relativ);
    if (!funde.empty())
      gefunden[relativ] = std::move(funde);
  }
  ASSERT_FALSE(gefunden.empty() && nochRoh().empty()) << "the scan found no reader at " << wurzel;
  std::string neu;
  std::string liste;
  for (const auto & [datei, funde] : gefunden)
  {
    liste += "    {\"" + datei + "\", " + std::to_string(funde.size()) + "},\n";
    const auto erlaubt = nochRoh().find(datei);
    if (erlaubt == nochRoh().end() || static_cast<int>(funde.size()) > erlaubt->second)
      for (const std::string & fund : funde)
        neu += "  " + fund + "\n";
  }
  EXPECT_TRUE(neu.empty()) << "numbers read without the shared reading rule (read them with leseZahlImBereich):\n"
                           << neu;
  for (const auto & [datei, anzahl] : nochRoh())
  {
    const auto funde = gefunden.find(datei);
    const int jetzt = funde == gefunden.end() ? 0 : static_cast<int>(funde->second.size());
    EXPECT_LE(anzahl, jetzt) << datei << " reads fewer numbers raw than listed: the list shrinks with it. Now:\n"
                             << liste;
  }
}
