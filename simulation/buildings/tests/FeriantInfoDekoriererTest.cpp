#include "simulation/buildings/CGebaeudeFeriantInfoDekorierer.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/commands/CSimulationsBefehlSpielerPlatziertGebaeudeTyp.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using TInfoListe = std::vector<const IGebaeude *>;

TInfoListe umkreisVon(const IGebaeude & ti)
{
  const auto & liste = CGebaeudeFeriantInfoDekorierer::getGebaeudeImUmkreisDerTI(ti);
  return TInfoListe(liste.begin(), liste.end());
}

long anzahlIn(const TInfoListe & liste, const IGebaeude * gebaeude)
{
  return std::count(liste.begin(), liste.end(), gebaeude);
}

// Wraps an add-on around a layer as the factory does when it loads a building.
struct CInfoWickler : AGebaeudeDekorierer
{
  static void wickle(IGebaeudeDekorierer & addOn, IGebaeude & schicht)
  {
    (static_cast<AGebaeudeDekorierer &>(addOn).*(&CInfoWickler::dekoriere))(schicht);
  }
};

class FeriantInfoDekoriererTest : public AZugangsSpielTest
{
protected:
  FeriantInfoDekoriererTest()
  {
    schreibeTyp("InfoInnen", 2, 2, "FeriantenInformation DoppelteKapazitaet");
    starte(70);
  }
  ~FeriantInfoDekoriererTest() override { CGebaeudeFeriantInfoDekorierer::loescheAlleGebaeudeImUmkreisListen(); }

  // Placed by its player as the placing command does: the new building is announced.
  IGebaeude & platziere(ASpieler & spieler, const std::string & typ, const CKoordinate & anker)
  {
    spieler.platziereGebaude(fabrik().getPrototyp(typ), anker);
    return fabrik().getProduktListe().back()->getKompositum();
  }
  // Takings of guests of that player over the whole game, as a loaded game has them.
  static void bucheEinnahmen(IGebaeude & haus, const ISpieler & spieler, int betrag)
  {
    std::istringstream text("[ ] [ ] [ ] [ ] [ ] [ " + spieler.getObjektID().getText() + " -> " +
                            std::to_string(betrag) + " ] ");
    text >> const_cast<CStatistikWertGebaeudeBesucher &>(*haus.getBesucherStatistik());
  }

  CGebaeudeTestSpieler mSpieler, mAnderer;
};
} // namespace

// A new office heads its own list and its owner's office list holds the whole building; buildings
// placed later inside the circle follow, whoever owns them; an older office does not enter a new
// office's list, while the new one enters the older one's.
TEST_F(FeriantInfoDekoriererTest, NeuesBueroUndSeineUmkreisliste)
{
  IGebaeude & alt = platziere(mSpieler, "FeriantenInformation", CKoordinate(20, 20));
  EXPECT_EQ(umkreisVon(alt), TInfoListe{&alt});
  ASSERT_EQ(mSpieler.getFeriantenInformationenListe().size(), 1u);
  EXPECT_EQ(mSpieler.getFeriantenInformationenListe().front(), &alt);

  IGebaeude & hotel = platziere(mAnderer, "Strandhotel", CKoordinate(26, 26));
  IGebaeude & neu = platziere(mAnderer, "FeriantenInformation", CKoordinate(30, 20));
  IGebaeude & beide = platziere(mSpieler, "Imbissbude", CKoordinate(25, 21));
  IGebaeude & fern = platziere(mSpieler, "Imbissbude", CKoordinate(80, 40));
  EXPECT_EQ(umkreisVon(alt), (TInfoListe{&alt, &hotel, &neu, &beide}));
  EXPECT_EQ(umkreisVon(neu), (TInfoListe{&neu, &beide}));
  EXPECT_EQ(anzahlIn(umkreisVon(alt), &fern), 0);

  // Recycling takes a building out of every list; an office that goes takes its list along and
  // leaves its owner's office list.
  fabrik().recycleGebaeudeKompositum(beide);
  EXPECT_EQ(umkreisVon(alt), (TInfoListe{&alt, &hotel, &neu}));
  EXPECT_EQ(umkreisVon(neu), TInfoListe{&neu});
  fabrik().recycleGebaeudeKompositum(neu);
  EXPECT_EQ(umkreisVon(alt), (TInfoListe{&alt, &hotel}));
  EXPECT_TRUE(mAnderer.getFeriantenInformationenListe().empty());
  std::ostringstream text;
  CGebaeudeFeriantInfoDekorierer::speicherAlleGebaeudeImUmkreisListen(text);
  EXPECT_EQ(text.str(), "[ " + alt.getGebaeudeID().getText() + " -> { " + alt.getGebaeudeID().getText() + "  " +
                          hotel.getGebaeudeID().getText() + "   }  ]");
}

