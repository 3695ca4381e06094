/*
 * Tests conflicts between information offices of different players whose catchment areas overlap.
 * Placing an office and then calling erstelleEventuellKonflikt adds one conflict per foreign
 * office in reach; beendeEventuellKonflikt removes the conflicts of an office. List and listeners
 * are static in CKonflikt, so the fixture registers its two recorders, and empties the list and
 * unregisters them after each test. Distances are compared as squares: offices conflict up to 40 *
 * 40 = 1600. The remaining tests cover the preview, the text form with damaged input, and who owns
 * a conflict.
 */
#include "simulation/map/CKonflikt.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
// Records the announced conflicts in order. The pointers of ended conflicts may be compared later
// but not dereferenced, since the list owned those objects.
class CKonfliktZaehler : public CKonflikt::TVerbindung
{
public:
  void aufrufen(CKonflikt * konflikt) override { mKonflikte.push_back(konflikt); }
  std::vector<CKonflikt *> mKonflikte;
};

class CKonfliktTest : public ABauFlaechenTest
{
protected:
  CKonfliktTest()
  {
    mSimulation.mpMap = &mMap;
    CKonflikt::anmeldenAnEreignisNeuerKonflikt(&mNeu);
    CKonflikt::anmeldenAnEreignisKonfliktBeendet(&mBeendet);
  }
  ~CKonfliktTest() override
  {
    // The list outlives the fixture, so conflicts left in it would be counted by the next test and
    // would point to offices of this one.
    CKonflikt::loescheAlleKonflikte();
    // Must happen before the recorders are destroyed, because the static registration keeps their
    // addresses.
    CKonflikt::abmeldenVonEreignisNeuerKonflikt(&mNeu);
    CKonflikt::abmeldenVonEreignisKonfliktBeendet(&mBeendet);
  }

  // The office stands, then the command asks for conflicts.
  IGebaeude & platziere(CTestSpieler & spieler, const CKoordinate & feld)
  {
    IGebaeude & ti = spieler.stelleInformationAuf(feld);
    CKonflikt::erstelleEventuellKonflikt(ti);
    return ti;
  }

  static std::size_t anzahl() { return CKonflikt::getListe().size(); }

  // Declared before the simulation and the players, so the map is destroyed after them.
  CMap mMap{CIntvector2D(50, 50)};
  CTestSimulation mSimulation;
  CKonfliktZaehler mNeu;
  CKonfliktZaehler mBeendet;
  CTestSpieler mA, mB, mC;
};
} // namespace

// The catchment radius is 20: offices conflict up to 40 apart, the border included.
TEST_F(CKonfliktTest, EntstehtGenauBisZumDoppeltenRadius)
{
  IGebaeude & verteidiger = platziere(mA, CKoordinate(4, 20));
  // 40 columns and 2 rows apart: 1600 + 4 = 1604, just beyond the limit.
  platziere(mB, CKoordinate(44, 22));
  EXPECT_EQ(anzahl(), 0u) << "squared distance 1604";
  // The office handed to erstelleEventuellKonflikt becomes the attacker, the one already standing
  // the defender.
  IGebaeude & angreifer = platziere(mB, CKoordinate(44, 20));
  ASSERT_EQ(anzahl(), 1u);
  const CKonflikt & konflikt = *CKonflikt::getListe().front();
  EXPECT_EQ(konflikt.getAngreiferTI(), &angreifer);
  EXPECT_EQ(konflikt.getVerteidigerTI(), &verteidiger);
  // Exactly the middle lies in both areas.
  EXPECT_EQ(konflikt.getKonfliktFelder(), CKonflikt::TKonfliktFelder{CKoordinate(24, 20)});
  EXPECT_EQ(mNeu.mKonflikte, std::vector<CKonflikt *>{CKonflikt::getListe().front().get()});
  EXPECT_TRUE(CKonflikt::istSpielerAnKonfliktBeteiligt(&mA));
  EXPECT_FALSE(CKonflikt::istSpielerAnKonfliktBeteiligt(&mC));
  EXPECT_FALSE(konflikt.istLokalerSpielerBeteiligt());
  mA.mbLokal = true;
  // The conflict existed before mbLokal was set, so participation is worked out when asked and not
  // stored at the start.
  EXPECT_TRUE(konflikt.istLokalerSpielerBeteiligt());
}

