/*
 * Writes animation types and picture vectors to text, reads them back and compares the results.
 * The indexed form keeps each step as a position in a shared picture vector, so lade and speicher
 * must be given the same vector for the round trip to hold. The full form keeps file name and
 * cut-out for each picture, and reading it gets the pictures through the graphics module. The
 * fixture fills the shared vector with six pictures, and most checks of the indexed form compare
 * the pointers in it. Damaged texts must fail without touching the steps a type already has.
 */
#include "graphics/CAnimationsTyp.h"

#include "foundation/CDateiName.h"
#include "foundation/CRechteck.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GleichGelesen.h"
#include "graphics/CQuilbeckManager.h"
#include "graphics/CTestGrafik.h"
#include "graphics/IGrafikObjekt.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
class CAnimationsTypTest : public ::testing::Test
{
protected:
  CAnimationsTypTest() : gemeinsam(&grafik)
  {
    // Picture i is the 32 by 48 cell at x = i * 32, so a cut-out gives away its index:
    // (128,0,32,48) is picture 4. The tests that can't compare pointers rely on this.
    for (int i = 0; i < 6; ++i)
    {
      const CRechteck ausschnitt(i * 32, 0, 32, 48);
      gemeinsam.push_back(&grafik.produziereGrafikObjektAusDatei(std::string("bild.png"), 0, false, &ausschnitt));
    }
  }

  // Must stand before gemeinsam, whose constructor takes its address: members are built in this
  // order and destroyed in reverse.
  CTestGrafik grafik{800, 600, 32};
  CAnimationsTyp::CGrafikObjektVector gemeinsam;
};

// A failed write is only recorded as a test failure; the text written up to then is still returned
// and the calling test goes on.
std::string schreibe(const CAnimationsTyp & typ, const CAnimationsTyp::CGrafikObjektVector & gemeinsam)
{
  std::ostringstream aus;
  EXPECT_TRUE(typ.speicher(aus, gemeinsam));
  return aus.str();
}
} // namespace

TEST_F(CAnimationsTypTest, IndizierteFormLiestUndSchreibtDasBeispielZurueck)
{
  // The blank behind the last 4 belongs to the form: speicher puts one behind each index, and the
  // text is compared character by character at the end.
  const std::string text = "Typ1\n{\n3\n(16,40)\n  [\n4 5 4 \n  ]\n}\n";
  std::istringstream ein(text);
  CAnimationsTyp typ;
  ASSERT_TRUE(typ.lade(ein, gemeinsam));
  EXPECT_EQ(typ.getName(), "Typ1");
  EXPECT_EQ(typ.getFrequenz(), 3u);
  EXPECT_EQ(typ.getReferenzPunkt(), CFloatVektor2D(16, 40));
  ASSERT_EQ(typ.getAnzahlAnimationen(), 3);
  EXPECT_EQ(typ.getGrafikObjekt(0), gemeinsam[4]);
  EXPECT_EQ(typ.getGrafikObjekt(1), gemeinsam[5]);
  EXPECT_EQ(typ.getGrafikObjekt(2), gemeinsam[4]);
  // Three steps have the indices 0 to 2. One past the end and a negative index both give a null
  // pointer, so a caller has to check before using the result.
  EXPECT_EQ(typ.getGrafikObjekt(3), nullptr);
  EXPECT_EQ(typ.getGrafikObjekt(-1), nullptr);
  EXPECT_EQ(schreibe(typ, gemeinsam), text);
}

TEST_F(CAnimationsTypTest, LeereTypenUndNamen)
{
  CAnimationsTyp leer;
  leer.setAnimationsFrequenz(2);
  const std::string text = schreibe(leer, gemeinsam);
  // Without steps the index line stays, but empty.
  EXPECT_EQ(text, "\n{\n2\n(0,0)\n  [\n\n  ]\n}\n");
  CAnimationsTyp gelesen;
  gelesen.setName("bleibt");
  std::istringstream ein(text);
  ASSERT_TRUE(gelesen.lade(ein, gemeinsam));
  // The text begins with a line break where the name would stand, and reading it leaves the name
  // set before.
  EXPECT_EQ(gelesen.getName(), "bleibt");
  EXPECT_EQ(gelesen.getAnzahlAnimationen(), 0);

  CAnimationsTyp::CGrafikObjektVector keine(&grafik);
  std::ostringstream aus;
  aus << keine;
  EXPECT_EQ(aus.str(), "GrafikObjekte\n[\n]\n");
  std::istringstream zurueck(aus.str());
  zurueck >> keine;
  EXPECT_TRUE(zurueck);
  EXPECT_TRUE(keine.empty());
}