// A building counts as inside when one of its fields lies within the radius (20 fields, squared
// distance up to 400) around the office's anchor.
TEST_F(FeriantInfoDekoriererTest, EinFeldImKreisGenuegt)
{
  IGebaeude & ti = platziere(mSpieler, "FeriantenInformation", CKoordinate(40, 40));
  // An eating stand of one field at distance exactly 20 along a row, one a step further.
  IGebaeude & amRand = platziere(mSpieler, "Imbissbude", CKoordinate(60, 40));
  IGebaeude & draussen = platziere(mSpieler, "Imbissbude", CKoordinate(62, 40));
  // A 3x3 hotel anchored outside, whose field (40,20) lies exactly on the circle.
  IGebaeude & grenzHotel = platziere(mSpieler, "Strandhotel", CKoordinate(38, 18));
  const TInfoListe liste = umkreisVon(ti);
  EXPECT_EQ(std::count(liste.begin(), liste.end(), &amRand), 1);
  EXPECT_EQ(std::count(liste.begin(), liste.end(), &draussen), 0);
  EXPECT_EQ(std::count(liste.begin(), liste.end(), &grenzHotel), 1);
}

// The income sum counts each listed building once and no office at all; a building that stood in
// the circle before the office adds nothing.
TEST_F(FeriantInfoDekoriererTest, EinnahmenImUmkreis)
{
  IGebaeude & vorher = platziere(mSpieler, "Imbissbude", CKoordinate(22, 22));
  IGebaeude & ti = platziere(mSpieler, "FeriantenInformation", CKoordinate(20, 20));
  IGebaeude & hotel = platziere(mSpieler, "Strandhotel", CKoordinate(26, 26));
  IGebaeude & zweite = platziere(mAnderer, "FeriantenInformation", CKoordinate(30, 20));
  bucheEinnahmen(vorher, mSpieler, 1000);
  bucheEinnahmen(hotel, mSpieler, 70);
  bucheEinnahmen(hotel, mAnderer, 5);
  bucheEinnahmen(zweite, mSpieler, 300);
  bucheEinnahmen(ti, mSpieler, 300);
  EXPECT_EQ(CGebaeudeFeriantInfoDekorierer::zaehleEinnahmenDurchUrlauberEinesSpielers(ti, &mSpieler), 70);
  EXPECT_EQ(CGebaeudeFeriantInfoDekorierer::zaehleEinnahmenDurchUrlauberEinesSpielers(zweite, &mSpieler), 0);

  // The same building twice in the list, as a second announcement makes it.
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp::ausloesenEreignisNeuesGebaeude(hotel);
  EXPECT_EQ(anzahlIn(umkreisVon(ti), &hotel), 2);
  EXPECT_EQ(CGebaeudeFeriantInfoDekorierer::zaehleEinnahmenDurchUrlauberEinesSpielers(ti, &mSpieler), 70);
  EXPECT_EQ(CGebaeudeFeriantInfoDekorierer::zaehleEinnahmenDurchUrlauberEinesSpielers(ti, &mAnderer), 5);
}

// The lists come back the same from their block; lists that exist stay; a key or a building that
// names nothing is left out with a log line; a block cut short fails the stream.
TEST_F(FeriantInfoDekoriererTest, UmkreislistenBlock)
{
  IGebaeude & ti = platziere(mSpieler, "FeriantenInformation", CKoordinate(20, 20));
  IGebaeude & hotel = platziere(mSpieler, "Strandhotel", CKoordinate(26, 26));
  std::ostringstream text;
  CGebaeudeFeriantInfoDekorierer::speicherAlleGebaeudeImUmkreisListen(text);

  CGebaeudeFeriantInfoDekorierer::loescheAlleGebaeudeImUmkreisListen();
  std::istringstream ein(text.str() + " weiter");
  CGebaeudeFeriantInfoDekorierer::ladeAlleGebaeudeImUmkreisListen(ein);
  EXPECT_EQ(umkreisVon(ti), (TInfoListe{&ti, &hotel}));
  std::string rest;
  ein >> rest;
  EXPECT_EQ(rest, "weiter");

  CLogMitschnitt log;
  const std::string id = ti.getGebaeudeID().getText(), hotelId = hotel.getGebaeudeID().getText();
  std::istringstream fremd("[ " + hotelId + " -> { " + id + "  } #4711 -> { " + id + "  } " + id + " -> { " + id +
                           "  }  ]");
  CGebaeudeFeriantInfoDekorierer::ladeAlleGebaeudeImUmkreisListen(fremd);
  EXPECT_FALSE(fremd.fail());
  EXPECT_EQ(umkreisVon(ti), (TInfoListe{&ti, &hotel}));
  EXPECT_TRUE(umkreisVon(hotel).empty());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "#4711"));

  CGebaeudeFeriantInfoDekorierer::loescheAlleGebaeudeImUmkreisListen();
  for (std::size_t laenge : {std::size_t{1}, text.str().size() / 2, text.str().size() - 2})
  {
    std::istringstream kurz(text.str().substr(0, laenge));
    CGebaeudeFeriantInfoDekorierer::ladeAlleGebaeudeImUmkreisListen(kurz);
    EXPECT_TRUE(kurz.fail()) << laenge;
  }
  std::ostringstream leer;
  CGebaeudeFeriantInfoDekorierer::loescheAlleGebaeudeImUmkreisListen();
  CGebaeudeFeriantInfoDekorierer::speicherAlleGebaeudeImUmkreisListen(leer);
  EXPECT_EQ(leer.str(), "[  ]");
}

