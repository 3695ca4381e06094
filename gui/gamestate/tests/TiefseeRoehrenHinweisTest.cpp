#include "gui/gamestate/CTiefseeRoehrenHinweis.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

// Only a footpath in the deep sea is a tube that floods: its preview says so and names the lock that
// closes it; roads there and footpaths in every other setting add nothing.
TEST(TiefseeRoehrenHinweisTest, NurFusswegeInDerTiefseeLaufenVoll)
{
  const std::wstring roehre = CTiefseeRoehrenHinweis::fuerWeg(KStrassen::mcSA_Fussweg, UW_TiefseeWelt);
  EXPECT_NE(roehre.find(L"voll Wasser"), std::wstring::npos);
  EXPECT_NE(roehre.find(L"Schleuse"), std::wstring::npos);
  EXPECT_NE(roehre.find(L"offene Ende"), std::wstring::npos);
  // Shown under a refused drag too, it promises no place to build.
  EXPECT_EQ(roehre.find(L"gebaut"), std::wstring::npos);
  for (const unsigned int art : {KStrassen::mcSA_SpielerStrasse, KStrassen::mcSA_KartenStrasse})
    EXPECT_EQ(CTiefseeRoehrenHinweis::fuerWeg(art, UW_TiefseeWelt), L"") << art;
  for (const int welt : {0, 1, 3})
    EXPECT_EQ(CTiefseeRoehrenHinweis::fuerWeg(KStrassen::mcSA_Fussweg, welt), L"") << welt;
}