TEST_F(CAnimationsTypTest, BildervektorMachtSeineBilderDurchDieGrafik)
{
  CAnimationsTyp::CGrafikObjektVector teil(&grafik);
  teil.push_back(gemeinsam[1]);
  teil.push_back(gemeinsam[3]);
  std::ostringstream aus;
  aus << teil;
  const std::string name = CDateiName("bild.png").getName();
  // Pictures 1 and 3 start at x = 32 and x = 96. The expected name is taken from CDateiName, so
  // the check holds for whatever form getName returns.
  EXPECT_EQ(aus.str(), "GrafikObjekte\n[\n" + name + " (32,0,32,48) " + name + " (96,0,32,48) ]\n");

  CAnimationsTyp::CGrafikObjektVector gelesen(&grafik);
  // One picture is put in first to show that reading appends: 1 + 2 = 3, and gelesen[2] is the
  // second picture read.
  gelesen.push_back(gemeinsam[0]);
  std::istringstream ein(aus.str());
  ein >> gelesen;
  EXPECT_TRUE(ein);
  ASSERT_EQ(gelesen.size(), 3u);
  EXPECT_EQ(gelesen[0], gemeinsam[0]);
  EXPECT_EQ(gelesen[2]->getAusschnitt(), CRechteck(96, 0, 32, 48));
  EXPECT_EQ(gelesen[2]->getGrafikDateiName().getName(), name);
}

TEST_F(CAnimationsTypTest, VolleFormUeberDasGrafikmodul)
{
  // Not used by name, but it must exist before the type is read: operator>> is handed only the
  // stream and the type, so the pictures have to come from the module.
  CQuilbeckManager manager;
  CAnimationsTyp typ;
  typ.setName("Laufen");
  typ.setAnimationsFrequenz(2);
  typ.setReferenzPunkt(CFloatVektor2D(1.5f, 2.0f));
  typ.fuegeAnimationsSchrittZu(*gemeinsam[2]);
  typ.fuegeAnimationsSchrittZu(*gemeinsam[0]);
  std::ostringstream aus;
  aus << typ;

  CAnimationsTyp gelesen;
  std::istringstream ein(aus.str());
  ein >> gelesen;
  ASSERT_TRUE(ein);
  EXPECT_EQ(gelesen.getName(), "Laufen");
  EXPECT_EQ(gelesen.getFrequenz(), 2u);
  EXPECT_EQ(gelesen.getReferenzPunkt(), CFloatVektor2D(1.5f, 2.0f));
  ASSERT_EQ(gelesen.getAnzahlAnimationen(), 2);
  // The steps were added as picture 2, then picture 0, and this order has to survive. Cut-outs are
  // compared because the pictures read need not be the same objects.
  EXPECT_EQ(gelesen.getGrafikObjekt(0)->getAusschnitt(), CRechteck(64, 0, 32, 48));
  EXPECT_EQ(gelesen.getGrafikObjekt(1)->getAusschnitt(), CRechteck(0, 0, 32, 48));
}

