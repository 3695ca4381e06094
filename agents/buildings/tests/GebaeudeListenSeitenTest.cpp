// The two list pages of the building window on the shipped free beach game: the information office's
// buildings in its area, and the guests that belong to the selected building.

#include "agents/buildings/tests/GebaeudeFensterTestHilfen.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/players/CDummySpieler.h"

#include <gtest/gtest.h>

namespace
{
class GebaeudeListenSeitenTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(spiel.gestartet);
    hotelTyp = spiel.typ([](const CGebaeudeTyp & t) { return t.istHotel() && !t.istWeltenSpezifisch(); });
    ti = spiel.baue(spiel.typ([](const CGebaeudeTyp & t) { return t.istFeriantenInformation(); }), CKoordinate(12, 8),
                    spiel.lokal());
    hotel = spiel.baue(hotelTyp, CKoordinate(8, 8), spiel.lokal());
    attraktion = spiel.baue(spiel.typ([](const CGebaeudeTyp & t) { return t.istAttraktion() && !t.istHotel(); }),
                            CKoordinate(14, 12), spiel.lokal());
    flughafen = spiel.baue(spiel.typ([](const CGebaeudeTyp & t) { return t.istFlughafen(); }), CKoordinate(20, 8),
                           nullptr);
    konkurrent = ASpieler::erstelle<CDummySpieler>();
    fremdesHotel = spiel.baue(hotelTyp, CKoordinate(16, 4), konkurrent);
    ASSERT_TRUE(ti && hotel && attraktion && flughafen && fremdesHotel);
  }
  // The game's end deletes the players after the buildings that name them.
  void TearDown() override { spiel.zustand->schliesseOffenesMenue(); }
  CUrlauber & gast(IGebaeude * hotelDesGastes)
  {
    CUrlauberFabrik & fabrik = CSLSimulation::getSimulation().getUrlauberFabrik();
    CUrlauber & urlauber = *fabrik.produziere(fabrik.getUrlauberTyp("Familie"));
    urlauber.setHotel(hotelDesGastes);
    return urlauber;
  }
  static int gefuellteZeilen(CGebaeudeUndUrlauberListenAnzeiger & liste)
  {
    int n = 0;
    for (int zeile = 0; zeile < 6; ++zeile)
      n += CGebaeudeFensterTestZugang::zelle(liste, 0, zeile).empty() ? 0 : 1;
    return n;
  }
  CViewRechteck seite() const { return CViewRechteck(CRechteck(0, 0, 432, 240)); }

  CGebaeudeFensterSpiel spiel;
  const CGebaeudeTyp * hotelTyp = nullptr;
  IGebaeude * ti = nullptr;
  IGebaeude * hotel = nullptr;
  IGebaeude * attraktion = nullptr;
  IGebaeude * flughafen = nullptr;
  IGebaeude * fremdesHotel = nullptr;
  CDummySpieler * konkurrent = nullptr;
};
} // namespace

TEST_F(GebaeudeListenSeitenTest, InformationListetDieEigenenGebaeudeImGebiet)
{
  using Z = CGebaeudeFensterTestZugang;
  ISpieler & lokal = *spiel.lokal();
  ASSERT_TRUE(konkurrent->istKoordinateImEinzugsgebietDieserFeriantenInformation(fremdesHotel->getKoordinate(),
                                                                                ti->getKoordinate()) ||
              lokal.istKoordinateImEinzugsgebietDieserFeriantenInformation(fremdesHotel->getKoordinate(),
                                                                          ti->getKoordinate()))
    << "the competitor's hotel lies in the area";
  // The shipped map gives the local player an office of his own as well: every building of his in the
  // area counts, wherever it came from.
  int erwartet = 0;
  for (CGebaeude * eigenes : CGebaeude::getGebaeudeFabrik()->getProduktListe())
    if (eigenes->getBesitzer() == &lokal &&
        lokal.istKoordinateImEinzugsgebietDieserFeriantenInformation(eigenes->getKoordinate(), ti->getKoordinate()))
      ++erwartet;
  ASSERT_TRUE(lokal.istKoordinateImEinzugsgebietDieserFeriantenInformation(hotel->getKoordinate(),
                                                                          ti->getKoordinate()));
  ASSERT_GE(erwartet, 2) << "the office and at least the hotel";

  CGebaeudeInfoFensterTIGebaeude seiteTI(seite());
  CGebaeudeUndUrlauberListenAnzeiger & liste = *seiteTI.getListe();
  spiel.zustand->oeffneMenueGebaeudeInfo(ti);
  EXPECT_EQ(gefuellteZeilen(liste), erwartet) << "the owner's buildings only, the office among them";
  EXPECT_EQ(Z::zeilenFarbe(liste, 0), 0xFFFFFFFFu);
  for (int zeile = erwartet; zeile < 6; ++zeile)
    EXPECT_EQ(Z::zelle(liste, 3, zeile), L"");

  // Another kind of building leaves the list as it is.
  spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
  EXPECT_EQ(gefuellteZeilen(liste), erwartet);

  // An office without an owner lists nothing.
  IGebaeude * herrenlos = spiel.baue(&ti->getGebaeudeTyp(), CKoordinate(20, 20), nullptr);
  ASSERT_NE(herrenlos, nullptr);
  spiel.zustand->oeffneMenueGebaeudeInfo(herrenlos);
  EXPECT_EQ(gefuellteZeilen(liste), 0);
}