TEST_F(CKonfliktTest, EinKonfliktJeFremderInformation)
{
  platziere(mA, CKoordinate(10, 10));
  platziere(mA, CKoordinate(10, 30));
  platziere(mB, CKoordinate(48, 48));
  EXPECT_EQ(anzahl(), 0u) << "two of one player, one far away";
  // From (20,20) both offices of A are at squared distance 100 + 100 = 200, and the one of B at 28
  // * 28 * 2 = 1568, still within 1600.
  IGebaeude & neu = platziere(mC, CKoordinate(20, 20));
  ASSERT_EQ(anzahl(), 3u) << "with both of A and the one of B";
  for (const auto & k : CKonflikt::getListe())
    EXPECT_EQ(k->getAngreiferTI(), &neu);

  // A field in both conflicts with A counts twice for the new office.
  const CKoordinate feld(14, 20);
  int gemeinsam = 0;
  int summe = 0;
  for (const auto & k : CKonflikt::getListe())
  {
    gemeinsam += k->istKonfliktFeld(feld) ? 1 : 0;
    summe += static_cast<int>(k->getKonfliktFelder().size());
  }
  EXPECT_EQ(gemeinsam, 2);
  // The count is the sum over the conflicts of the office, not the number of different fields.
  EXPECT_EQ(CKonflikt::getAnzahlKonfliktFelderAllerKonflikte(neu), summe);
}

// The preview of an office not yet placed is what placing it starts: the same fields, counted as
// its surcharge will count them; one's own offices and offices out of reach add nothing.
TEST_F(CKonfliktTest, VorschauZeigtWasDasPlatzierenBeginnt)
{
  platziere(mA, CKoordinate(10, 10));
  platziere(mA, CKoordinate(10, 30));
  platziere(mB, CKoordinate(48, 48));
  struct SFall
  {
    CTestSpieler * spieler;
    CKoordinate feld;
    bool konflikt;
  };
  // In order: each placed office stays and counts for the cases after it.
  for (const SFall & fall : {SFall{&mA, CKoordinate(12, 20), false}, SFall{&mC, CKoordinate(49, 1), false},
                             SFall{&mC, CKoordinate(20, 20), true}, SFall{&mB, CKoordinate(30, 10), true},
                             SFall{&mA, CKoordinate(24, 24), true}})
  {
    // Has to be taken before placing, because the office would otherwise already be part of what
    // the preview looks at.
    const CKonflikt::SVorschau vorschau = CKonflikt::getVorschau(*fall.spieler, fall.feld);
    // New conflicts are appended, so those from this index on belong to the office placed next.
    const std::size_t vorher = anzahl();
    IGebaeude & neu = platziere(*fall.spieler, fall.feld);
    // A set, so a field lying in several conflicts appears once here, whereas vorschau.anzahl
    // counts it once per conflict.
    CKonflikt::TKonfliktFelder felder;
    for (auto k = std::next(CKonflikt::getListe().begin(), static_cast<long>(vorher)); k != CKonflikt::getListe().end(); ++k)
    {
      const CKonflikt::TKonfliktFelder eigene = (*k)->getKonfliktFelder();
      felder.insert(eigene.begin(), eigene.end());
    }
    EXPECT_EQ(vorschau.anzahl, CKonflikt::getAnzahlKonfliktFelderAllerKonflikte(neu)) << fall.feld.getSpalte();
    EXPECT_EQ(vorschau.felder, felder) << fall.feld.getSpalte();
    EXPECT_EQ(vorschau.anzahl > 0, fall.konflikt) << fall.feld.getSpalte();
  }
}

