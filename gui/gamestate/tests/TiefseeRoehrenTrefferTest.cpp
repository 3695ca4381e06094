// A click in the deep sea means what the player sees there: a tube's walls stand above its field and
// hide the ground behind them, so a point on the upper half of a tube's end is that tube, not the open
// water beyond it; a lock's posts stand higher still; of two tubes the one in front wins; and where no
// tube stands the terrain's field holds.

#include "gui/gamestate/CTiefseeRoehrenTreffer.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{
struct STrefferFall
{
  const char * was;
  std::vector<CKoordinate> roehren; // footpath fields, each a piece from lower left to upper right
  std::set<CKoordinate> schleusen;
  CIntvector2D versatz;             // from the middle of the field (12,8), in map pixels
  CKoordinate erwartet;
};
} // namespace

TEST(TiefseeRoehrenTrefferTest, GeklicktWirdWasZuSehenIst)
{
  const CKoordinate ende(12, 8);
  const std::vector<CKoordinate> roehre = {{10, 10}, {11, 9}, {12, 8}};
  const STrefferFall faelle[] = {
    {"the middle of the tube's end", roehre, {}, {0, 0}, ende},
    {"the upper wall of the end, over the open water behind it", roehre, {}, {20, -55}, ende},
    {"the same point without a tube is the water", {}, {}, {20, -55}, {13, 7}},
    {"above the walls the water shows again", roehre, {}, {0, -80}, {12, 6}},
    {"a lock's posts stand higher", roehre, {ende}, {0, -80}, ende},
    {"a tube in front hides the end behind it", {{12, 8}, {13, 9}}, {}, {40, 8}, {13, 9}},
    {"beside the tube the ground is the ground", roehre, {}, {-60, -40}, {11, 7}},
  };
  for (const STrefferFall & fall : faelle)
  {
    CMap map(CIntvector2D(21, 21));
    for (const CKoordinate & feld : fall.roehren)
      map.getFeld(feld)->getStrasse().addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LURO);
    const CIntvector2D pixel = ende.getAlsAbsolutePixelKoordinateFlach() + fall.versatz;
    const CKoordinate gelaende = map.Pixel2FeldKoordinaten(pixel);
    const CKoordinate feld = CTiefseeRoehrenTreffer::feldUnter(
      map, pixel, gelaende, [&](const CKoordinate & k) { return fall.schleusen.count(k) != 0; });
    EXPECT_EQ(feld, fall.erwartet) << fall.was << ": " << feld.getSpalte() << "," << feld.getZeile();
  }
}
