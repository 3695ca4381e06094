// A resort built as a player builds it: the beach free game played by the headless runner with the
// resort command file (builders hired at the airport, paths laid, the office, hotels, attractions
// and the restaurant ordered and built by the builders), read back from the runner's save and drawn
// by the game view with the drawers of the scene at zoom 1 and 2. The frames are kept as PNG files
// in "ferienort/" of the test reports, so that a person can look at the resort as a player would.

#include "gui/drawing/tests/StrandKarteDisplayTestHilfen.h"
#include "gui/drawing/tests/SzenenTestHilfen.h"
#include "foundation/CHelfer.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/CAnimationsManager.h"
#include "gui/drawing/CGebaeudeTypGrafik.h"
#include "gui/drawing/IAufsteller.h"
#include "platform/d3d/CBildDatei.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using FaZ = ESpielAnsichtsZeichner;
namespace fs = std::filesystem;

// The drawers of the scene a player looks at; the building drawer is switched off for the
// comparison frames.
const std::vector<FaZ> gcFerienortSzene = {FaZ::Untergrund, FaZ::Uebergang, FaZ::Brandung, FaZ::Wasser,
                                  FaZ::FusswegNachUntergrund, FaZ::FusswegNachUntergrundZwei, FaZ::Fussweg,
                                  FaZ::SpielerStrasse, FaZ::KartenStrasse, FaZ::Gestruepp, FaZ::Gebaeude,
                                  FaZ::AnimationsObjekte, FaZ::Schilder};

std::vector<FaZ> ohneZeichner(std::vector<FaZ> arten, std::initializer_list<FaZ> weg)
{
  for (FaZ w : weg)
    std::erase(arten, w);
  return arten;
}

class FerienortDisplayTest : public CStrandKarteDisplayTestBasis
{
protected:
  FerienortDisplayTest() : CStrandKarteDisplayTestBasis("Ferienort", {}, nullptr) {}

  // The runner plays the resort once for all tests of the program: a save as the game writes it.
  static void SetUpTestSuite()
  {
    msOrdner = fs::temp_directory_path() / ("feriant_ferienort_" + std::to_string(::getpid()));
    fs::create_directories(msOrdner);
    const fs::path quelle(FERIANT_QUELLVERZEICHNIS);
    const std::string befehl = std::string("\"") + FERIANT_SPIELLAEUFER + "\" --daten \"" +
                               (quelle / "data").string() +
                               "\" --szenario %Szenarien%freiesspiel_strand.dat --befehle \"" +
                               (quelle / "tools/daten/spiellaeufer/ferienort.txt").string() +
                               "\" --saat 7 --startgeld 100000 --bauarbeiter 2 --schritte " +
                               std::to_string(mcSchritte) + " --speichern \"" + spielstand().string() + "\" >\"" +
                               (msOrdner / "ausgabe.txt").string() + "\" 2>&1";
    msRueckgabe = std::system(befehl.c_str());
  }
  static void TearDownTestSuite()
  {
    std::error_code fehler;
    fs::remove_all(msOrdner, fehler);
  }
  static fs::path spielstand() { return msOrdner / "ferienort.sav"; }
  static std::string ausgabe()
  {
    std::ifstream ein(msOrdner / "ausgabe.txt");
    return std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }

  void SetUp() override
  {
    mBilder = berichtsOrdner("ferienort");
    CStrandKarteDisplayTestBasis::SetUp();
    if (HasFatalFailure())
      return;
    ASSERT_EQ(msRueckgabe, 0) << "the runner did not play the resort:\n" << ausgabe();
    ASSERT_NO_FATAL_FAILURE(starteSpielstand(spielstand()));
    // The building drawer takes its animations from the animation manager of the game.
    animationen = std::make_unique<CAnimationsManager>(manager->getNorveltManager().getAnimationsFabrik(),
                                                       AWegeSystemKlient::getWegeSystem());
  }
  void TearDown() override
  {
    ansicht.reset();
    animationen.reset();
    if (manager)
      manager->deinitialisiere();
    CStrandKarteDisplayTestBasis::TearDown();
  }

