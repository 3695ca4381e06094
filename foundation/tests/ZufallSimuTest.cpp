#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class ZufallSimuTest : public ::testing::Test
{
protected:
  void SetUp() override { setzeZufallSimuAufAnfang(); }
  void TearDown() override { setzeZufallSimuAufAnfang(); }

  static std::vector<int> ziehe(const char * name, int n)
  {
    std::vector<int> werte;
    for (int i = 0; i < n; ++i)
      werte.push_back(getNaechsterZufallSimu(name));
    return werte;
  }
};

TEST_F(ZufallSimuTest, VorDemErstenRuecksetzenStartenAlleStroemeBeiEins)
{
  EXPECT_EQ(getAktuellerZufallSimu(), 1);
  EXPECT_EQ(getNaechsterZufallSimu(), 30030);
  EXPECT_EQ(getNaechsterZufallSimu("CProzentWert::SimuZufall"), 30030);
}

TEST_F(ZufallSimuTest, GlobalerStromMitSaat42)
{
  setzeZurueckZufallSimu(42);
  EXPECT_EQ(getNaechsterZufallSimu(), 30071);
  EXPECT_EQ(getNaechsterZufallSimu(), 27333);
  EXPECT_EQ(getNaechsterZufallSimu(), 24595);
  EXPECT_EQ(getAktuellerZufallSimu(), 24595);
  EXPECT_EQ(getAktuellerZufallSimu(), 24595);
  // The step walks the residues modulo 32767; the results stay in range.
  for (int i = 0; i < 100000; ++i)
  {
    const int wert = getNaechsterZufallSimu();
    ASSERT_GE(wert, 0);
    ASSERT_LE(wert, 32766);
  }
}

TEST_F(ZufallSimuTest, BenannteStroemeSindVoneinanderUnabhaengig)
{
  ziehe("CAlt::alt", 5);
  setzeZurueckZufallSimu(42);
  getNaechsterZufallSimu(); // the global stream does not shift the named ones

  // Interleaved draws give each stream the sequence it has alone.
  std::vector<int> alt, neu;
  for (int i = 0; i < 4; ++i)
  {
    alt.push_back(getNaechsterZufallSimu("CAlt::alt"));
    if (i % 2 == 0)
      neu.push_back(getNaechsterZufallSimu("CNeu::neu"));
  }
  EXPECT_EQ(alt, (std::vector<int>{30071, 27333, 24595, 21857}));
  EXPECT_EQ(neu, (std::vector<int>{30071, 27333}));
  EXPECT_EQ(getNaechsterZufallSimu(), 27333);

  // A reset restarts every existing stream as well.
  setzeZurueckZufallSimu(42);
  EXPECT_EQ(ziehe("CAlt::alt", 2), (std::vector<int>{30071, 27333}));
  EXPECT_EQ(ziehe("CNeu::neu", 1), (std::vector<int>{30071}));
}

TEST_F(ZufallSimuTest, RuecksetzenReduziertDieSaat)
{
  getNaechsterZufallSimu("CAlt::alt");
  setzeZurueckZufallSimu(32766);
  EXPECT_EQ(getAktuellerZufallSimu(), 0);
  EXPECT_EQ(getNaechsterZufallSimu("CAlt::alt"), 30029);
  setzeZurueckZufallSimu(32767);
  EXPECT_EQ(getAktuellerZufallSimu(), 1);
  EXPECT_EQ(getNaechsterZufallSimu("CAlt::alt"), 30030);
  // A new stream starts from the seed as given, which must not overflow near the int limit.
  setzeZurueckZufallSimu(INT_MAX);
  EXPECT_EQ(getNaechsterZufallSimu("CNeu::neu"), 30030);
}

TEST_F(ZufallSimuTest, BeschraenkterZugUndObergrenzeNull)
{
  setzeZurueckZufallSimu(42);
  EXPECT_EQ(getNaechsterZufallSimuBeschraenkt(10), 1);
  EXPECT_EQ(getNaechsterZufallSimuBeschraenkt(-1000), 333);
  CLogMitschnitt log;
  EXPECT_EQ(getNaechsterZufallSimuBeschraenkt(0), 0);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  EXPECT_EQ(getNaechsterZufallSimu(), 24595);
}
} // namespace

// The state written and read back draws on as before, a name with a blank included; a text with a
// state the step cannot produce, a doubled name or a short list is refused and changes nothing.
TEST_F(ZufallSimuTest, ZustandAlsTextUndZurueck)
{
  setzeZurueckZufallSimu(7);
  getNaechsterZufallSimu();
  getNaechsterZufallSimu("A::a");
  getNaechsterZufallSimu("mit Leerzeichen");
  std::ostringstream aus;
  schreibeZufallSimu(aus);
  const std::vector<int> erwartet = {getNaechsterZufallSimu(), getNaechsterZufallSimu("A::a"),
                                     getNaechsterZufallSimu("mit Leerzeichen"), getNaechsterZufallSimu("neu")};

  setzeZurueckZufallSimu(99);
  std::istringstream ein(aus.str());
  std::string fehler;
  ASSERT_TRUE(leseZufallSimu(ein, fehler)) << fehler;
  EXPECT_EQ(erwartet, (std::vector<int>{getNaechsterZufallSimu(), getNaechsterZufallSimu("A::a"),
                                        getNaechsterZufallSimu("mit Leerzeichen"), getNaechsterZufallSimu("neu")}));

  for (const char * kaputt : {"40000 7 0", "5 7 2 \"A\" 3 \"A\" 4", "5 7 2 \"A\" 3", "5 7 -1", "5 7 1 \"A\" -32767"})
  {
    setzeZurueckZufallSimu(3);
    std::istringstream text(kaputt);
    EXPECT_FALSE(leseZufallSimu(text, fehler)) << kaputt;
    EXPECT_FALSE(fehler.empty());
    EXPECT_EQ(getNaechsterZufallSimu(), (3 + 30029) % 32767) << kaputt << ": the generator stays";
  }
}

// Streams that stand at the seed are left out of the text: a machine that made streams another
// never used writes the same state as long as both would draw the same.
TEST_F(ZufallSimuTest, UnbewegteStroemeFehlenImText)
{
  const auto text = [] {
    std::ostringstream aus;
    schreibeZufallSimu(aus);
    return aus.str();
  };
  setzeZurueckZufallSimu(42);
  getNaechsterZufallSimu("A::a");
  const std::string ohneB = text();
  getNaechsterZufallSimu("B::b");
  getNaechsterZufallSimu("C::c");
  EXPECT_NE(text(), ohneB);
  setzeZurueckZufallSimu(42);
  getNaechsterZufallSimu("A::a");
  EXPECT_EQ(text(), ohneB) << "B and C stand at the seed again";
  EXPECT_EQ(ohneB, "42 42 1 \"A::a\" 30071");
}