TEST_F(CKonfliktTest, AndereGebaeudeUndBesitzloseInformationen)
{
  platziere(mA, CKoordinate(10, 10));
  CTestTyp typ("Hotel", 1, 1);
  CGebaeude hotel(typ);
  hotel.setKoordinaten(CKoordinate(12, 10));
  // The hotel has an owner and stands two columns from the office of A, so the kind of building is
  // the one thing that rules a conflict out.
  hotel.setBesitzer(mB);
  CKonflikt::erstelleEventuellKonflikt(hotel);
  EXPECT_EQ(anzahl(), 0u);
  // An office without owner has no catchment area.
  CTestInfoTyp info;
  CGebaeude herrenlos(info);
  herrenlos.setKoordinaten(CKoordinate(12, 10));
  CKonflikt::erstelleEventuellKonflikt(herrenlos);
  EXPECT_EQ(anzahl(), 0u);

  platziere(mB, CKoordinate(14, 10));
  ASSERT_EQ(anzahl(), 1u);
  // Ending is filtered the same way: removing a building that is no office leaves the conflict in
  // place.
  CKonflikt::beendeEventuellKonflikt(hotel);
  EXPECT_EQ(anzahl(), 1u);
}

TEST_F(CKonfliktTest, EndetMitEinerIhrerInformationen)
{
  IGebaeude & verteidiger = platziere(mA, CKoordinate(10, 10));
  platziere(mB, CKoordinate(30, 10));
  // (9,45) reaches A with 1 + 1225 = 1226 but not B with 441 + 1225 = 1666, so both conflicts
  // involve the office of A and end with it.
  platziere(mC, CKoordinate(9, 45));
  ASSERT_EQ(anzahl(), 2u);
  ASSERT_TRUE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(CKoordinate(20, 10)));
  CKonflikt::beendeEventuellKonflikt(verteidiger);
  EXPECT_EQ(anzahl(), 0u);
  EXPECT_EQ(mBeendet.mKonflikte.size(), 2u);
  EXPECT_FALSE(CKonflikt::istKonfliktFeldEinesBeliebigenKonflikts(CKoordinate(20, 10)));
  EXPECT_FALSE(CKonflikt::istSpielerAnKonfliktBeteiligt(&mA));
}

TEST_F(CKonfliktTest, Textform)
{
  std::ostringstream leer;
  CKonflikt::speicherAlleKonflikte(leer);
  EXPECT_EQ(leer.str(), "Konflikte {\n\n}\n");
  // The word behind the block must still be there afterwards: reading stops at the closing brace
  // and leaves the rest of the stream to the next reader.
  std::istringstream leerEin(leer.str() + "weiter");
  CKonflikt::ladeAlleKonflikte(leerEin);
  EXPECT_EQ(anzahl(), 0u);
  std::string rest;
  leerEin >> rest;
  EXPECT_EQ(rest, "weiter");

  IGebaeude & a = platziere(mA, CKoordinate(4, 20));
  IGebaeude & b = platziere(mB, CKoordinate(44, 20));
  ASSERT_EQ(anzahl(), 1u);
  std::ostringstream aus;
  CKonflikt::speicherAlleKonflikte(aus);
  // A record holds its fields in braces, then the attacker, then the defender.
  EXPECT_EQ(aus.str(), "Konflikte {\n{ (24,20)  } " + b.getGebaeudeID().getText() + "  " + a.getGebaeudeID().getText() +
                         "   \n}\n");

  CKonflikt::loescheAlleKonflikte();
  // Placing has already announced one conflict; without this the count at the end could not show
  // that loading announces too.
  mNeu.mKonflikte.clear();
  std::istringstream ein(aus.str());
  CKonflikt::ladeAlleKonflikte(ein);
  ASSERT_EQ(anzahl(), 1u);
  const CKonflikt & gelesen = *CKonflikt::getListe().front();
  EXPECT_EQ(gelesen.getAngreiferTI(), &b);
  EXPECT_EQ(gelesen.getVerteidigerTI(), &a);
  EXPECT_EQ(gelesen.getKonfliktFelder(), CKonflikt::TKonfliktFelder{CKoordinate(24, 20)});
  EXPECT_EQ(mNeu.mKonflikte.size(), 1u);
}

