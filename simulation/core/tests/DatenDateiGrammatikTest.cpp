// Every data file a game reads is read through the shared readers of the data-file grammar, so that a
// bracket lost, a name misspelt or a line missing is named with file and line. The files are those of
// the data root as it lies on disk, not a list kept by hand: a file added to the data and read by a
// loop of its own fails here.

#include "foundation/LeseRegel.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/tests/EchtesSpielTestHilfen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace
{
// Started before the fixture builds the module manager, which reads the rail types.
struct CProtokollVonAnfang
{
  CProtokollVonAnfang() { starteDateiLeseProtokoll(); }
  ~CProtokollVonAnfang() { beendeDateiLeseProtokoll(); }
};

// Pictures, sounds, fonts and films are no text of the grammar: told by their kind.
bool istKeinText(const std::filesystem::path & datei)
{
  std::string endung = datei.extension().string();
  std::transform(endung.begin(), endung.end(), endung.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static const std::array<std::string, 13> keinText = {".png", ".jpg", ".jpeg", ".bmp", ".tga", ".dds", ".wav",
                                                       ".ogg", ".mp3", ".ttf", ".otf", ".avi", ".mpg"};
  return std::find(keinText.begin(), keinText.end(), endung) != keinText.end();
}
} // namespace

class DatenDateiGrammatikTest : private CProtokollVonAnfang, public AEchtesSpielTest
{
protected:
  // The scenario read from its file as the start screens read it, then some days played.
  static void spieleWelt(const std::string & datei)
  {
    setzeZurueckZufallSimu(1);
    CDatei ein(CDateiName("%Szenarien%" + datei));
    ASSERT_TRUE(ein.is_open()) << datei;
    auto szenario = std::make_unique<CSzenarioBeschreibung>(ein);
    ASpieler::erstelle<CLokalerSpieler>();
    CComputerSpieler::erstelleEinen();
    CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(*szenario);
    starteInSeinerWelt(std::move(szenario));
    if (HasFatalFailure())
      return;
    for (int i = 0; i < 3 * CZeit::getSchritteProTag(); ++i)
      simulation().schritt();
  }
};

TEST_F(DatenDateiGrammatikTest, JedeGeleseneDatenDateiGehtDurchDieGemeinsamenLeser)
{
  // Beach, deep sea, safari and the tutorial: each world reads files of its own.
  for (const char * datei : {"freiesspiel_strand.dat", "freiesspiel_tiefsee.dat", "freiesspiel_safari.dat", "tutorial_01.dat"})
  {
    SCOPED_TRACE(datei);
    spieleWelt(datei);
    if (HasFatalFailure())
      return;
    CSLSimulation::beenden();
    CEchtesSpielTaktWiederAn::starte();
  }
  const SDateiLeseProtokoll protokoll = beendeDateiLeseProtokoll();
  const std::filesystem::path wurzel = std::filesystem::weakly_canonical(std::filesystem::current_path() / "global");
  int gelesen = 0;
  std::string vorbei;
  for (const auto & eintrag : std::filesystem::recursive_directory_iterator(wurzel))
  {
    if (!eintrag.is_regular_file() || istKeinText(eintrag.path()))
      continue;
    const std::string pfad = std::filesystem::weakly_canonical(eintrag.path()).string();
    if (protokoll.mGeoeffnet.count(pfad) == 0)
      continue;
    ++gelesen;
    if (protokoll.mNachRegel.count(pfad) == 0)
      vorbei += "\n  " + std::filesystem::relative(pfad, wurzel).string();
  }
  // The record saw the games read their data at all, or the check below would hold on nothing.
  EXPECT_GE(gelesen, 10);
  EXPECT_TRUE(vorbei.empty()) << "data files read past the shared readers:" << vorbei;
}
