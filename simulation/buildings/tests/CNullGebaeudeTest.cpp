/*
 * Tests that pin down how the null building, its null type and ordinary buildings and types
 * answer, compare, and go to and from text. CPreisTyp plays a type read from a file, with known
 * prices and sizes. Buildings draw their numbers from one shared counter and are counted and
 * looked up through static functions, so the list test resets that counter before it expects fixed
 * numbers and again at its end. A lookup by identifier finds a building while it lives and nothing
 * afterwards.
 */
#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/buildings/CNullGebaeudeTyp.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <sstream>

namespace
{
// A type with a name and prices, as the type file would give it.
class CPreisTyp : public CGebaeudeTyp
{
public:
  CPreisTyp(const std::string & name, int eintrittsPreis)
  {
    setName(name);
    mEintrittsPreis = eintrittsPreis;
    mAusdehnungNO = 2;
    mAusdehnungSO = 3;
    // Derives the three levels that getEintrittsPreis(i) answers from the base price, such as 7,
    // 10 and 12 for a base of 10.
    setPreisNiveaus(mEintrittsPreis);
  }
};
} // namespace

TEST(CNullGebaeudeTest, EinzigesNullGebaeudeMitNullTyp)
{
  CNullGebaeude & null = CNullGebaeude::getExemplar();
  EXPECT_EQ(&null, &CNullGebaeude::getExemplar());
  EXPECT_TRUE(null.istNullGebaeude());
  EXPECT_EQ(null.getGebaeudeID().getText(), "#1");
  EXPECT_EQ(&null.getGebaeudeTyp(), &CNullGebaeudeTyp::getExemplar());
  EXPECT_TRUE(null.getGebaeudeTyp().istNullGebaeudeTyp());
  EXPECT_EQ(null.getName(), "kein Gebaeude");
  EXPECT_EQ(null.getAusdehnungNO(), 0);
  EXPECT_EQ(null.getAusdehnungSO(), 0);
  EXPECT_EQ(null.getKapazitaet(), 0);
  EXPECT_TRUE(null.getGebaeudeTyp().getUntergrundWirdBenoetigt());
  EXPECT_EQ(&null.getKompositum(), &null);
  EXPECT_EQ(null.getProduktTypID(), "Gebaeude");
  std::ostringstream aus;
  null.speicher(aus);
  EXPECT_EQ(aus.str(), "keinGebaeude");

  std::ostringstream typ;
  typ << CNullGebaeudeTyp::getExemplar();
  EXPECT_EQ(typ.str(), "NullGebaeudeTyp");
  // Extraction into the null type takes its one word and nothing more, so the next word is still
  // there for whoever reads on.
  std::istringstream ein("NullGebaeudeTyp weiter");
  ASSERT_TRUE(ein >> CNullGebaeudeTyp::getExemplar());
  std::string rest;
  ein >> rest;
  EXPECT_EQ(rest, "weiter");
}

TEST(CNullGebaeudeTest, GebaeudeDesNullTypsIstEchtesGebaeude)
{
  // Being the null building depends on the object, not on its type: this one has the null type,
  // yet counts as real and differs from the one null building.
  CGebaeude platzhalter(CNullGebaeudeTyp::getExemplar());
  EXPECT_FALSE(platzhalter.istNullGebaeude());
  EXPECT_TRUE(platzhalter.getGebaeudeTyp().istNullGebaeudeTyp());
  const IGebaeude & null = CNullGebaeude::getExemplar();
  EXPECT_FALSE(static_cast<const IGebaeude &>(platzhalter) == null);
}

