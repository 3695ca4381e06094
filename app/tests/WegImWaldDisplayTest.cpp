// A footpath laid through the forest of the tutorial's island, or a tube through the deep sea's
// corals, must be seen: no tree stands on its fields, and no picture of the vegetation around it is
// drawn over it. The frames before and after are kept in the test reports' folder "weg_im_wald".

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/drawing/CGestrueppZeichner.h"
#include "gui/drawing/CAufstellerGruppe.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "simulation/commands/CSimulationsBefehlWegBauen.h"
#include "simulation/core/CTiefseeWelt.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapPosition.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace
{
// A map and its setting: the tutorial's forest, the deep sea's reef.
struct SWald
{
  const char * name;
  const char * szenario;
  bool tiefsee;
};

class WegImWaldDisplayTest : public CSpielFensterDisplayTestBasis,
                             public KUntergrund,
                             public KStrassen,
                             public ::testing::WithParamInterface<SWald>
{
protected:
  static constexpr int mcLaenge = 8;

  WegImWaldDisplayTest() : CSpielFensterDisplayTestBasis("WegImWald", GetParam().szenario)
  {
    mBerichtsOrdner = "weg_im_wald";
    if (GetParam().tiefsee)
      mWelt = CTiefseeWelt::mTiefseeWeltName.c_str();
  }
  void bildVon(const char * was) { bild((std::string(GetParam().name) + "_" + was).c_str()); }

  CMap & map() { return *CSLSimulation::getSimulation().getMap(); }
  static bool istWald(const CFeld * feld)
  {
    return feld != nullptr && feld->getBaumArt() != mcBA_Keine && feld->hatKeinGebaeude() &&
           !feld->hatStrasse();
  }
  // A straight run of fields down to the right on screen whose fields and both neighbours beside
  // each carry trees: a path through the middle of a forest. The one nearest the middle of the map.
  std::optional<CKoordinate> suchePfadImWald()
  {
    std::optional<CKoordinate> bester;
    int besterAbstand = 0;
    const CKoordinate mitte = map().getMitte();
    for (int z = 4; z < map().getAnzahlZeilen() - mcLaenge - 4; ++z)
      for (int s = 4 + (z % 2); s < map().getAnzahlSpalten() - mcLaenge - 4; s += 2)
      {
        bool wald = true;
        for (int k = 0; k < mcLaenge && wald; ++k)
          for (const auto & [ds, dz] : {std::pair{0, 0}, std::pair{1, -1}, std::pair{-1, 1}})
            wald = wald && istWald(map().getFeldConst(CKoordinate(s + k + ds, z + k + dz)));
        const int abstand = std::abs(s - mitte.getSpalte()) + std::abs(z - mitte.getZeile());
        if (wald && (!bester || abstand < besterAbstand))
        {
          bester = CKoordinate(s, z);
          besterAbstand = abstand;
        }
      }
    return bester;
  }
  void zeigeMitte(const CKoordinate & feld)
  {
    const CIntvector2D ort(map().Koordinate2PixelFlachFloat(feld));
    const CIntvector2D ziel = ort - spielAnsicht().getGroesse() / 2 - zustand().getSpielansichtsPosition();
    zustand().addiereZuSpielansichtsPosition(ziel.getX(), ziel.getY());
  }
  // How many vegetation pictures the game view draws on the fields given.
  std::size_t bilderAuf(const std::vector<CKoordinate> & felder)
  {
    const CGestrueppZeichner * gestruepp = nullptr;
    for (const auto & zeichner : spielAnsicht().getEngine()->getZeichnerListe())
      if (const auto * z = dynamic_cast<const CGestrueppZeichner *>(zeichner.get()))
        gestruepp = z;
    EXPECT_NE(gestruepp, nullptr);
    if (gestruepp == nullptr)
      return 0;
    std::size_t n = 0;
    for (const auto * gruppen : {&gestruepp->getBaeume(), &gestruepp->getPalmen(), &gestruepp->getBuesche()})
      for (const auto & gruppe : *gruppen)
        for (const CMapPosition & p : gruppe->getSichtbare())
          n += static_cast<std::size_t>(std::count(felder.begin(), felder.end(), p.getKoordinate()));
    return n;
  }
  void frames(int n)
  {
    for (int i = 0; i < n; ++i)
    {
      CSLSimulation::getSimulation().schritt();
      anwendung->getHauptView()->zeigeDich();
      grafik->refresh();
    }
  }
};
} // namespace

TEST_P(WegImWaldDisplayTest, FusswegDurchDenWaldIstZuSehen)
{
  const std::optional<CKoordinate> start = suchePfadImWald();
  ASSERT_TRUE(start) << "kein Wald auf der Karte des Tutorials";
  const CKoordinate ende(start->getSpalte() + mcLaenge - 1, start->getZeile() + mcLaenge - 1);
  zustand().schliesseOffenesMenue();
  zeigeMitte(CKoordinate(start->getSpalte() + mcLaenge / 2, start->getZeile() + mcLaenge / 2));
  frames(5);
  bildVon("vorher");
  // The path's fields and those in front of them on screen, whose pictures would stand over it.
  std::vector<CKoordinate> weg, davor;
  for (int k = 0; k < mcLaenge; ++k)
  {
    const int s = start->getSpalte() + k;
    const int z = start->getZeile() + k;
    weg.emplace_back(s, z);
    for (const CKoordinate & d : {CKoordinate(s - 1, z + 1), CKoordinate(s, z + 2)})
      if (istWald(map().getFeldConst(d)) && std::find(davor.begin(), davor.end(), d) == davor.end())
        davor.push_back(d);
  }
  ASSERT_GT(bilderAuf(weg), 0u);
  ASSERT_GT(bilderAuf(davor), 0u);

  CStrassenBauFlaeche route(&map(), *start, ende);
  CSimulationsBefehlWegBauen(route, mcSA_Fussweg).fuehreAus();
  frames(5);
  bildVon("nachher");
  EXPECT_EQ(bilderAuf(weg), 0u);
  EXPECT_EQ(bilderAuf(davor), 0u) << "trees drawn over the path";
  for (const CKoordinate & d : davor)
    EXPECT_NE(map().getFeldConst(d)->getBaumArt(), mcBA_Keine) << "only the path's own fields lose their trees";
  for (int k = 0; k < mcLaenge; ++k)
  {
    const CFeld & feld = *map().getFeldConst(CKoordinate(start->getSpalte() + k, start->getZeile() + k));
    EXPECT_TRUE(feld.istVonStrassenArt(mcSA_Fussweg)) << k;
    EXPECT_EQ(feld.getBaumArt(), mcBA_Keine) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Welten, WegImWaldDisplayTest,
                         ::testing::Values(SWald{"tutorial", "%Szenarien%tutorial_02.dat", false},
                                           SWald{"tiefsee", "%Szenarien%freiesspiel_tiefsee.dat", true}),
                         [](const ::testing::TestParamInfo<SWald> & info) { return std::string(info.param.name); });
