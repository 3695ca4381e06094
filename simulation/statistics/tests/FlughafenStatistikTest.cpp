#include "simulation/statistics/CStatistikFlughafen.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CZeit.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
std::string flughafenText(const CStatistikFlughafen & statistik)
{
  std::ostringstream aus;
  aus << statistik;
  return aus.str();
}
} // namespace

// A new object writes four empty lines; keys stand in byte order (capitals first) and read back into
// the same four maps; a key the map holds already keeps its value; a cut-off text fails.
TEST(FlughafenStatistikTest, TextForm)
{
  CStatistikFlughafen leer;
  EXPECT_EQ(flughafenText(leer), "[  ]\n[  ]\n[  ]\n[  ]\n");

  CStatistikFlughafen statistik;
  statistik.zaehleAbreise("familie", 3);
  statistik.zaehleAbreise("Taucher", 5);
  statistik.zaehleAbreise("Taucher", 5);
  statistik.setzeWocheWeiter();
  statistik.zaehleAbreise("Taucher", 5);
  const std::string text = flughafenText(statistik);
  EXPECT_EQ(text, "[ Taucher -> 1 familie -> 0  ]\n[ Taucher -> 2 familie -> 1  ]\n"
                  "[ Taucher -> 3 familie -> 1  ]\n[ Taucher -> 5 familie -> 3  ]\n");

  std::istringstream ein(text);
  CStatistikFlughafen gelesen(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(flughafenText(gelesen), text);

  CStatistikFlughafen vorhanden;
  vorhanden.getAbreiseUrlauberGesammt()["Taucher"] = 9;
  std::istringstream nochmal(text);
  nochmal >> vorhanden;
  EXPECT_EQ(vorhanden.getAbreiseUrlauberGesammt().at("Taucher"), 9);
  EXPECT_EQ(vorhanden.getAbreiseUrlauberGesammt().at("familie"), 1);

  std::istringstream abgebrochen("[ Taucher -> 1 ]\n[ Taucher ->");
  CStatistikFlughafen halb(abgebrochen);
  EXPECT_FALSE(abgebrochen);
  EXPECT_EQ(halb.getAbreiseUrlauberDieseWoche().at("Taucher"), 1);
}

// A guest who decided on no hotel is counted with its type's name and comfort class; one with a
// hotel is not. At the end of a game week the counts move on.
class FlughafenAbreiseTest : public CUrlauberTest
{
};

TEST_F(FlughafenAbreiseTest, ZaehltAbreisendeUndWochen)
{
  CSimulation::getSpielZeit().reset();
  CStatistikFlughafen statistik;
  CAbreiseZaehler zaehler(statistik);
  CUrlauber & heim = neuerUrlauber("Taucher");
  CUrlauber & bleibt = neuerUrlauber("Familie");
  CGebaeudeTestTyp hotelTyp("FHotel", 10, 0, 0);
  CGebaeude hotel(hotelTyp);
  bleibt.setHotel(&hotel);
  zaehler.wennFuerEinHotelEntschieden(&heim);
  zaehler.wennFuerEinHotelEntschieden(&bleibt);
  bleibt.setHotel(nullptr);
  EXPECT_EQ(statistik.getAbreiseUrlauberDieseWoche(), (CStatistikFlughafen::TKarte{{"Taucher", 1}}));
  EXPECT_EQ(statistik.getKomfortStufen(), (CStatistikFlughafen::TKarte{{"Taucher", 5}}));

  for (int i = 0; i < 7 * CZeit::getSchritteProTag(); ++i)
    CSimulation::getSpielZeit().einSchritt();
  EXPECT_EQ(statistik.getAbreiseUrlauberDieseWoche(), (CStatistikFlughafen::TKarte{{"Taucher", 0}}));
  EXPECT_EQ(statistik.getAbreiseUrlauberLetzteWoche(), (CStatistikFlughafen::TKarte{{"Taucher", 1}}));
  EXPECT_EQ(statistik.getAbreiseUrlauberGesammt(), (CStatistikFlughafen::TKarte{{"Taucher", 1}}));
  CSimulation::getSpielZeit().reset();
}