  // Zoom and centre at once, as a saved view state sets them.
  void zeige(float zoom, const CKoordinate & mitte)
  {
    const CIntvector2D p = mitte.getAlsAbsolutePixelKoordinateFlach();
    const int x = p.getX() - static_cast<int>(mcGroesse / 2 * zoom);
    const int y = p.getY() - static_cast<int>(mcGroesse / 4 * zoom);
    std::istringstream text("SpielZustand " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(zoom) +
                            " " + std::to_string(zoom));
    text >> *zustand;
    zustand->setSpielAnsichtsPosition(CIntvector2D(x, y));
  }
  // A frame of a new view drawn by the given drawers.
  std::vector<D3DCOLOR> bildMit(const std::vector<FaZ> & arten, float zoom, const CKoordinate & mitte)
  {
    nurZeichner(arten);
    macheAnsicht();
    zeige(zoom, mitte);
    zeichne();
    return pixel;
  }
  void behalte(const std::string & name)
  {
    std::error_code fehler;
    fs::create_directories(mBilder, fehler);
    EXPECT_TRUE(CBildDatei::speicherePNG((mBilder / name).string(), mcGroesse, mcGroesse, pixel, fehler))
      << fehler.message();
  }
  // The finished buildings of the game (sites left out), by type name.
  static std::multimap<std::string, CGebaeude *> fertigeGebaeude()
  {
    std::multimap<std::string, CGebaeude *> gebaeude;
    for (CGebaeude * g : AGebaeudeFabrikKlient::getGebaeudeFabrik().getProduktListe())
      if (g != nullptr)
        gebaeude.emplace(g->getGebaeudeTyp().getName(), g);
    return gebaeude;
  }
  // Of the fields of the building that show in the picture, how many look different in the two
  // frames; and how many show.
  std::pair<int, int> andereFelder(const CGebaeude & gebaeude, const std::vector<D3DCOLOR> & a,
                                   const std::vector<D3DCOLOR> & b) const
  {
    int anders = 0;
    int sichtbar = 0;
    CBauFlaechenIterator feld(map, gebaeude);
    for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
    {
      int x = 0;
      int y = 0;
      if (!bildpunkt(feld.getKoordinate(), x, y))
        continue;
      ++sichtbar;
      const std::size_t i = static_cast<std::size_t>(y * mcGroesse + x);
      anders += a[i] != b[i] ? 1 : 0;
    }
    return {anders, sichtbar};
  }

  // The texels of the still pictures of the building types that stand, as the engine loaded them
  // at the present detail level.
  static long texelDerGebaeudeBilder()
  {
    std::set<const CGebaeudeTyp *> typen;
    for (const auto & [name, g] : fertigeGebaeude())
      typen.insert(&g->getGebaeudeTyp());
    long texel = 0;
    for (const CGebaeudeTyp * typ : typen)
    {
      CGebaeudeTypGrafik grafik(typ);
      if (IAufsteller * grund = grafik.getGrundAufsteller(); grund != nullptr && grund->getGrafik() != nullptr)
        texel += static_cast<long>(grund->getGrafik()->getBreite()) * grund->getGrafik()->getHoehe();
    }
    return texel;
  }

  // Steps the runner plays: the last building is ordered at step 4700 and stands long before this.
  static constexpr int mcSchritte = 15000;
  static inline fs::path msOrdner;
  static inline int msRueckgabe = -1;
  fs::path mBilder;
  std::unique_ptr<CAnimationsManager> animationen;
  CSzDetailStufe mDetail{2}; // the pictures at full size
};
} // namespace

TEST_F(FerienortDisplayTest, GebauterFerienortBeiZoomEinsUndZwei)
{
  // Every building the command file ordered stands finished; no site is left.
  const auto gebaeude = fertigeGebaeude();
  for (const char * typ : {"FeriantenInformation", "Strandhotel", "Bungalowanlage", "Tennisplatz", "Minigolf",
                           "Leuchtturm", "Fischrestaurant"})
    EXPECT_GT(gebaeude.count(typ), 0u) << typ << " is not finished:\n" << ausgabe();
  for (const auto & [name, g] : gebaeude)
    EXPECT_FALSE(g->getGebaeudeTyp().istBaustelle()) << name << " is still a site";

  // The resort's middle: between the information office at (21,5) and the minigolf at (31,21).
  const CKoordinate mitte(26, 9);
  for (const float zoom : {1.0f, 2.0f})
  {
    const std::string stufe = zoom == 1.0f ? "zoom1" : "zoom2";
    const std::vector<D3DCOLOR> ohneGebaeude = bildMit(ohneZeichner(gcFerienortSzene, {FaZ::Gebaeude}), zoom, mitte);
    const std::vector<D3DCOLOR> mitGebaeude = bildMit(gcFerienortSzene, zoom, mitte);
    behalte("ferienort_" + stufe + ".png");
    // Where each building stands, its picture covers the ground: most of its fields that show in
    // the frame look different with the building drawer than without it.
    int geprueft = 0;
    for (const auto & [name, g] : gebaeude)
    {
      const auto [anders, sichtbar] = andereFelder(*g, ohneGebaeude, mitGebaeude);
      if (sichtbar == 0)
        continue;
      ++geprueft;
      EXPECT_GT(anders * 2, sichtbar) << name << " at " << g->getKoordinate().getSpalte() << ","
                                      << g->getKoordinate().getZeile() << " is not drawn at " << stufe << " ("
                                      << anders << " of " << sichtbar << " fields)";
    }
    EXPECT_GE(geprueft, 7) << "the ordered buildings lie in the view at " << stufe;
  }
}

