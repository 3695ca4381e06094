/*
 * Checks two keyed containers, one with text keys and one with identity keys, against the same
 * rules. Both tests insert out of order, try a duplicate, then remove with the wrong object, the
 * right object and the key alone. A helper turns the keys of either container into text, so both
 * orders compare alike.
 */
#include "simulation/factories/TIDMap.h"
#include "simulation/factories/TRegistrierung.h"

#include "foundation/CIDTopper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Collects the keys in iteration order; text keys are taken as they are, others through getText().
template <class TKarte>
std::vector<std::string> schluessel(const TKarte & karte)
{
  std::vector<std::string> ergebnis;
  for (const auto & [key, objekt] : karte)
  {
    (void)objekt;
    if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::string>)
      ergebnis.push_back(key);
    else
      ergebnis.push_back(key.getText());
  }
  return ergebnis;
}
} // namespace

// Keys run in byte order, the first registration stands, and removing by key and object leaves
// another object's entry alone.
TEST(RegistrierungTest, TextSchluessel)
{
  int a = 0, b = 0, c = 0;
  TRegistrierung<int> registratur;
  EXPECT_TRUE(registratur.registriere("2", &a));
  EXPECT_TRUE(registratur.registriere("10", &b));
  EXPECT_TRUE(registratur.registriere("9", &c));
  EXPECT_FALSE(registratur.registriere("2", &b));
  // Text order, not numeric: '1' sorts before '2', so "10" precedes "2".
  EXPECT_EQ(schluessel(registratur), (std::vector<std::string>{"10", "2", "9"}));
  EXPECT_EQ(registratur.finde("2"), &a);

  registratur.deregistriere("2", &b);
  EXPECT_EQ(registratur.finde("2"), &a);
  registratur.deregistriere("2", &a);
  EXPECT_EQ(registratur.finde("2"), nullptr);
  registratur.deregistriere("10");
  EXPECT_EQ(registratur.finde("10"), nullptr);
  EXPECT_EQ(registratur.size(), 1u);
}

TEST(RegistrierungTest, IdentitaetsSchluessel)
{
  CIDTopper topper;
  int a = 0, b = 0, c = 0;
  const CID zwei(topper, "#2"), zehn(topper, "#10"), neun(topper, "#9");
  TIDMap<int> liste;
  EXPECT_TRUE(liste.fuegeHinzu(zwei, &a));
  EXPECT_TRUE(liste.fuegeHinzu(zehn, &b));
  EXPECT_TRUE(liste.fuegeHinzu(neun, &c));
  // A separately built identity with equal text counts as the same key.
  EXPECT_FALSE(liste.fuegeHinzu(CID(topper, "#2"), &b));
  EXPECT_EQ(schluessel(liste), (std::vector<std::string>{"#10", "#2", "#9"}));
  EXPECT_EQ(liste.finde(zwei), &a);

  liste.entferne(zwei, &b);
  EXPECT_EQ(liste.finde(zwei), &a);
  liste.entferne(zwei, &a);
  EXPECT_EQ(liste.finde(zwei), nullptr);
  liste.entferne(zehn);
  EXPECT_EQ(liste.finde(zehn), nullptr);
  // Only "#9" is left.
  EXPECT_EQ(liste.size(), 1u);
}
