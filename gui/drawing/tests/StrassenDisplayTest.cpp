// Roads and footpaths of the shipped beach map drawn by the real engine in a window, with the game's
// own ground and road drawers: a footpath and a player road laid on grass show their pictures at
// the centres of their fields.

#include "foundation/CHimmelsRichtung.h"
#include "gui/drawing/tests/StrandKarteDisplayTestHilfen.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
class StrassenDisplayTest : public CStrandKarteDisplayTestBasis
{
protected:
  // The ground and the road drawers of the game, nothing else.
  StrassenDisplayTest()
    : CStrandKarteDisplayTestBasis("Strassen", {ESpielAnsichtsZeichner::Untergrund, ESpielAnsichtsZeichner::FusswegNachUntergrund,
                                                ESpielAnsichtsZeichner::FusswegNachUntergrundZwei, ESpielAnsichtsZeichner::Fussweg,
                                                ESpielAnsichtsZeichner::SpielerStrasse, ESpielAnsichtsZeichner::KartenStrasse})
  {
  }
  // Grass fields whose eight neighbours are grass, without roads, in map order.
  std::vector<CKoordinate> innereGrasFelder() const
  {
    std::vector<CKoordinate> felder;
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      bool frei = it.getUntergrund() == 2 && !it.getElement()->getStrasseConst().hatStrasse();
      for (unsigned char r = 0; r < 8 && frei; ++r)
      {
        const CFeld * n = it.getElement(CHimmelsRichtung(r));
        frei = n != nullptr && n->getUntergrund() == 2 && !n->getStrasseConst().hatStrasse();
      }
      if (frei)
        felder.push_back(it.getKoordinate());
    }
    return felder;
  }
};
} // namespace

TEST_F(StrassenDisplayTest, FusswegUndStrasseAufGras)
{
  const std::vector<CKoordinate> gras = innereGrasFelder();
  ASSERT_GE(gras.size(), 2u) << "the beach map has open grass";
  const CKoordinate fuss = gras.front();
  // Another inner field nearby that is not a neighbour, so neither road reaches the other's centre.
  CKoordinate strasse(-1, -1);
  for (const CKoordinate & k : gras)
  {
    const int ds = std::abs(k.getSpalte() - fuss.getSpalte());
    const int dz = std::abs(k.getZeile() - fuss.getZeile());
    if (ds <= 3 && dz <= 6 && (ds >= 2 || dz >= 3))
    {
      strasse = k;
      break;
    }
  }
  ASSERT_GE(strasse.getSpalte(), 0);
  const CKoordinate & mitte = fuss;
  macheAnsicht();
  zeigeUm(mitte);
  zeichne();
  const D3DCOLOR grasFuss = feldMitte(fuss);
  const D3DCOLOR grasStrasse = feldMitte(strasse);
  EXPECT_GT(gruen(grasFuss), rot(grasFuss)) << std::hex << grasFuss;

  // Laid before the view is made, so the drawers' first lists hold them.
  ansicht.reset();
  CMapIterator(map, fuss).getElement()->getStrasse().addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LURO);
  CMapIterator(map, strasse).getElement()->getStrasse().addStrasse(KStrassen::mcSA_SpielerStrasse, KStrassen::mcSS_LURO);
  macheAnsicht();
  zeigeUm(mitte);
  zeichne();
  const D3DCOLOR weg = feldMitte(fuss);
  const D3DCOLOR belag = feldMitte(strasse);
  EXPECT_NE(weg, grasFuss);
  EXPECT_NE(belag, grasStrasse);
  // The footpath's light sand colour, the road's grey asphalt.
  EXPECT_GT(rot(weg), gruen(weg)) << std::hex << weg;
  EXPECT_GT(rot(weg), blau(weg) + 20) << std::hex << weg;
  const int hell = std::max({rot(belag), gruen(belag), blau(belag)});
  const int dunkel = std::min({rot(belag), gruen(belag), blau(belag)});
  EXPECT_LT(hell - dunkel, 30) << std::hex << belag;
  EXPECT_LT(hell, 160) << std::hex << belag;
}
