#include "simulation/statistics/AStatistikWertDurchschnittlicherAnteil.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/tests/OhneSimulationsTakt.h"
#include "simulation/statistics/tests/StatistikTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

namespace
{
// A value whose answers the test sets; counts its change announcements.
class CTestAnteil : public AStatistikWertDurchschnittlicherAnteil<int>
{
public:
  explicit CTestAnteil(int kategorien) : AStatistikWertDurchschnittlicherAnteil<int>(nullptr, kategorien) {}
  CTestAnteil() = default;

  int getAktuellenWert(int kategorie) override { return mAntworten.at(static_cast<std::size_t>(kategorie)); }
  void loeseAenderungAus() override { ++mAenderungen; }

  std::string alsText() const
  {
    std::ostringstream aus;
    schreibeWerte(aus);
    return aus.str();
  }
  bool lies(const std::string & text)
  {
    std::istringstream ein(text);
    return static_cast<bool>(leseWerte(ein));
  }
  bool schritt(float & mittel, int wert) const { return bildeNeuenDurchschnitt(mittel, wert); }
  void setzeZaehler(int n) { mBisherigeTakteDieserWoche = n; }

  std::vector<int> mAntworten = std::vector<int>(4, 0);
  int mAenderungen = 0;
};

// Steps until the value has taken one more sample.
void bisZurProbe(CStatistikUmgebung & umgebung, CTestAnteil & wert)
{
  const int vorher = wert.mAenderungen;
  for (int i = 0; i < 20 && wert.mAenderungen == vorher; ++i)
    umgebung.schritte(1);
}
} // namespace

TEST(StatistikBasisTest, MittelDerWocheUndVerschiebungAmWochenAnfang)
{
  CStatistikUmgebung umgebung;
  CTestAnteil wert(1);
  ASSERT_EQ(wert.mWochenDurchschnitte, std::vector<std::vector<float>>(1, std::vector<float>(4, 0.0f)));
  for (int antwort : {100, 50, 0})
  {
    wert.mAntworten[0] = antwort;
    bisZurProbe(umgebung, wert);
  }
  EXPECT_FLOAT_EQ(wert.mWochenDurchschnitte[0][0], 50.0f) << "100, 75, then 50";
  EXPECT_EQ(wert.getBisherigeTakteDieserWoche(), 3);
  EXPECT_EQ(wert.mAenderungen, 3) << "announced after every sample, changed or not";

  wert.mAntworten[0] = 80;
  umgebung.bisVorDenWochenAnfang();
  wert.mWochenDurchschnitte[0] = {50, 40, 30, 20};
  const int vorher = wert.mAenderungen;
  umgebung.schritte(1);
  // The shift and possibly the first sample of the new week fall on that step.
  EXPECT_GE(wert.mAenderungen, vorher + 1);
  EXPECT_EQ(wert.mWochenDurchschnitte[0][1], 50.0f);
  EXPECT_EQ(wert.mWochenDurchschnitte[0][2], 40.0f);
  EXPECT_EQ(wert.mWochenDurchschnitte[0][3], 30.0f);
  EXPECT_EQ(wert.mWochenDurchschnitte[0][0], 80.0f);
  wert.mAntworten[0] = 7;
  bisZurProbe(umgebung, wert);
  EXPECT_EQ(wert.mWochenDurchschnitte[0][0], 7.0f) << "the first sample of a week replaces the seeded mean";
}

TEST(StatistikBasisTest, LaufendesMittelUndAbschneiden)
{
  CTestAnteil wert(1);
  float mittel = 2.9f;
  wert.setzeZaehler(1);
  EXPECT_FALSE(wert.schritt(mittel, 3));
  EXPECT_FLOAT_EQ(mittel, 2.95f);
  wert.setzeZaehler(0);
  mittel = 99.0f;
  EXPECT_TRUE(wert.schritt(mittel, 1));
  EXPECT_FLOAT_EQ(mittel, 1.0f) << "with no sample yet the mean is the new value";
  wert.setzeZaehler(1);
  wert.schritt(mittel, 2);
  EXPECT_FLOAT_EQ(mittel, 1.5f);
}

TEST(StatistikBasisTest, PhaseKommtAusDemBenanntenStrom)
{
  // The phase is the stream's draw mod 20: a value made after one draw of the same stream is
  // sampled at the next phase of the same sequence, whatever the global stream does.
  setzeZufallSimuAufAnfang();
  const int erste = getNaechsterZufallSimu("AStatistikWertDurchschnittlicherAnteil") % 20;
  getNaechsterZufallSimu();
  CStatistikUmgebung umgebung; // starts the streams anew
  getNaechsterZufallSimu();
  CTestAnteil wert(1);
  int schritte = 0;
  while (wert.mAenderungen == 0 && schritte < 40)
  {
    umgebung.schritte(1);
    ++schritte;
  }
  EXPECT_EQ(schritte, erste + 1) << "first called phase + 1 steps after subscribing";
}

