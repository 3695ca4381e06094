/*
 * Checks rail types, the rails made from them and the factory that loads, picks and recycles both.
 * A list in text form goes through the fixture into the factory's prototypes; rails are then
 * produced on a field of the map or read back from a saved record. Rail identities come from a
 * shared counter that the fixture resets, which makes numbers such as "#1" predictable. Tests of
 * the random choice reset the simulation's generator to a fixed seed and replay the same named
 * stream beside the factory.
 */
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/factories/tests/AnimationsTestHilfen.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenID.h"
#include "simulation/mobiles/CSchienenTyp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using animationstest::cp1252;
using animationstest::schienenTypText;

namespace
{
// Records what the rail factory announces, and whether the rail had its field by then.
class CSchienenZeuge : public CEreignisVerbindung1<CSchiene *>
{
public:
  void aufrufen(CSchiene * schiene) override { mitFeld.push_back(schiene->getMapIterator() != nullptr); }
  std::vector<bool> mitFeld;
};

class SchienenTest : public ::testing::Test
{
protected:
  // The identity counter is static and would carry on from the previous test; after the reset the
  // first rail made is "#1".
  SchienenTest() { CSchienenID::reset(); }

  CSchienenFabrik & lade(const std::string & liste)
  {
    // The lists spell the degree sign as the UTF-8 bytes C2 B0, so the text is converted before
    // the reader sees it.
    std::istringstream ein(cp1252(liste));
    EXPECT_TRUE(mFabrik.ladePrototypen(ein, "Test"));
    return mFabrik;
  }

  // The map stands before the factory so that it is destroyed after it: rails hold iterators into
  // this map.
  CMap mMap{CIntvector2D(6, 6)};
  CSchienenFabrik mFabrik;
};
} // namespace

TEST_F(SchienenTest, SchienenTypSatzEndpunkteUndRueckweg)
{
  lade("{ Leer laufen { } Weg laufen { (1,2)@90\xC2\xB0 (3.5,4)@180\xC2\xB0 (6,8)@270\xC2\xB0 } }");
  const CSchienenTyp & leer = *mFabrik.getPrototyp("Leer");
  EXPECT_EQ(leer.getLaenge(), 0);
  const CSchienenTyp & weg = *mFabrik.getPrototyp("Weg");
  ASSERT_EQ(weg.getLaenge(), 3);
  EXPECT_EQ(weg.getBewegungsTyp(), "laufen");
  // Positions run from 0 to length minus 1, so with three points the end point is position 2.
  EXPECT_EQ(weg.PositionAufFeldNachLaenge(0), weg.getAnfangsPunkt());
  EXPECT_EQ(weg.PositionAufFeldNachLaenge(2), weg.getEndPunkt());
  EXPECT_EQ(weg.getEndPunkt(), CFloatVektor2D(6.0f, 8.0f));
  EXPECT_EQ(weg.getAusrichtungAufFeldNachLaenge(1).getWinkel(), 180);

  // The written record reads back as the same rail type.
  std::ostringstream aus;
  // Writing and reading back compares name, movement type and positions, so a change to the writer
  // needs the matching change in the reader.
  aus << weg;
  std::istringstream ein(aus.str());
  CSchienenTyp kopie;
  ASSERT_TRUE(ein >> kopie) << aus.str();
  EXPECT_EQ(kopie.getName(), "Weg");
  EXPECT_EQ(kopie.getBewegungsTyp(), "laufen");
  EXPECT_EQ(kopie.getPositionenListe(), weg.getPositionenListe());

  // The registry keeps the first rail type of a name; references resolve through it.
  EXPECT_EQ(CSchienenTyp::getSchienenTyp("Weg"), &weg);
  EXPECT_EQ(CSchienenTyp::getSchienenTyp("Gibtsnicht"), nullptr);
}

TEST_F(SchienenTest, LeserHaltenAmEndeDerEingabe)
{
  CLogMitschnitt log;
  // The inputs end inside the list of points, end before the list's closing brace, hold an angle
  // that is no number, or are empty. The second fails although its one rail type is complete.
  for (const std::string & text : {std::string("{ Weg laufen { (1,2)@90\xC2\xB0 "), std::string("{ Weg laufen { (1,2)@90\xC2\xB0 } "),
                                   std::string("{ Weg laufen { (1,2)@x } }"), std::string("")})
  {
    std::istringstream ein(cp1252(text));
    EXPECT_FALSE(mFabrik.ladePrototypen(ein, "Test")) << text;
  }
  // One error for each of the four inputs is the minimum; a single input may log more.
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 4u);
}