// Every reader takes the character at a bracket place whatever it is, and the picture list's label
// whatever word it is: another one there reads the same type and is named with its line.
TEST_F(CAnimationsTypTest, NichtGepruefteZeichenLesenSichWieDieUeblichen)
{
  CQuilbeckManager manager;
  // Puts name, period, reference point and cut-outs into one string, so that two readings can be
  // compared as a whole.
  const auto beschreibe = [](const CAnimationsTyp & typ) {
    std::ostringstream aus;
    aus << typ.getName() << ' ' << typ.getFrequenz() << ' ' << typ.getReferenzPunkt();
    for (int i = 0; i < typ.getAnzahlAnimationen(); ++i)
      aus << ' ' << typ.getGrafikObjekt(i)->getAusschnitt();
    return aus.str();
  };
  // The leading word keeps a refused text apart from an accepted one, even if both leave the type
  // with the same values.
  const auto indiziert = [&](const std::string & text) {
    std::istringstream ein(text);
    CAnimationsTyp typ;
    const bool gelesen = typ.lade(ein, gemeinsam);
    return std::string(gelesen ? "gelesen " : "abgelehnt ") + beschreibe(typ);
  };
  const auto voll = [&](const std::string & text) {
    std::istringstream ein(text);
    CAnimationsTyp typ;
    const bool gelesen = static_cast<bool>(ein >> typ);
    return std::string(gelesen ? "gelesen " : "abgelehnt ") + beschreibe(typ);
  };
  // The number in each case below is the line of the changed character in this text: opening
  // bracket 2, reference point 4, picture bracket 5, closing bracket 8.
  const auto form = [](const char * auf, const char * punkt, const char * liste, const char * zu) {
    return std::string("Typ1\n") + auf + "\n3\n" + punkt + "\n  " + liste + "\n4 5 4 \n  ]\n" + zu + "\n";
  };
  const std::string ueblich = form("{", "(16,40)", "[", "}");
  pruefeGleichGelesen({{"die oeffnende Klammer", ueblich, form("<", "(16,40)", "[", "}"), 2},
                       {"die Klammern des Bezugspunkts", ueblich, form("{", "[16,40)", "[", "}"), 4},
                       {"der Trenner des Bezugspunkts", ueblich, form("{", "(16;40)", "[", "}"), 4},
                       {"die Klammer der Bilder", ueblich, form("{", "(16,40)", "(", "}"), 5},
                       {"die schliessende Klammer", ueblich, form("{", "(16,40)", "[", ")"), 8}},
                      indiziert);
  // Makes sure the usual text is itself accepted; otherwise the cases above would also agree if
  // all of them were refused. The indices 4 5 4 show up as x = 128, 160, 128.
  EXPECT_EQ(indiziert(ueblich), "gelesen Typ1 3 (16,40) (128,0,32,48) (160,0,32,48) (128,0,32,48)");

  const auto vollForm = [](const char * etikett, const char * liste, const char * ausschnitt) {
    return std::string("Lauf\n{\n2\n(1.5,2)\n") + etikett + "\n" + liste + "\nbild.png " + ausschnitt +
           " bild.png (0,0,32,48) ]\n}\n";
  };
  const std::string vollUeblich = vollForm("GrafikObjekte", "[", "(64,0,32,48)");
  pruefeGleichGelesen({{"das Etikett der Bilder", vollUeblich, vollForm("Bilder", "[", "(64,0,32,48)"), 5},
                       {"die Klammer der Bilder", vollUeblich, vollForm("GrafikObjekte", "<", "(64,0,32,48)"), 6},
                       {"die Marken eines Ausschnitts", vollUeblich, vollForm("GrafikObjekte", "[", "(64;0,32,48)"), 7}},
                      voll);
  EXPECT_EQ(voll(vollUeblich), "gelesen Lauf 2 (1.5,2) (64,0,32,48) (0,0,32,48)");
}

