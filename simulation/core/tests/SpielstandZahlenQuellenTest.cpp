// Every number a save game reader takes goes through the shared reading rule (foundation/LeseRegel.h),
// which holds it to its range and names block and line when it breaks it; a number read raw with
// ">>" or a C conversion passes NaN's neighbours, negative counts and values beyond the game into
// it. This scan walks the readers' sources (the files of the simulation that read from a stream)
// and finds such raw reads: a ">>" into a variable or member declared with a number type in the
// file or its header, and the C and C++ text-to-number conversions. A raw read added later, in
// these files or any other, fails the test until it goes through the rule.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// The raw number reads of one source text, one line each ("datei:zeile: text"); `namen` are the
// names declared with a number type in it and its partner.
std::vector<std::string> roheZahlLesungenIm(const std::string & text, const std::set<std::string> & namen,
                                            const std::string & relativ)
{
  static const std::regex ziel(R"(>>\s*\(?\s*(?:\w+(?:\.|->))*(\w+))");
  static const std::regex umwandlung(
    R"(\b(?:std::)?(?:atoi|atol|atoll|atof|strtod|strtof|strtold|strtol|strtoll|strtoul|strtoull|stoi|stol|stoll|stoul|stoull|stod|stof|stold|sscanf)\s*\()");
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

// The same for one reader's source file, with the names of its header or source beside it.
std::vector<std::string> roheZahlLesungen(const fs::path & datei, const std::string & relativ)
{
  const std::string text = lies(datei);
  std::set<std::string> namen = zahlNamen(text);
  for (const char * endung : {".h", ".cpp"})
  {
    fs::path partner = datei;
    partner.replace_extension(endung);
    if (partner != datei && fs::exists(partner))
      namen.merge(zahlNamen(lies(partner)));
  }
  return roheZahlLesungenIm(text, namen, relativ);
}
} // namespace

TEST(SpielstandZahlenQuellenTest, SpielstandLeserLesenZahlenNurUeberDieLeseRegel)
{
  const fs::path wurzel = fs::path(FERIANT_QUELLVERZEICHNIS);
  int leser = 0;
  std::string neu;
  for (const auto & eintrag : fs::recursive_directory_iterator(wurzel / "simulation"))
  {
    const fs::path & datei = eintrag.path();
    const std::string relativ = fs::relative(datei, wurzel).generic_string();
    if (!eintrag.is_regular_file() || relativ.find("/tests/") != std::string::npos ||
        (datei.extension() != ".cpp" && datei.extension() != ".h"))
      continue;
    if (lies(datei).find("istream") == std::string::npos)
      continue;
    ++leser;
    for (const std::string & fund : roheZahlLesungen(datei, relativ))
      neu += "  " + fund + "\n";
  }
  ASSERT_GT(leser, 100) << "the scan found the readers at " << wurzel;
  EXPECT_TRUE(neu.empty()) << "numbers read without the shared reading rule (read them with leseZahlImBereich):\n"
                           << neu;
}

// The scan itself still sees a raw read, so that an empty finding means the readers are clean.
TEST(SpielstandZahlenQuellenTest, DieSucheFindetRoheLesungen)
{
  const std::string text = "void lese(std::istream & ein)\n{\n  std::int32_t anzahl = 0;\n  ein >> anzahl;\n"
                           "  // ein >> anzahl;\n  const double d = std::stod(\"1\");\n"
                           "  leseZahlImBereich(ein, anzahl, 0, 5, \"x\");\n}\n";
  const std::vector<std::string> funde = roheZahlLesungenIm(text, zahlNamen(text), "roh.cpp");
  ASSERT_EQ(funde.size(), 2u);
  EXPECT_EQ(funde[0], "roh.cpp:4: ein >> anzahl;");
  EXPECT_EQ(funde[1], "roh.cpp:6: const double d = std::stod(\"1\");");
}