TEST_F(SchienenTest, SchieneSchreibenUndLesenHebtDenZaehler)
{
  lade("{ " + schienenTypText("Weg_A", "laufen", 4) + " }");
  CSchiene & schiene = mFabrik.produziere(*mFabrik.getPrototyp("Weg_A"), CMapIterator(&mMap, CKoordinate(3, 1)));
  std::ostringstream aus;
  aus << schiene;
  const std::string text = aus.str();
  // rfind with start position 0 can match only at the beginning, so this tests that the record
  // starts with the identity.
  EXPECT_EQ(text.rfind("Schiene( #1 ", 0), 0u) << text;

  // A save read back after a fresh start: the identity read raises the counter past it.
  mFabrik.reset();
  CSchienenID::reset();
  std::istringstream ein("Schiene( #7 (3,1)  Weg_A  ) ");
  CSchiene gelesen(ein);
  EXPECT_EQ(gelesen.getSchienenID().getText(), "#7");
  EXPECT_EQ(CSchiene::getSchiene(CSchienenID(std::uint32_t{7})), &gelesen);
  ASSERT_TRUE(gelesen.hatSchienenTyp());
  EXPECT_EQ(gelesen.getName(), "Weg_A");
  EXPECT_EQ(gelesen.getMapIterator()->getKoordinate(), CKoordinate(3, 1));
  CSchiene & neu = mFabrik.produziere(*mFabrik.getPrototyp("Weg_A"), CMapIterator(&mMap, CKoordinate(0, 0)));
  // Without the raise the counter would hand out "#1" here, and later rails would run into the
  // "#7" that was read.
  EXPECT_EQ(neu.getSchienenID().getText(), "#8");

  // "#0" names no rail; a copy has its own identity and is not listed.
  std::istringstream keine("#0 ");
  // The pointer starts at a real rail, so the null below must come from reading "#0".
  const CSchiene * verweis = &neu;
  keine >> verweis;
  EXPECT_EQ(verweis, nullptr);
  const CSchiene kopie(neu);
  EXPECT_NE(kopie.getSchienenID().getText(), neu.getSchienenID().getText());
  EXPECT_EQ(CSchiene::getSchiene(kopie.getSchienenID()), nullptr);
}

TEST_F(SchienenTest, PrototypDerAnfaengtMitPrueftPraefixUndPunktGenau)
{
  // The next float above 5, the smallest difference that an exact comparison must still reject.
  const float knapp = std::nextafter(5.0f, 6.0f);
  std::ostringstream liste;
  liste << "{ " << schienenTypText("FWarten_A", "laufen", 3, 5.0f, 5.0f) << ' '
        << schienenTypText("FWarten_B", "laufen", 3, 5.0f, 5.0f) << ' ' << schienenTypText("fwarten_C", "laufen", 3, 5.0f, 5.0f)
        << ' ' << schienenTypText("FWarten_D", "laufen", 3, 9.0f, 5.0f) << ' '
        << schienenTypText("FWartenLang", "laufen", 3, 5.0f, 5.0f) << " }";
  lade(liste.str());
  // The random stream carries this name inside the factory too; the replay below works only while
  // both are the same.
  const std::string strom = "CSchienenFabrik::getPrototypDerAnfaengtMit";

  // No candidate: none, and the stream does not move.
  setzeZurueckZufallSimu(42);
  EXPECT_EQ(mFabrik.getPrototypDerAnfaengtMit("FWarten", CFloatVektor2D(knapp, 5.0f)), nullptr);
  EXPECT_EQ(mFabrik.getPrototypDerAnfaengtMit("KFZWarten", CFloatVektor2D(5.0f, 5.0f)), nullptr);
  // The first value after two failed searches must equal the first value after a fresh seed. A
  // draw made without candidates would shift it.
  const int ersterWert = getNaechsterZufallSimu(strom);
  setzeZurueckZufallSimu(42);
  EXPECT_EQ(getNaechsterZufallSimu(strom), ersterWert);

  // Candidates FWarten_A, FWarten_B, FWartenLang in list order (case counts, the point is exact).
  const char * kandidaten[] = {"FWarten_A", "FWarten_B", "FWartenLang"};
  // For draw i the stream is replayed from the seed, first directly and then through the factory,
  // with i + 1 draws each. The last value modulo 3 is the index: a value of 7 gives 7 % 3 = 1,
  // FWarten_B.
  for (int i = 0; i < 4; ++i)
  {
    setzeZurueckZufallSimu(42);
    int wert = 0;
    for (int j = 0; j <= i; ++j)
      wert = getNaechsterZufallSimu(strom);
    setzeZurueckZufallSimu(42);
    const CSchienenTyp * gewaehlt = nullptr;
    for (int j = 0; j <= i; ++j)
      gewaehlt = mFabrik.getPrototypDerAnfaengtMit("FWarten", CFloatVektor2D(5.0f, 5.0f));
    ASSERT_NE(gewaehlt, nullptr);
    EXPECT_EQ(gewaehlt->getName(), kandidaten[wert % 3]) << "Zug " << i;
  }
  // The empty prefix takes every rail type starting at the point.
  setzeZurueckZufallSimu(42);
  // FWarten_D is the one type in the list that starts at (9,5).
  EXPECT_NE(mFabrik.getPrototypDerAnfaengtMit("", CFloatVektor2D(9.0f, 5.0f)), nullptr);
}