TEST_F(GebaeudeListenSeitenTest, GaesteNachArtDesGebaeudesUndEinsicht)
{
  CUrlauber & imHotel = gast(hotel);
  CUrlauber & auchImHotel = gast(hotel);
  CUrlauber & fremder = gast(fremdesHotel);
  CUrlauber & ohneHotel = gast(nullptr);
  CUrlauber & inDerAttraktion = gast(hotel);
  inDerAttraktion.setAktuellesZielGebaeude(attraktion);
  inDerAttraktion.halteDichImGebaeudeAuf();
  CUrlauber & abgelaufen = gast(hotel);
  abgelaufen.setAktuellesZielGebaeude(attraktion); // no stay begun: over at once
  const ISpieler * lokal = spiel.lokal();

  struct SFall
  {
    const char * was;
    CUrlauber * urlauber;
    IGebaeude * gebaeude;
    bool mitglied;
  };
  const SFall faelle[] = {
    {"guest of the hotel", &imHotel, hotel, true},
    {"guest of another hotel", &imHotel, fremdesHotel, false},
    {"competitor's guest, hotel not visible", &fremder, fremdesHotel, false},
    {"guest without a hotel has no owner", &ohneHotel, flughafen, false},
    {"airport: every guest with an owner", &fremder, flughafen, true},
    {"airport: own guest", &imHotel, flughafen, true},
    {"office: own guests", &imHotel, ti, true},
    {"office: not the competitor's", &fremder, ti, false},
    {"attraction: staying there", &inDerAttraktion, attraktion, true},
    {"attraction: stay over", &abgelaufen, attraktion, false},
    {"attraction: elsewhere", &imHotel, attraktion, false},
  };
  for (const SFall & fall : faelle)
    EXPECT_EQ(CGebaeudeInfoFensterUrlauberListe::istMitglied(*fall.urlauber, *fall.gebaeude, lokal), fall.mitglied)
      << fall.was;
  // Spying opens the competitor's hotel to the local player.
  fremdesHotel->setAusspionierenderSpieler(spiel.lokal());
  EXPECT_TRUE(CGebaeudeInfoFensterUrlauberListe::istMitglied(fremder, *fremdesHotel, lokal));

  // Through the page: the hotel's four guests in rows, whole days of stay, the other two rows empty.
  using Z = CGebaeudeFensterTestZugang;
  CGebaeudeInfoFensterUrlauberListe seiteGaeste(seite());
  CGebaeudeUndUrlauberListenAnzeiger & liste = *seiteGaeste.getListe();
  spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
  EXPECT_EQ(gefuellteZeilen(liste), 4);
  EXPECT_EQ(Z::zelle(liste, 2, 0), L"0");
  EXPECT_EQ(Z::zelle(liste, 1, 0), CUText(imHotel.getKomfortKlasseAlsString()).getText());
  EXPECT_EQ(Z::zeilenFarbe(liste, 0), 0xFFFFFFFFu);
  // The airport lists the competitor's guest too, in the competitor's colour.
  spiel.zustand->oeffneMenueGebaeudeInfo(flughafen);
  EXPECT_EQ(gefuellteZeilen(liste), 5);
  bool fremdeFarbe = false;
  for (int zeile = 0; zeile < 5; ++zeile)
    fremdeFarbe = fremdeFarbe || Z::zeilenFarbe(liste, zeile) == konkurrent->getFarbe();
  EXPECT_TRUE(fremdeFarbe);

  // Choosing a guest that stands nowhere does not move the view.
  const CIntvector2D vorher = spiel.zustand->getSpielansichtsPosition();
  Z::zeileGewaehlt(seiteGaeste, &imHotel);
  Z::zeileGewaehlt(seiteGaeste, nullptr);
  EXPECT_EQ(spiel.zustand->getSpielansichtsPosition(), vorher);
  for (CUrlauber * u : {&imHotel, &auchImHotel, &fremder, &inDerAttraktion, &abgelaufen})
    u->setHotel(nullptr);
}