// A block cut short ends with the text; a record naming an office that does not exist is dropped.
TEST_F(CKonfliktTest, KaputterBlock)
{
  IGebaeude & a = platziere(mA, CKoordinate(4, 20));
  const std::string ida = a.getGebaeudeID().getText();
  struct SFall
  {
    std::string text;
    std::size_t konflikte;
  };
  // In order: a complete record without the closing brace of the block, which is kept; a text
  // ending among the fields; a text ending after the opening; an unknown office; and an unknown
  // office followed by a good record, which is still read.
  for (const SFall & fall : {SFall{"Konflikte {\n{ (24,20)  } " + ida + " " + ida + " ", 1},
                             SFall{"Konflikte {\n{ (24,20) (26,20)", 0}, SFall{"Konflikte {", 0},
                             SFall{"Konflikte {\n{ (24,20)  } #99999 " + ida + " \n}\n", 0},
                             SFall{"Konflikte {\n{ (24,20)  } #99999 " + ida + " { } " + ida + " " + ida + " }", 1}})
  {
    CLogMitschnitt log;
    std::istringstream ein(fall.text);
    CKonflikt::ladeAlleKonflikte(ein);
    EXPECT_EQ(anzahl(), fall.konflikte) << fall.text;
    // Dropping the whole record keeps the rule that a listed conflict has both offices.
    for (const auto & k : CKonflikt::getListe())
      EXPECT_TRUE(k->getAngreiferTI() != nullptr && k->getVerteidigerTI() != nullptr);
    EXPECT_GT(log.anzahl(CLog::EStufe::Fehler), 0u) << fall.text;
    // The list is shared by all cases, so the next one has to start empty.
    CKonflikt::loescheAlleKonflikte();
  }
}

namespace
{
// Notes what a listener of the end sees: the list without the conflict, the conflict still whole.
class CEndeBeobachter : public CKonflikt::TVerbindung
{
public:
  void aufrufen(CKonflikt * konflikt) override
  {
    for (const auto & k : CKonflikt::getListe())
      mNochInDerListe = mNochInDerListe || k.get() == konflikt;
    // Asks the conflict during the call, since the pointer need not be valid after it.
    mFelder.push_back(konflikt->getKonfliktFelder().size());
  }
  bool mNochInDerListe = false;
  std::vector<std::size_t> mFelder;
};
} // namespace

TEST_F(CKonfliktTest, NurDieListeBesitztKonflikte)
{
  platziere(mA, CKoordinate(10, 10));
  platziere(mB, CKoordinate(30, 10));
  // C reaches B with 100 + 1225 = 1325 but not A with 900 + 1225 = 2125, so the conflicts are A
  // with B and B with C.
  platziere(mC, CKoordinate(40, 45));
  ASSERT_EQ(anzahl(), 2u);
  const CKonflikt * erster = CKonflikt::getListe().front().get();
  {
    // A copy is a value of its own: no list, no announcement.
    const CKonflikt kopie(*erster);
    EXPECT_EQ(kopie.getKonfliktFelder(), erster->getKonfliktFelder());
  }
  EXPECT_EQ(anzahl(), 2u);
  EXPECT_EQ(mNeu.mKonflikte.size(), 2u);
  EXPECT_TRUE(mBeendet.mKonflikte.empty());

  CEndeBeobachter beobachter;
  CKonflikt::anmeldenAnEreignisKonfliktBeendet(&beobachter);
  // Noted beforehand, because deinitialisiere destroys the conflict that erster points to.
  const std::size_t felder = erster->getKonfliktFelder().size();
  ASSERT_GT(felder, 0u);
  const std::vector<CKonflikt *> inReihenfolge{CKonflikt::getListe().front().get(),
                                               CKonflikt::getListe().back().get()};
  CKonflikt::deinitialisiere();
  CKonflikt::abmeldenVonEreignisKonfliktBeendet(&beobachter);
  EXPECT_EQ(anzahl(), 0u);
  // Compares addresses alone: the conflicts are announced as ended in list order.
  EXPECT_EQ(mBeendet.mKonflikte, inReihenfolge);
  EXPECT_FALSE(beobachter.mNochInDerListe);
  ASSERT_EQ(beobachter.mFelder.size(), 2u);
  EXPECT_EQ(beobachter.mFelder.front(), felder);
}
