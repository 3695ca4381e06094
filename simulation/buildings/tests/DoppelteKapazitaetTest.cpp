/*
 * Checks the add-on that doubles a building's capacity, alone and stacked twice. Each layer is
 * made by its name and wrapped around the next inner one, so a capacity query passes inward to the
 * building and is doubled on the way back out. Saving the outermost layer writes the whole chain.
 */
#include "simulation/buildings/CGebaeudeDoppelteKapazitaetDekorierer.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>

namespace
{
// Wraps an add-on around a layer as the factory does.
struct CKapazitaetsWickler : AGebaeudeDekorierer
{
  // Naming dekoriere through this struct yields a pointer to the base's member, which works on an
  // add-on that is not a CKapazitaetsWickler itself.
  static void wickle(IGebaeudeDekorierer & addOn, IGebaeude & schicht)
  {
    (static_cast<AGebaeudeDekorierer &>(addOn).*(&CKapazitaetsWickler::dekoriere))(schicht);
  }
};
} // namespace

// Each layer doubles what the layers inside it answer; nothing of its own goes into the text.
TEST(DoppelteKapazitaetTest, VerdoppeltJeSchichtUndSchreibtNurDenNamen)
{
  for (const auto & [kapazitaet, einmal, zweimal] : {std::tuple{20, 40, 80}, std::tuple{0, 0, 0}, std::tuple{1, 2, 4}})
  {
    CGebaeudeTestTyp typ("Doppelt", kapazitaet, 10, 10);
    CGebaeude haus(typ);
    std::unique_ptr<IGebaeudeDekorierer> innen(AGebaeudeDekorierer::newGebaeudeDekorierer("DoppelteKapazitaet"));
    // Declared after the inner layer and the building, so it is destroyed before what it wraps.
    std::unique_ptr<IGebaeudeDekorierer> aussen(AGebaeudeDekorierer::newGebaeudeDekorierer("DoppelteKapazitaet"));
    ASSERT_TRUE(innen && aussen);
    CKapazitaetsWickler::wickle(*innen, haus);
    EXPECT_EQ(innen->getKapazitaet(), einmal);
    CKapazitaetsWickler::wickle(*aussen, *innen);
    EXPECT_EQ(aussen->getKapazitaet(), zweimal);
    EXPECT_EQ(haus.getKapazitaet(), kapazitaet);

    std::ostringstream hausText, ketteText;
    haus.speicher(hausText);
    aussen->speicher(ketteText);
    EXPECT_EQ(ketteText.str(), hausText.str() + "DoppelteKapazitaet  DoppelteKapazitaet  ");
  }
  std::istringstream ein("DoppelteKapazitaet  weiter");
  std::unique_ptr<IGebaeudeDekorierer> gelesen(AGebaeudeDekorierer::newGebaeudeDekorierer(ein));
  ASSERT_TRUE(gelesen);
  std::string rest;
  ein >> rest;
  EXPECT_EQ(rest, "weiter");
}