TEST_F(CAnimationsTypTest, BeschaedigteEintraegeWerdenErkanntUndFuegenNichtsHinzu)
{
  // With six pictures the valid indices are 0 to 5, so 6 is the first one outside. Most texts have
  // a valid index before the damage, so a reader that added steps while still reading would be
  // caught.
  const char * texte[] = {
    "T\n{\n3\n(0,0)\n  [\n1 6 \n  ]\n}\n",  // behind the last picture
    "T\n{\n3\n(0,0)\n  [\n-1 \n  ]\n}\n",   // before the first
    "T\n{\n3\n(0,0)\n  [\n1 x \n  ]\n}\n",  // not a number
    "T\n{\n3\n(0,0)\n  [\n1 2 ",            // ends before "]"
    "T\n{\n3\n(0,0)\n  [\n1 2 \n  ]\n",     // ends before "}"
    "T\n{\nviele\n(0,0)\n  [\n1 \n  ]\n}\n", // period not a number
  };
  for (const char * text : texte)
  {
    CLogMitschnitt log;
    CAnimationsTyp typ;
    // With one step present beforehand, a type left alone can be told from one that was emptied or
    // extended.
    typ.fuegeAnimationsSchrittZu(*gemeinsam[0]);
    std::istringstream ein(text);
    EXPECT_FALSE(typ.lade(ein, gemeinsam)) << text;
    EXPECT_FALSE(ein) << text;
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u) << text;
    ASSERT_EQ(typ.getAnzahlAnimationen(), 1) << text;
    EXPECT_EQ(typ.getGrafikObjekt(0), gemeinsam[0]) << text;
  }
}

TEST_F(CAnimationsTypTest, SchrittAusserhalbDesGemeinsamenVektorsLaesstDasSchreibenScheitern)
{
  CLogMitschnitt log;
  CAnimationsTyp typ;
  typ.fuegeAnimationsSchrittZu(*gemeinsam[1]);
  // Comes from the same graphics module but was not put into gemeinsam, so there is no index to
  // write for it.
  IGrafikObjekt & fremd = grafik.produziereGrafikObjektRGB(4, 4, 0, false);
  typ.fuegeAnimationsSchrittZu(fremd);
  std::ostringstream aus;
  EXPECT_FALSE(typ.speicher(aus, gemeinsam));
  EXPECT_FALSE(aus);
  // The first step is in the vector and writes normally; just the foreign one is reported.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

TEST_F(CAnimationsTypTest, GleichheitUndKopie)
{
  CAnimationsTyp a;
  a.setName("A");
  a.setAnimationsFrequenz(4);
  a.fuegeAnimationsSchrittZu(*gemeinsam[3]);
  a.fuegeAnimationsSchrittZu(*gemeinsam[3]);
  CAnimationsTyp b;
  b.setName("B");
  b.setReferenzPunkt(CFloatVektor2D(9, 9));
  b.setAnimationsFrequenz(4);
  b.fuegeAnimationsSchrittZu(*gemeinsam[3]);
  b.fuegeAnimationsSchrittZu(*gemeinsam[3]);
  // Name and reference point differ, yet the types are equal: neither counts in the comparison.
  // The period does, as the next step shows, so types that are equal here can still be drawn at
  // different places.
  EXPECT_TRUE(a == b);
  b.setAnimationsFrequenz(5);
  EXPECT_FALSE(a == b);

  const CAnimationsTyp kopie(a);
  // A copy made by the constructor gets its own ID, while the assignment below takes over the ID
  // of its source. Code that tells types apart by ID must keep this difference in mind.
  EXPECT_NE(kopie.getID(), a.getID());
  EXPECT_TRUE(kopie == a);
  EXPECT_EQ(kopie.getName(), "A");
  EXPECT_EQ(kopie.getPrototypTypID(), "AnimationsTyp");
  CAnimationsTyp zugewiesen;
  zugewiesen = a;
  EXPECT_EQ(zugewiesen.getID(), a.getID());

  // The same picture twice is written as the same index twice and read back as the same object.
  std::istringstream ein(schreibe(a, gemeinsam));
  CAnimationsTyp gelesen;
  ASSERT_TRUE(gelesen.lade(ein, gemeinsam));
  EXPECT_TRUE(gelesen == a);
}

TEST(CAnimationsTypOhneGrafikTest, BildervektorOhneGrafikmodulMeldetDenFehler)
{
  CLogMitschnitt log;
  CAnimationsTyp::CGrafikObjektVector ohne;
  // The text is well formed, so the refusal can come only from the vector having been built
  // without a graphics module.
  std::istringstream ein("GrafikObjekte\n[\nbild.png (0,0,1,1) ]\n");
  ein >> ohne;
  EXPECT_FALSE(ein);
  EXPECT_TRUE(ohne.empty());
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
}
