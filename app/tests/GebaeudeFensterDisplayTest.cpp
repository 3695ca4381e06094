// The building window in the program's in-game surface, drawn by the real engine in a window, on the
// shipped beach map: a left click on a hotel of the local player where the game view shows it selects
// the hotel and opens the building window with the hotel's occupancy, and closing the menu hides it;
// a click on its drawn body, over fields behind its plate, opens it too.

#include "agents/buildings/tests/GebaeudeFensterTestHilfen.h"
#include "agents/office/CBuero.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/map/CMapVeraenderung.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class GebaeudeFensterDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  GebaeudeFensterDisplayTest() : CSpielFensterDisplayTestBasis("GebaeudeFenster") {}
};
} // namespace

TEST_F(GebaeudeFensterDisplayTest, GeklicktesHotelOeffnetSeinFensterMitDerBelegung)
{
  ASSERT_NE(CSLSimulation::getSimulation().getMap(), nullptr);
  CBuero * buero = anwendung->getSpieloberflaeche()->getBuero();
  ASSERT_NE(buero, nullptr);
  CGebaeudeMenue * fenster = buero->getGebaeudeMenue();
  ASSERT_NE(fenster, nullptr) << "the office makes the window once per game";
  zustand().schliesseOffenesMenue();
  EXPECT_FALSE(fenster->istSichtbar());

  // A hotel of the local player on the field in the middle of the view, a third full.
  const CIntvector2D mitte(fensterBreite / 2, fensterHoehe / 2);
  IGebaeude * hotel = platziereHotel(mitte);
  ASSERT_NE(hotel, nullptr);
  const int kapazitaet = hotel->getKapazitaet();
  ASSERT_GT(kapazitaet, 2);
  hotel->setAuslastung(kapazitaet / 3);

  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  maus(mitte, false, false);
  const std::vector<D3DCOLOR> vorher = bild("gebaeudefenster_vorher");
  maus(mitte, true, true);
  maus(mitte, false, true);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_GebaeudeInfo);
  EXPECT_TRUE(fenster->istSichtbar());
  EXPECT_EQ(fenster->getSelektiertesGebaeude(), hotel);
  const int belegt = kapazitaet / 3;
  EXPECT_EQ(CGebaeudeFensterTestZugang::auslastung(*fenster).getText(),
            std::to_wstring(belegt) + L" / " + std::to_wstring(kapazitaet) + L" (" +
              std::to_wstring(belegt * 100 / kapazitaet) + L"%)");
  const std::vector<D3DCOLOR> offen = bild("gebaeudefenster_offen");

  // The window stands at the layout's "Menue" rectangle and covers the game view there.
  const CRechteck r = menueRechteck();
  const int flaeche = r.getBreite() * r.getHoehe();
  ASSERT_GT(flaeche, 0);
  EXPECT_GT(unterschiede(vorher, offen, r), flaeche / 2);

  // The balance tab shows another page; closing the menu hides the window.
  fenster->selektiereSchalter(2);
  const std::vector<D3DCOLOR> bilanz = bild("gebaeudefenster_bilanz");
  EXPECT_GT(unterschiede(offen, bilanz, r), 0);
  zustand().schliesseOffenesMenue();
  EXPECT_FALSE(fenster->istSichtbar());
  const std::vector<D3DCOLOR> zu = bild("gebaeudefenster_zu");
  EXPECT_GT(unterschiede(bilanz, zu, r), flaeche / 2);
}

// A click on the drawn body of a building, where it stands over fields without a building of their
// own, opens the building's window as a click on its ground plate does; high above it nothing opens.
TEST_F(GebaeudeFensterDisplayTest, KlickAufDenGebaeudeKoerperOeffnetSeinFenster)
{
  zustand().schliesseOffenesMenue();
  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  // The view on the map's north-west corner: open land far from the office, where nothing walks or
  // drives between the frames compared, so that what changes is the hotel alone.
  zustand().setSpielAnsichtsPosition(CIntvector2D(0, 0));
  // Low in the view, so that there is sky above the roof.
  const CIntvector2D mitte(fensterBreite / 2, fensterHoehe * 3 / 4);
  const std::vector<D3DCOLOR> ohne = bild("ohne_hotel");
  IGebaeude * hotel = platziereHotel(mitte);
  ASSERT_NE(hotel, nullptr);
  const std::vector<D3DCOLOR> mit = bild("hotel_koerper");
  CMap & karte = *CMap::getSimulationsMap();
  const auto ohneGebaeude = [&](const CIntvector2D & p) {
    return karte.getFeld(spielAnsicht().berechneFeldKoordinaten(p))->hatKeinGebaeude();
  };
  // Down the middle column, the first pixel the hotel drew that is no plant green: its roof.
  int dach = -1;
  for (int y = 0; y < mitte.getY() && dach < 0; ++y)
  {
    const auto i = static_cast<std::size_t>(y * fensterBreite + mitte.getX());
    const D3DCOLOR c = mit[i];
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    if ((mit[i] & 0xFFFFFFu) != (ohne[i] & 0xFFFFFFu) && !(g > r + 10 && g > b + 10))
      dach = y;
  }
  ASSERT_GE(dach, 0) << "the hotel shows above the middle";
  const CIntvector2D koerper(mitte.getX(), dach + 8);
  ASSERT_TRUE(ohneGebaeude(koerper)) << "the body stands over fields without a building of their own";

  const auto klick = [&](const CIntvector2D & p) {
    maus(p, false, false);
    maus(p, true, true);
    maus(p, false, true);
  };
  klick(koerper);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_GebaeudeInfo);
  EXPECT_EQ(zustand().getSelektiertesGebaeude(), hotel);
  bild("hotel_koerper_geklickt");
  zustand().schliesseOffenesMenue();

  const CIntvector2D himmel(mitte.getX(), dach - 150);
  ASSERT_GE(himmel.getY(), 0);
  ASSERT_TRUE(ohneGebaeude(himmel));
  klick(himmel);
  EXPECT_NE(zustand().getOffenesMenue(), MENUE_GebaeudeInfo) << "high above the roof is sky";
}