// The lighthouse's beam turns and the offices' flags wave: between frames a little apart, pixels of
// the buildings change while the buildings stand.
TEST_F(FerienortDisplayTest, GebaeudeAnimationenBewegenSich)
{
  const CKoordinate mitte(26, 9);
  // Without the moving people and the animated sea, so that only the buildings' own pictures can
  // change.
  const std::vector<FaZ> ohneLeute =
    ohneZeichner(gcFerienortSzene, {FaZ::AnimationsObjekte, FaZ::Wasser, FaZ::Brandung});
  const std::vector<D3DCOLOR> leer = bildMit(ohneZeichner(ohneLeute, {FaZ::Gebaeude}), 1.0f, mitte);
  const std::vector<D3DCOLOR> erstes = bildMit(ohneLeute, 1.0f, mitte);
  int bewegt = 0;
  // The animations step on the game's animation clock, which the simulation's steps drive.
  CSLSimulation::pausiere(false);
  for (int i = 0; i < 12; ++i)
  {
    CSLSimulation::getSimulation().schritt();
    ASSERT_NO_FATAL_FAILURE(zeichne());
    int hier = 0;
    for (std::size_t p = 0; p < pixel.size(); ++p)
      hier += (pixel[p] != erstes[p] && erstes[p] != leer[p]) ? 1 : 0;
    bewegt = std::max(bewegt, hier);
  }
  EXPECT_GT(bewegt, 100) << "the buildings' animations move";
}

// The low detail level loads the buildings' pictures at half their size: a quarter of their texture
// memory, and still every building drawn at its place, in the same size.
TEST_F(FerienortDisplayTest, NiedrigeDetailstufeLaedtKleinereBilderUndZeigtDenselbenOrt)
{
  const CKoordinate mitte(26, 9);
  // The still part of the scene, so that frames drawn at different times differ only by the level.
  const std::vector<FaZ> still =
    ohneZeichner(gcFerienortSzene, {FaZ::AnimationsObjekte, FaZ::Wasser, FaZ::Brandung});
  const std::vector<D3DCOLOR> voll = bildMit(still, 1.0f, mitte);
  const long texelVoll = texelDerGebaeudeBilder();

  // The game's modules started again at the lowest level, as a game started after the level was
  // changed in the options gets them.
  TearDown();
  CHelfer::mDetailStufe = 0;
  SetUp();
  ASSERT_FALSE(HasFatalFailure());
  const std::vector<D3DCOLOR> ohneGebaeude = bildMit(ohneZeichner(still, {FaZ::Gebaeude}), 1.0f, mitte);
  const std::vector<D3DCOLOR> niedrig = bildMit(gcFerienortSzene, 1.0f, mitte);
  behalte("ferienort_detailstufe0_zoom1.png");
  const std::vector<D3DCOLOR> niedrigStill = bildMit(still, 1.0f, mitte);
  const long texelNiedrig = texelDerGebaeudeBilder();
  EXPECT_GT(texelNiedrig, 0);
  EXPECT_LT(texelNiedrig * 3, texelVoll) << "the low level loads the buildings' pictures at half size";

  for (const auto & [name, g] : fertigeGebaeude())
  {
    const auto [anders, sichtbar] = andereFelder(*g, ohneGebaeude, niedrigStill);
    if (sichtbar > 0)
    {
      EXPECT_GT(anders * 2, sichtbar) << name << " is not drawn at the low level";
    }
  }
  // The same resort, its pictures coarser: the frames differ.
  int anders = 0;
  for (std::size_t i = 0; i < voll.size(); ++i)
    anders += voll[i] != niedrigStill[i] ? 1 : 0;
  EXPECT_GT(anders, 1000) << "the two levels draw the buildings from different pictures";
}
