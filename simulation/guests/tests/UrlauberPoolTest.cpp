/*
 * Checks how a pool of waiting guests is filled, drawn from and written. A pool comes from text,
 * from a mixture of meta types, from the factory's guest types or from a new hotel, and the tests
 * compare guest type names in pool order. Random draws are fixed beforehand through the fixture,
 * so each expected name follows from a known number. The last test sends a guest back into the
 * pool, where the satisfaction built up from need values decides whether anyone is added.
 */
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHotel.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/guests/CUrlauberMixtur.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
class UrlauberPoolTest : public CUrlauberTest
{
protected:
  UrlauberPoolTest()
  {
    // The four meta types ending in 3 share the class 3 guests in the tests below; Luxus5 must get
    // none of them.
    leseMetaTypen("{ A3 { Familie } B3 { Familie Taucher } C3 { Taucher } D3 { Familie } Luxus5 { Taucher } }");
  }

  static CUrlauberPool pool(const std::string & text)
  {
    std::istringstream ein(text);
    return CUrlauberPool(ein);
  }
  static std::vector<std::string> namen(const CUrlauberPool & p)
  {
    std::vector<std::string> ergebnis;
    for (const auto & urlauber : p.getPoolUrlauber())
      ergebnis.push_back(urlauber->getUrlauberTypName());
    return ergebnis;
  }
};

TEST_F(UrlauberPoolTest, ZufallsEntnahmeZaehltVonHinten)
{
  // The draw is taken modulo the pool size and counted from the last entry: with three guests, 0
  // gives C, 2 gives A, and 5 mod 3 = 2 gives A again.
  for (const auto & [zufall, erwartet] : std::vector<std::pair<int, std::string>>{{0, "C"}, {2, "A"}, {5, "A"}})
  {
    // Drawing removes the guest, so each case needs a fresh pool.
    CUrlauberPool p = pool("{ A B C }");
    setzeNaechstenZufall(zufall);
    EXPECT_EQ(p.popZufaelligenUrlauber().getUrlauberTypName(), erwartet) << zufall;
    EXPECT_EQ(p.getAnzahlUrlauber(), 2);
  }
  CLogMitschnitt log;
  CUrlauberPool leer = pool("{ }");
  EXPECT_EQ(leer.popZufaelligenUrlauber().getUrlauberTypName(), "");
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

TEST_F(UrlauberPoolTest, TextformUndVorgabePool)
{
  const CUrlauberPool p = pool("{ Familie Taucher Familie }");
  std::ostringstream aus;
  aus << p;
  EXPECT_EQ(aus.str(), "{ Familie  Taucher  Familie   } ");
  // The written form has extra spaces, so names are compared after reading it back.
  EXPECT_EQ(namen(pool(aus.str())), namen(p));
  // A missing closing brace ends the list at the end of the input and keeps the names read so far.
  EXPECT_EQ(namen(pool("{ Familie Taucher")), (std::vector<std::string>{"Familie", "Taucher"}));
  // Without a scenario: two of every guest type of the factory.
  EXPECT_EQ(namen(CUrlauberPool()), (std::vector<std::string>{"Familie", "Familie", "Taucher", "Taucher"}));
}

// Names run through each meta type's list; meta types in name order.
TEST_F(UrlauberPoolTest, AusDerMixtur)
{
  // 23.1 percent of 13 is 3.003, cut to 3. The other three types get 10 / 3 = 3 each, so 12 guests
  // arrive and the thirteenth is lost to rounding.
  std::istringstream text("{ UrlauberKomfort3 13 B3 23.1 Flugtage { Mo 1 } }");
  const CUrlauberMixtur mixtur(text);
  const CUrlauberPool p(mixtur);
  // B3 gets 3 (Familie, Taucher, Familie); A3, C3 and D3 share the remaining 10: 3 each.
  EXPECT_EQ(namen(p), (std::vector<std::string>{"Familie", "Familie", "Familie", "Familie", "Taucher", "Familie",
                                                 "Taucher", "Taucher", "Taucher", "Familie", "Familie", "Familie"}));
}

TEST_F(UrlauberPoolTest, NeuesHotelBringtSeineKomfortKlasse)
{
  CGebaeudeTestTyp hotelTyp("TestHotel", 10, 0, 10, 3);
  hotelTyp.setStrategie(CGebaeudeTypStrategieTypHotel());
  CGebaeudeTestTyp kinoTyp("TestKino", 10, 0, 10, 3);
  CGebaeude hotel(hotelTyp), kino(kinoTyp);
  CUrlauberPool p = pool("{ }");
  // Without the hotel strategy a building adds no guests, even with the same comfort class.
  p.beachteNeuesGebaeude(kino);
  EXPECT_EQ(p.getAnzahlUrlauber(), 0);
  p.beachteNeuesGebaeude(hotel);
  EXPECT_EQ(p.getAnzahlUrlauber(), 20);
}

// Back after the stay by satisfaction: 50 comes back alone, below 30 not at all; a guest without a
// hotel comes back at once.
TEST_F(UrlauberPoolTest, RueckkehrNachZufriedenheit)
{
  CGebaeudeTestTyp hotelTyp("TestHotel", 10, 0, 10, 3);
  CGebaeude hotel(hotelTyp);
  CUrlauber & u = neuerUrlauber();
  u.setHotel(&hotel);
  TBeduerfnisse<float> voll(0.0f, 100.0f);
  // Needs start at 50, so adding 50 fills all five before the satisfactions are set up from them.
  for (int i = 0; i < 5; ++i)
    voll.set(i, 50.0f);
  u.BeduerfnisseWerdenBeeinflusst(voll);
  u.initialisiereZufriedenheiten(100.0f);
  ASSERT_EQ(u.getZufriedenheit(), 50);
  CUrlauberPool p = pool("{ }");
  p.lasseUrlauberNachUrlaubZurueckkehren(&u);
  EXPECT_EQ(namen(p), (std::vector<std::string>{"Familie"}));

  // Minus 100 empties the needs again, which brings the satisfaction to 29, just under the limit
  // of 30.
  for (int i = 0; i < 5; ++i)
    voll.set(i, -100.0f);
  u.BeduerfnisseWerdenBeeinflusst(voll);
  u.initialisiereZufriedenheiten(100.0f);
  ASSERT_EQ(u.getZufriedenheit(), 29);
  p.lasseUrlauberNachUrlaubZurueckkehren(&u);
  EXPECT_EQ(p.getAnzahlUrlauber(), 1);
  // The return before the vacation ignores satisfaction: the same guest at 29 is added here.
  p.lasseUrlauberVorUrlaubZurueckkehren(&u);
  EXPECT_EQ(p.getAnzahlUrlauber(), 2);
}
} // namespace