TEST_F(SchienenTest, FabrikMeldetSchienenUndResetBehaeltDieTypen)
{
  CLogMitschnitt log;
  lade("{ " + schienenTypText("Weg_A", "laufen", 4) + " }");
  CSchienenZeuge erstellt, recycelt;
  mFabrik.mEreignisProduktWurdeErstellt.anmelden(&erstellt);
  mFabrik.mEreignisProduktWirdRecycled.anmelden(&recycelt);
  CSchiene * a = mFabrik.produziere("Weg_A", CMapIterator(&mMap, CKoordinate(1, 1)));
  CSchiene * b = mFabrik.produziere("Weg_A", CMapIterator(&mMap, CKoordinate(2, 2)));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // An unknown name gives null and an error, and no event: the list below still has two entries.
  EXPECT_EQ(mFabrik.produziere("Gibtsnicht", CMapIterator(&mMap, CKoordinate(2, 2))), nullptr);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Gibtsnicht"));
  // Listeners see a new rail before it has its field.
  EXPECT_EQ(erstellt.mitFeld, (std::vector<bool>{false, false}));
  // Copied before the reset, because the rail it belongs to is gone afterwards.
  const CSchienenID idA = a->getSchienenID();

  mFabrik.reset();
  EXPECT_EQ(recycelt.mitFeld.size(), 2u);
  EXPECT_EQ(mFabrik.getAnzahlProdukte(), 0u);
  EXPECT_EQ(CSchiene::getSchiene(idA), nullptr);
  // The type survived the reset and is still found by prefix at its starting point (0,0).
  EXPECT_NE(mFabrik.getPrototypDerAnfaengtMit("Weg", CFloatVektor2D(0.0f, 0.0f)), nullptr);
  // The factory outlives these local witnesses, so they must leave its events before the test
  // ends.
  mFabrik.mEreignisProduktWurdeErstellt.abmelden(&erstellt);
  mFabrik.mEreignisProduktWirdRecycled.abmelden(&recycelt);
}

// A rail's points are held to the fields around its own: a coordinate far beyond is refused with the
// file, its line and the rule, and reading stops there.
TEST_F(SchienenTest, PunktWeitAusserhalbDesFeldesWirdMitZeileAbgelehnt)
{
  // The first value prints as 1e+11 because the message shows six significant digits. In the
  // second case x is within the limits, so the message names y. For nan no rule text is expected,
  // just the general message that the entry broke off.
  for (const auto & [punkt, regel] : std::vector<std::pair<std::string, std::string>>{
         {"(99999999999,66)", "Schienentyp Weit: x 1e+11 liegt nicht zwischen -1000 und 1000"},
         {"(37.5,-5000)", "Schienentyp Weit: y -5000 liegt nicht zwischen -1000 und 1000"},
         {"(nan,2)", ""}})
  {
    SCOPED_TRACE(punkt);
    std::istringstream ein(cp1252("{ Weg laufen { (1,2)@90\xC2\xB0 }\n Weit laufen { (1,2)@0\xC2\xB0 " + punkt +
                                  "@0\xC2\xB0 } }"));
    CLogMitschnitt log;
    EXPECT_FALSE(mFabrik.ladePrototypen(ein, "schienentypen.dat"));
    // A rail type that breaks off is not kept, not even with the valid point read before.
    EXPECT_EQ(mFabrik.getPrototyp("Weit"), nullptr);
    if (!regel.empty())
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datei schienentypen.dat: Block Schienentypen, Zeile 2: " + regel));
    }
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Eintrag \"Weit\" bricht ab"));
  }
}
