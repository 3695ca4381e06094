/*
 * Checks the arithmetic that clips a picture against a rectangle on the target, with one table for
 * whole-number positions and one for scaled drawing. Each row gives position, cut-out and clip
 * rectangle, and expects whether anything is left to draw, which source pixels remain and where
 * they go. The routines change position and scale in place, so the loops pass copies and compare
 * them afterwards. CRechteck holds position and size, while RECT holds edges with right and bottom
 * exclusive.
 */
#include "foundation/CRechteck.h"
#include "graphics/CGrafik.h"

#include <gtest/gtest.h>

namespace
{
// The clipping routines are the engine's own; this opens them to the test without a device.
struct CKlippZugang : CGrafik
{
  using CGrafik::klippEs;
  using CGrafik::klippEsSkaliert;
};

// When nothing is drawn, neuX and neuY equal x and y: the position must then stay untouched.
struct SKlippFall
{
  const char * name;
  int x, y;
  CRechteck ausschnitt;
  CRechteck klipp;
  bool gezeichnet;
  RECT quelle; // only when drawn
  int neuX, neuY;
};

struct SSkaliertFall
{
  const char * name;
  float x, y;
  CRechteck ausschnitt;
  CRechteck klipp;
  float skalierungX, skalierungY;
  bool gezeichnet;
  RECT quelle;
  float neuX, neuY;
  float neueSkalierungX, neueSkalierungY;
};

void erwarteRECT(const RECT & ist, const RECT & soll)
{
  EXPECT_EQ(ist.left, soll.left);
  EXPECT_EQ(ist.top, soll.top);
  EXPECT_EQ(ist.right, soll.right);
  EXPECT_EQ(ist.bottom, soll.bottom);
}
} // namespace

TEST(KlippTest, GanzzahligeFaelle)
{
  const CRechteck hundert(0, 0, 100, 100);
  // In "Klipp versetzt" the clip area runs from 50 to 70 both ways. The picture covers x 45 to 55,
  // so 5 columns go on the left and x becomes 50; it covers y 65 to 75, so the last 5 rows go and
  // y stays.
  const SKlippFall faelle[] = {
    {"ganz innen", 10, 20, {0, 0, 10, 10}, hundert, true, {0, 0, 10, 10}, 10, 20},
    {"links und oben ab", -3, 5, {0, 0, 10, 10}, hundert, true, {3, 0, 10, 10}, 0, 5},
    {"rechts und unten ab", 95, 95, {0, 0, 10, 10}, hundert, true, {0, 0, 5, 5}, 95, 95},
    {"Ausschnitt versetzt", -3, -4, {20, 30, 10, 10}, hundert, true, {23, 34, 30, 40}, 0, 0},
    {"Klipp versetzt", 45, 65, {0, 0, 10, 10}, {50, 50, 20, 20}, true, {5, 0, 10, 5}, 50, 65},
    {"genau am rechten Rand: leer", 100, 5, {0, 0, 10, 10}, hundert, false, {}, 100, 5},
    {"genau ueber dem Rand: leer", 0, -10, {0, 0, 10, 10}, hundert, false, {}, 0, -10},
    {"ganz rechts daneben", 150, 5, {0, 0, 10, 10}, hundert, false, {}, 150, 5},
    {"ganz darueber", 5, -30, {0, 0, 10, 10}, hundert, false, {}, 5, -30},
  };
  for (const SKlippFall & f : faelle)
  {
    SCOPED_TRACE(f.name);
    int x = f.x, y = f.y;
    // Starting at -1 makes a drawn case fail if the routine leaves an edge unset.
    RECT quelle{-1, -1, -1, -1};
    EXPECT_EQ(CKlippZugang::klippEs(x, y, &f.ausschnitt, &f.klipp, quelle), f.gezeichnet);
    EXPECT_EQ(x, f.neuX);
    EXPECT_EQ(y, f.neuY);
    if (f.gezeichnet)
      erwarteRECT(quelle, f.quelle);
  }
}

TEST(KlippTest, SkalierteFaelle)
{
  const CRechteck hundert(0, 0, 100, 100);
  // In "doppelte Groesse" 10 pixels would cover 95 to 115, but only 5 target pixels fit, which are
  // 2.5 source pixels. These widen to 3, and the scale grows to 0.6 so that 3 / 0.6 is still 5.
  const SSkaliertFall faelle[] = {
    {"halbe Groesse, links ab", -4, 0, {0, 0, 20, 20}, hundert, 2, 2, true, {8, 0, 20, 20}, 0, 0, 2, 2},
    // F runs from 9.5 to 20 (10.5 wide); the whole pixels 9..20 are 11 wide, so the factor grows by
    // 11/10.5 and the drawn width stays 10.5 / 2.
    {"angeschnittenes Pixel", -4.75f, 0, {0, 0, 20, 20}, hundert, 2, 2, true, {9, 0, 20, 20}, 0, 0,
     2.0f * 11.0f / 10.5f, 2},
    {"doppelte Groesse, rechts ab", 95, 0, {0, 0, 10, 10}, hundert, 0.5f, 0.5f, true, {0, 0, 3, 10}, 95, 0,
     0.5f * 3.0f / 2.5f, 0.5f},
    {"ganz innen", 10, 10, {4, 4, 8, 8}, hundert, 1, 1, true, {4, 4, 12, 12}, 10, 10, 1, 1},
    {"rechts daneben", 101, 0, {0, 0, 10, 10}, hundert, 1, 1, false, {}, 101, 0, 1, 1},
    {"Faktor 0", 0, 0, {0, 0, 10, 10}, hundert, 0, 1, false, {}, 0, 0, 0, 1},
  };
  for (const SSkaliertFall & f : faelle)
  {
    SCOPED_TRACE(f.name);
    float x = f.x, y = f.y, sx = f.skalierungX, sy = f.skalierungY;
    RECT quelle{-1, -1, -1, -1};
    EXPECT_EQ(CKlippZugang::klippEsSkaliert(x, y, &f.ausschnitt, &f.klipp, sx, sy, quelle), f.gezeichnet);
    EXPECT_FLOAT_EQ(x, f.neuX);
    EXPECT_FLOAT_EQ(y, f.neuY);
    EXPECT_FLOAT_EQ(sx, f.neueSkalierungX);
    EXPECT_FLOAT_EQ(sy, f.neueSkalierungY);
    if (f.gezeichnet)
    {
      erwarteRECT(quelle, f.quelle);
      // The widened whole-pixel rectangle is drawn at the exact size of the clipped one.
      const float gezeichnet = static_cast<float>(quelle.right - quelle.left) / sx;
      // Full target width, less what was cut on the left, less what passes the right edge. For
      // "angeschnittenes Pixel" that is 10 - 4.75 - 0 = 5.25. The 100 is the right edge of
      // hundert, so a row with another clip rectangle would need its own edge here.
      const float erwartet = (static_cast<float>(f.ausschnitt.getBreite()) / f.skalierungX) - (f.neuX - f.x) -
                             std::max(0.0f, f.x + static_cast<float>(f.ausschnitt.getBreite()) / f.skalierungX - 100);
      EXPECT_NEAR(gezeichnet, erwartet, 1e-4f);
    }
  }
}