TEST(StatistikBasisTest, NeuGezogenePhasenHaengenNurVonDerReihenfolgeDesZiehensAb)
{
  // Two machines make the same two values in opposite orders and then draw again in one agreed
  // order: each value samples at the same phase on both.
  CStatistikUmgebung umgebung;
  // Steps after the redraw until each value first samples.
  const auto ersteProben = [&umgebung](CTestAnteil & a, CTestAnteil & b) {
    a.zieheTaktPhaseNeu();
    b.zieheTaktPhaseNeu();
    const int vorherA = a.mAenderungen;
    const int vorherB = b.mAenderungen;
    std::pair<int, int> schritte{0, 0};
    for (int schritt = 1; schritt <= 20; ++schritt)
    {
      umgebung.schritte(1);
      if (schritte.first == 0 && a.mAenderungen != vorherA)
        schritte.first = schritt;
      if (schritte.second == 0 && b.mAenderungen != vorherB)
        schritte.second = schritt;
    }
    return schritte;
  };
  setzeZurueckZufallSimu(7);
  CTestAnteil a1(1);
  CTestAnteil b1(1);
  const std::pair<int, int> erste = ersteProben(a1, b1);
  setzeZurueckZufallSimu(7);
  CTestAnteil b2(1);
  CTestAnteil a2(1);
  const std::pair<int, int> zweite = ersteProben(a2, b2);
  EXPECT_NE(erste.first, erste.second) << "two draws in a row give two phases, so the order matters";
  EXPECT_EQ(erste, zweite);
  EXPECT_GT(erste.first, 0);
  EXPECT_GT(erste.second, 0);
}

TEST(StatistikBasisTest, TextformUndAbgelehnteTabellen)
{
  // Without a clock the value knows no step it is first due in, and its text names none.
  entferneSimulationsTakt();
  CTestAnteil wert(1);
  wert.mWochenDurchschnitte[0] = {45.5f, 40.0f, 0.0f, 0.0f};
  wert.setzeZaehler(3);
  const std::string text = wert.alsText();
  EXPECT_EQ(text, "3 1 20 [ [ 45.5 40 0 0  ]  ]");
  CTestAnteil gelesen;
  ASSERT_TRUE(gelesen.lies(text));
  EXPECT_EQ(gelesen.mWochenDurchschnitte, wert.mWochenDurchschnitte);
  EXPECT_EQ(gelesen.getBisherigeTakteDieserWoche(), 3);
  EXPECT_EQ(gelesen.getTakt(), 20);
  ASSERT_TRUE(gelesen.lies("0 0 20 [  ]"));
  EXPECT_TRUE(gelesen.mWochenDurchschnitte.empty());

  struct SFall
  {
    const char * text;
    const char * warum;
  };
  const SFall faelle[] = {
    {"3 2 20 [ [ 1 2 3 4 ] ]", "fewer rows than categories"},
    {"3 1 20 [ [ 1 2 3 ] ]", "a row of three weeks"},
    {"3 1 20 [ [ 1 2 3 4 5 ] ]", "a row of five weeks"},
    {"3 1 0 [ [ 1 2 3 4 ] ]", "period 0"},
    {"3 1 20 [ [ 1 2 3 4 ", "input ends inside a row"},
    {"3 1 20 [ [ 1 2 3 4 ] ", "input ends before the table closes"},
    {"3 1 20 [ [ 1 x 3 4 ] ]", "a broken number"},
  };
  CTestAnteil ziel(1);
  ziel.mWochenDurchschnitte[0] = {1, 2, 3, 4};
  for (const SFall & fall : faelle)
  {
    CLogMitschnitt log;
    EXPECT_FALSE(ziel.lies(fall.text)) << fall.warum;
    EXPECT_EQ(ziel.mWochenDurchschnitte[0], (std::vector<float>{1, 2, 3, 4})) << fall.warum;
    EXPECT_EQ(ziel.getAnzahlKategorien(), 1) << fall.warum;
  }
}

TEST(StatistikBasisTest, GelesenerTaktAendertDieAbmeldungNicht)
{
  CStatistikUmgebung umgebung;
  {
    CTestAnteil wert(1);
    ASSERT_TRUE(wert.lies("0 1 7 [ [ 0 0 0 0 ] ]"));
    EXPECT_EQ(wert.getTakt(), 7);
  }
  // A clock still holding the destroyed value's connection would call into freed memory here.
  umgebung.schritte(60);
}

TEST(StatistikBasisTest, IntListen)
{
  std::ostringstream aus;
  AStatistik::schreibeIntListe(aus, {120, -40, 0});
  EXPECT_EQ(aus.str(), "[ 120 -40 0  ]");
  std::vector<int> liste{9};
  std::istringstream ein(aus.str());
  ASSERT_TRUE(AStatistik::leseIntListe(ein, liste));
  EXPECT_EQ(liste, (std::vector<int>{120, -40, 0}));
  std::istringstream leer("[  ]");
  ASSERT_TRUE(AStatistik::leseIntListe(leer, liste));
  EXPECT_TRUE(liste.empty());
  std::istringstream offen("[ 1 2");
  AStatistik::leseIntListe(offen, liste);
  EXPECT_FALSE(offen) << "the reader stops at the end of the input";
}
