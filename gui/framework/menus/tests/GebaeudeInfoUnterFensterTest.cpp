// The building-info page base in a game on the shipped data: it holds the selected building from the
// start, refreshes once for each newly selected building, only forgets the building when the
// selection is cleared, and hears nothing once it is gone.

#include "gui/framework/menus/AGebaeudeInfoUnterFenster.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace
{
// Writes down the building it holds at each refresh into a list that outlives it.
class CTestInfoSeite : public AGebaeudeInfoUnterFenster
{
public:
  explicit CTestInfoSeite(std::vector<IGebaeude *> & gesehen)
    : AGebaeudeInfoUnterFenster(CViewRechteck(CRechteck(0, 0, 200, 100))), mGesehen(gesehen)
  {
  }
  void aktualisiere() override { mGesehen.push_back(getSelektiertesGebaeude()); }
  IGrafikObjekt * platzhalter() const { return mpPlatzhalterGrafik; }

private:
  std::vector<IGebaeude *> & mGesehen;
};

class GebaeudeInfoUnterFensterTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(spiel.gestartet); }

  IGebaeude & neuesGebaeude(std::size_t nummer)
  {
    CGebaeudeFabrik & fabrik = spiel.simulation().getGebaeudeFabrik();
    auto typ = fabrik.getPrototypListe().begin();
    std::advance(typ, static_cast<long>(nummer));
    return fabrik.produziereMitAddons(**typ);
  }

  CSpielZustandSpiel spiel;
  std::vector<IGebaeude *> gesehen;
};
} // namespace

TEST_F(GebaeudeInfoUnterFensterTest, FolgtDerAuswahlUndAktualisiertEinmalJeGebaeude)
{
  IGebaeude & erstes = neuesGebaeude(0);
  IGebaeude & zweites = neuesGebaeude(1);
  spiel.zustand->oeffneMenueGebaeudeInfo(&erstes);
  IGrafikObjekt * platzhalter = nullptr;
  {
    CTestInfoSeite seite(gesehen);
    platzhalter = seite.platzhalter();
    ASSERT_NE(platzhalter, nullptr);
    EXPECT_EQ(seite.getSelektiertesGebaeude(), &erstes);
    EXPECT_TRUE(gesehen.empty()) << "a new page does not refresh itself";

    spiel.zustand->oeffneMenueGebaeudeInfo(&zweites);
    EXPECT_EQ(gesehen, (std::vector<IGebaeude *>{&zweites})) << "once, with the new building stored";

    spiel.zustand->schliesseOffenesMenue();
    EXPECT_EQ(seite.getSelektiertesGebaeude(), nullptr);
    EXPECT_EQ(gesehen.size(), 1u) << "no building, no refresh";
  }
  EXPECT_EQ(spiel.grafik.anzahlRecycle(platzhalter), 1);
  spiel.zustand->oeffneMenueGebaeudeInfo(&erstes);
  EXPECT_EQ(gesehen.size(), 1u) << "a page that is gone hears nothing";
  spiel.zustand->schliesseOffenesMenue();
  spiel.simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(erstes);
  spiel.simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(zweites);
}