// A loaded add-on that is not the outermost layer: the owner's office list ends up holding the
// whole building, and the add-on takes exactly that entry away when it goes. An owner "#0" or
// one no player has enters no list.
TEST_F(FeriantInfoDekoriererTest, GeladenesAddOnTraegtDasKompositumEin)
{
  const CGebaeudeTyp & typ = fabrik().getPrototyp("InfoInnen");
  CGebaeude kern(typ);
  kern.setKoordinaten(CKoordinate(20, 20));
  kern.setBesitzer(mSpieler);
  std::istringstream ein("FeriantenInformation " + mSpieler.getObjektID().getText() + "  ");
  std::unique_ptr<IGebaeudeDekorierer> info(AGebaeudeDekorierer::newGebaeudeDekorierer(ein));
  ASSERT_TRUE(info);
  std::unique_ptr<IGebaeudeDekorierer> aussen(AGebaeudeDekorierer::newGebaeudeDekorierer("DoppelteKapazitaet"));
  CInfoWickler::wickle(*info, kern);
  CInfoWickler::wickle(*aussen, *info);
  ASSERT_EQ(mSpieler.getFeriantenInformationenListe().size(), 1u);
  EXPECT_EQ(mSpieler.getFeriantenInformationenListe().front(), aussen.get());
  std::ostringstream text;
  info->speicherDekorierer(text);
  EXPECT_EQ(text.str(), mSpieler.getObjektID().getText() + "  ");

  // The factory takes the layers away from the outside in, after announcing it; here the add-on
  // goes while the outer layer still stands.
  info.reset();
  EXPECT_TRUE(mSpieler.getFeriantenInformationenListe().empty());

  CLogMitschnitt log;
  for (const std::string besitzer : {"#0 ", "#4711 "})
  {
    std::istringstream ohne("FeriantenInformation " + besitzer + " ");
    std::unique_ptr<IGebaeudeDekorierer> geladen(AGebaeudeDekorierer::newGebaeudeDekorierer(ohne));
    ASSERT_TRUE(geladen) << besitzer;
    EXPECT_FALSE(ohne.fail()) << besitzer;
  }
  EXPECT_TRUE(mSpieler.getFeriantenInformationenListe().empty());
  EXPECT_TRUE(mAnderer.getFeriantenInformationenListe().empty());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "ohne Besitzer"));
}

// A change of owner moves the office from the old owner's list to the new one's; the same owner
// again adds no second entry.
TEST_F(FeriantInfoDekoriererTest, BesitzerWechsel)
{
  IGebaeude & ti = platziere(mSpieler, "FeriantenInformation", CKoordinate(20, 20));
  ti.setBesitzer(mSpieler);
  EXPECT_EQ(mSpieler.getFeriantenInformationenListe().size(), 1u);
  ti.setBesitzer(mAnderer);
  EXPECT_TRUE(mSpieler.getFeriantenInformationenListe().empty());
  ASSERT_EQ(mAnderer.getFeriantenInformationenListe().size(), 1u);
  EXPECT_EQ(mAnderer.getFeriantenInformationenListe().front(), &ti);
  EXPECT_EQ(umkreisVon(ti), TInfoListe{&ti});
  fabrik().recycleGebaeudeKompositum(ti);
  EXPECT_TRUE(mAnderer.getFeriantenInformationenListe().empty());
}

// Two offices of one player, demolished one after the other, the newer first: neither leaves
// anything behind that names it, with a player of the game's own kinds or a bare one.
TEST_F(FeriantInfoDekoriererTest, ZweiBueroesEinesSpielersNacheinanderAbgerissen)
{
  auto lokal = std::make_unique<CLokalerSpieler>();
  for (ASpieler * spieler : {static_cast<ASpieler *>(lokal.get()), static_cast<ASpieler *>(&mSpieler)})
  {
    IGebaeude & erstes = platziere(*spieler, "FeriantenInformation", CKoordinate(20, 20));
    IGebaeude & zweites = platziere(*spieler, "FeriantenInformation", CKoordinate(30, 20));
    ASSERT_EQ(spieler->getFeriantenInformationenListe().size(), 2u);
    fabrik().recycleGebaeudeKompositum(zweites);
    EXPECT_EQ(spieler->getFeriantenInformationenListe().size(), 1u);
    EXPECT_EQ(umkreisVon(erstes), TInfoListe{&erstes});
    fabrik().recycleGebaeudeKompositum(erstes);
    EXPECT_TRUE(spieler->getFeriantenInformationenListe().empty());
    std::ostringstream text;
    CGebaeudeFeriantInfoDekorierer::speicherAlleGebaeudeImUmkreisListen(text);
    EXPECT_EQ(text.str(), "[  ]");
  }
}