TEST(CGebaeudeTest, ListeKennungenUndVerweise)
{
  // Called for its side effect: the null building exists before the reset, so its construction
  // cannot fall between the reset and the numbers expected below.
  CNullGebaeude::getExemplar();
  CGebaeudeID::reset();
  // The count is shared, so the checks compare with its value here instead of a fixed number.
  const int vorher = CGebaeude::getAnzahlGebaeude();
  CPreisTyp typ("Hotel", 10);
  auto haus = std::make_unique<CGebaeude>(typ);
  EXPECT_EQ(haus->getGebaeudeID().getText(), "#2");
  EXPECT_EQ(CGebaeude::getAnzahlGebaeude(), vorher + 1);
  EXPECT_EQ(CGebaeude::getKompositum(haus->getGebaeudeID()), haus.get());
  EXPECT_EQ(haus->getAusdehnungNO(), 2);
  EXPECT_EQ(haus->getAusdehnungSO(), 3);
  EXPECT_FALSE(haus->istPlatziert());
  // The origin {0, 0} counts as not placed, even when it was set explicitly.
  haus->setKoordinaten({0, 0});
  EXPECT_FALSE(haus->istPlatziert());
  haus->setKoordinaten({4, 6});
  EXPECT_TRUE(haus->istPlatziert());
  EXPECT_EQ(haus->getKoordinate(), CKoordinate(4, 6));
  EXPECT_FALSE(haus->hatZugang("KfzZugang"));
  EXPECT_EQ(haus->getBesitzer(), nullptr);
  EXPECT_TRUE(haus->istGebaeudeTyp(typ));

  // References: "#0" is none, a known identifier the building, an unknown one none with an error.
  const IGebaeude * gelesen = haus.get();
  std::istringstream ein(" #0  #2  #777 ");
  ASSERT_TRUE(ein >> gelesen);
  EXPECT_EQ(gelesen, nullptr);
  ASSERT_TRUE(ein >> gelesen);
  EXPECT_EQ(gelesen, haus.get());
  {
    // Opened after the two good reads, so the count is 1 after the unknown reference and 2 once
    // the refusing read has failed too.
    CLogMitschnitt log;
    ASSERT_TRUE(ein >> gelesen);
    EXPECT_EQ(gelesen, nullptr);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
    // A command refuses what a save game keeps empty.
    std::istringstream befehl(" #2 #777 ");
    ASSERT_TRUE(leseGebaeudeVerweis(befehl, gelesen, EVerweisOhneZiel::Ablehnen));
    EXPECT_EQ(gelesen, haus.get());
    EXPECT_FALSE(leseGebaeudeVerweis(befehl, gelesen, EVerweisOhneZiel::Ablehnen));
    EXPECT_EQ(gelesen, nullptr);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  }
  // Reading a number raises the counter past it.
  EXPECT_EQ(CGebaeude(typ).getGebaeudeID().getText(), "#778");

  std::ostringstream aus;
  aus << static_cast<const IGebaeude *>(nullptr) << static_cast<const IGebaeude *>(haus.get());
  EXPECT_EQ(aus.str(), " #0 #2 ");

  // A copy, because the building and its own identifier are gone when the lookup below asks for
  // it.
  const CID id = haus->getGebaeudeID();
  haus.reset();
  EXPECT_EQ(CGebaeude::getAnzahlGebaeude(), vorher);
  EXPECT_EQ(CGebaeude::getKompositum(id), nullptr);
  CGebaeudeID::reset();
}

TEST(CGebaeudeTest, GleichheitNachKennung)
{
  CPreisTyp hotel("Hotel", 0), bar("Bar", 0);
  CGebaeude a(hotel), b(bar);
  // Buildings compare through their interface, as every caller holds them.
  const IGebaeude & ia = a;
  const IGebaeude & ib = b;
  EXPECT_TRUE(ia == ia);
  EXPECT_FALSE(ia == ib);
}

TEST(CGebaeudeTypTest, PreisstufenUndNamen)
{
  // Base price, then the low, middle and high level. The middle one is the base itself, and
  // negative prices mirror positive ones: -10 gives -7 and -12. With a base of 3 the high level is
  // still 3.
  const std::pair<int, std::array<int, 3>> preise[] = {
    {10, {7, 10, 12}}, {3, {2, 3, 3}}, {0, {0, 0, 0}}, {-10, {-7, -10, -12}}};
  for (const auto & [basis, stufen] : preise)
  {
    CPreisTyp typ("Hotel", basis);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(typ.getEintrittsPreis(i), stufen[static_cast<std::size_t>(i)]) << basis << " " << i;
  }
  // The name's beginning decides, in upper or lower case, and it must be complete: "Baustell" is
  // one letter short. Equality of types, in contrast, does tell "Hotel" from "hotel".
  EXPECT_TRUE(CPreisTyp("Baustelle_2x2", 0).istBaustelle());
  EXPECT_TRUE(CPreisTyp("BAUSTELLE_3x3", 0).istBaustelle());
  EXPECT_FALSE(CPreisTyp("Baustell", 0).istBaustelle());
  EXPECT_TRUE(CPreisTyp("abriss_1x1", 0).istAbrissstelle());
  EXPECT_FALSE(CPreisTyp("Hotel", 0) == CPreisTyp("hotel", 0));

  CPreisTyp original("Hotel", 10);
  // A copy takes over name and price levels but gets its own identifier, and still equals the
  // original.
  CGebaeudeTyp kopie(original);
  EXPECT_TRUE(kopie == original);
  EXPECT_NE(kopie.getGebaeudeTypID().getText(), original.getGebaeudeTypID().getText());
  EXPECT_EQ(kopie.getEintrittsPreis(2), 12);
  EXPECT_EQ(CGebaeudeTyp().getName(), "generischerGebaeudeTyp");
  EXPECT_EQ(CGebaeudeTyp().getPrototypTypID(), "GebaeudeTyp");
}
