/*
 * Pins the static click script as filled before the test creates an instance, and unchanged in
 * size after one more is constructed.
 */
#include "foundation/CIntvector2D.h"
#include "foundation/CSpeicherLeckDebugging.h"

#include <gtest/gtest.h>

TEST(DebugHilfenTest, KlickSkriptStehtBeimLadenBereit)
{
  const auto & klicks = CSpeicherLeckDebugging::mLinksKlicks;
  // Must abort on failure: dereferencing begin() of an empty container below would be undefined.
  ASSERT_EQ(klicks.size(), 17u);
  EXPECT_EQ(klicks.begin()->first, 2);
  EXPECT_EQ(klicks.at(2), CIntvector2D(56, 540));
  EXPECT_EQ(klicks.at(9), CIntvector2D(528, 330));
  EXPECT_EQ(klicks.at(100), CIntvector2D(592, 378));
  EXPECT_EQ(klicks.count(18), 0u);
  EXPECT_TRUE(CSpeicherLeckDebugging::mRechtsKlicks.empty());
  // A further instance fills the same script again.
  CSpeicherLeckDebugging nochEins;
  // The reference sees the live container, so duplicates added by the refill would show here.
  EXPECT_EQ(klicks.size(), 17u);
}
