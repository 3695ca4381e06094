// Billboards of the shipped maps drawn by the real engine in a window, each frame once with and once
// without the drawers under test: the trees of the beach map stand leafy green on their fields, and
// a footpath on the deep-sea floor shows its tube, the water in it at the field's level.

#include "foundation/KUntergrund.h"
#include "gui/drawing/CGestrueppZeichner.h"
#include "gui/drawing/tests/StrandKarteDisplayTestHilfen.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/KStrassen.h"

#include <functional>
#include <utility>

namespace
{
class CAufstellerDisplayBaum : public KUntergrund
{
public:
  static constexpr unsigned int art = mcBA_Baum;
};

// Each test starts the game of its own map and names the drawers of each frame.
class AufstellerDisplayTest : public CStrandKarteDisplayTestBasis
{
protected:
  AufstellerDisplayTest() : CStrandKarteDisplayTestBasis("Aufsteller", {}, nullptr) {}

  void SetUp() override
  {
    CGestrueppZeichner::vergissTexturTabelle();
    CStrandKarteDisplayTestBasis::SetUp();
  }
  void TearDown() override
  {
    CStrandKarteDisplayTestBasis::TearDown();
    CGestrueppZeichner::vergissTexturTabelle();
  }
  // Pixels around the field's screen point that differ between two frames, and how many of those
  // are of the colour.
  std::pair<int, int> unterschied(const std::vector<D3DCOLOR> & mit, const std::vector<D3DCOLOR> & ohne,
                                  const CKoordinate & feld, const std::function<bool(D3DCOLOR)> & farbe) const
  {
    int mx = 0;
    int my = 0;
    EXPECT_TRUE(bildpunkt(feld, mx, my));
    std::pair<int, int> zahl(0, 0);
    if (mit.size() != ohne.size())
      return zahl;
    for (int y = std::max(0, my - 160); y < std::min(mcGroesse, my + 60); ++y)
      for (int x = std::max(0, mx - 100); x < std::min(mcGroesse, mx + 100); ++x)
      {
        const std::size_t i = static_cast<std::size_t>(y * mcGroesse + x);
        if (mit[i] == ohne[i])
          continue;
        ++zahl.first;
        if (farbe(mit[i]))
          ++zahl.second;
      }
    return zahl;
  }
};
} // namespace

TEST_F(AufstellerDisplayTest, BaeumeStehenAufIhrenFeldern)
{
  starte("StrandWelt", "freiesspiel_strand.dat");
  ASSERT_NE(map, nullptr);
  // A tree field well inside the map.
  CKoordinate baum(-1, -1);
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig() && baum.getSpalte() < 0; it.Weiter())
  {
    const CKoordinate k = it.getKoordinate();
    if (it.getElement()->getBaumArt() == CAufstellerDisplayBaum::art && k.getSpalte() > 4 && k.getZeile() > 4 &&
        k.getSpalte() < map->getAnzahlSpalten() - 4 && k.getZeile() < map->getAnzahlZeilen() - 4)
      baum = k;
  }
  ASSERT_GE(baum.getSpalte(), 0) << "the beach map has trees";

  using E = ESpielAnsichtsZeichner;
  nurZeichner({E::Untergrund, E::FusswegNachUntergrund, E::FusswegNachUntergrundZwei, E::Fussweg, E::SpielerStrasse,
               E::KartenStrasse});
  const std::vector<D3DCOLOR> ohne = zeichneUm(baum);
  nurZeichner({E::Untergrund, E::FusswegNachUntergrund, E::FusswegNachUntergrundZwei, E::Fussweg, E::SpielerStrasse,
               E::KartenStrasse, E::Gestruepp});
  const std::vector<D3DCOLOR> mit = zeichneUm(baum);
  ASSERT_FALSE(mit.empty());
  // Around the tree field: pixels that only the vegetation changed, many of them leaf green.
  const auto [anders, blattGruen] = unterschied(mit, ohne, baum, [](D3DCOLOR c) {
    return gruen(c) > rot(c) + 15 && gruen(c) > blau(c) + 15;
  });
  EXPECT_GT(anders, 300) << "a tree's billboard covers a few hundred pixels";
  EXPECT_GT(blattGruen, anders / 4);
}

TEST_F(AufstellerDisplayTest, TiefseeWegStehtAlsRohrAufDemMeeresboden)
{
  starte("TiefseeWelt", "freiesspiel_tiefsee.dat");
  ASSERT_NE(map, nullptr);
  // A field of the sea floor without road or building, well inside the map.
  CKoordinate feld(-1, -1);
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig() && feld.getSpalte() < 0; it.Weiter())
  {
    const CKoordinate k = it.getKoordinate();
    if (!it.getElement()->hatStrasse() && it.getElement()->hatKeinGebaeude() && k.getSpalte() > 8 &&
        k.getZeile() > 8 && k.getSpalte() < map->getAnzahlSpalten() - 8 && k.getZeile() < map->getAnzahlZeilen() - 8)
      feld = k;
  }
  ASSERT_GE(feld.getSpalte(), 0);
  CStrasse & strasse = map->getConstIterator(feld).getElement()->getStrasse();
  strasse.addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LURO);
  strasse.setWasserStand(5);

  using E = ESpielAnsichtsZeichner;
  nurZeichner({E::Untergrund});
  const std::vector<D3DCOLOR> ohne = zeichneUm(feld);
  nurZeichner({E::Untergrund, E::TiefseeGruppeEins, E::TiefseeGruppeZwei});
  const std::vector<D3DCOLOR> mit = zeichneUm(feld);
  ASSERT_FALSE(mit.empty());
  // The tube's rear part at the highest water level is mostly deep blue.
  const auto [anders, blaue] = unterschied(mit, ohne, feld, [](D3DCOLOR c) { return blau(c) > rot(c) + 60; });
  EXPECT_GT(anders, 1000) << "the tube covers most of the field";
  EXPECT_GT(blaue, anders / 4);
}
