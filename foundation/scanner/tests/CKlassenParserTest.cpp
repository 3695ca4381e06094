/*
 * Checks how class declarations become records, from the word tests of the parser base up to
 * complete headers and the printed listing. The table test writes each text to a file, lets the
 * probe parse it and compares the shortened listing, so it covers provider, comment filter, parser
 * and output together. Several expectations fix how the word-based reading treats nested types,
 * forward declarations and text after a class, and a change to the word rules or the brace count
 * will show there.
 */
#include "foundation/scanner/AParser.h"
#include "foundation/scanner/CKlassenParser.h"
#include "foundation/scanner/tests/ScannerTestHilfe.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
// Opens the shared word tests of the parser base to the test.
class CParserBasisZugang : public AParser
{
public:
  using AParser::istKlasseZuende;
  using AParser::istKorrekterKlassenName;
  using AParser::istPointerKlassenName;
  using AParser::klammernZaehler;
  using AParser::leseBisZeichen;
  using AParser::starteKlammernCount;
};

struct SKlassenFall
{
  const char * beschreibung;
  std::string kopf;
  std::string erwartet; // records in name order, see CScannerProbe::kurz
};
} // namespace

TEST(AParserTest, WortpruefungenUndKlammern)
{
  CParserBasisZugang parser;
  for (const char * name : {"CFoo", "AParser", "TListe", "IIterator", "KFeld", "FBlah", "CFoo&"})
    EXPECT_TRUE(parser.istKorrekterKlassenName(name)) << name;
  for (const char * name : {"CFo", "SFoo", "cFoo", "CFoo)", "CFoo;", "CFoo*", "CFoo>", "CFoo,", ""})
    EXPECT_FALSE(parser.istKorrekterKlassenName(name)) << name;
  EXPECT_TRUE(parser.istPointerKlassenName("PFoo"));
  EXPECT_FALSE(parser.istPointerKlassenName("PFo"));
  EXPECT_FALSE(parser.istPointerKlassenName("CFoo"));

  // Only whole words count, and "};" ends the class at depth 1 only.
  for (const char * wort : {"{", "{", "x{", "};", "}", "}"})
    parser.klammernZaehler(wort);
  // The depth runs 1, 2; then "x{" is not counted, "};" at depth 2 neither ends the class nor
  // lowers the count, and the two "}" lead back to 0. The next "{" makes it 1, where "};" does end
  // the class.
  EXPECT_FALSE(parser.istKlasseZuende());
  parser.klammernZaehler("{");
  parser.klammernZaehler("};");
  EXPECT_TRUE(parser.istKlasseZuende());
  parser.starteKlammernCount();
  EXPECT_FALSE(parser.istKlasseZuende());

  std::istringstream text("( a, b )  ;  rest");
  // Blanks are dropped and the stop character is part of the result. The second call meets no
  // further ")" and returns what is left.
  EXPECT_EQ(CParserBasisZugang::leseBisZeichen(text, ')'), "(a,b)");
  EXPECT_EQ(CParserBasisZugang::leseBisZeichen(text, ')'), ";rest");
}

TEST(CKlassenParserTest, FindetKlassenUndIhreAttribute)
{
  // A record without name comes from a read that starts after the last class and finds no other; a
  // line break behind "};" is enough for it, and the empty name sorts to the front. In the nested
  // case the "};" of SInnen comes at depth 2 and leaves the depth there, so the "};" of CAussen
  // does not close the class either, and mD of CDanach is still added to CAussen.
  const SKlassenFall faelle[] = {
      {"export marker before the name", "class BRODMIN_API CFoo\n{\n  int mA;\n};", "CFoo{int mA}"},
      {"text after the last class gives a record without name", "class CFoo\n{\n  int mA;\n};\n", "{} CFoo{int mA}"},
      {"forward declarations and template parameters are passed over",
       "class CVor;\ntemplate <class T, class U>\nclass CBar\n{\n  bool mB;\n  T mT;\n};",
       "CBar{bool mB}"},
      {"a last forward declaration names a record", "class CA\n{\n  int mA;\n};\nclass CB;\n", "CA{int mA} CB;{}"},
      {"no class at all", "int x;\n", "{}"},
      {"static members",
       "class CS\n{\n  static CFoo msF;\n  static int msZ;\n  static CFoo & instanz();\n  CFoo mNormal;\n"
       "  static const int cK;\n  int mNach;\n};",
       "CS{static int cK, static CFoo msF, static int msZ, int mNach, CFoo mNormal}"},
      {"methods, pointers and unknown types are no attributes",
       "class CM\n{\n  CFoo gib() const;\n  CFoo setze(int);\n  int * mZeiger;\n  CFoo* mP;\n  Cx mKurz;\n"
       "  SPunkt mS;\n  long mL;\n  std::string mName;\n  int mMitWert = 0;\n  char mC;\n  DWORD mD;\n  float mF;\n};",
       "CM{char mC, DWORD mD, float mF}"},
      {"balanced braces of a method body", "class CK\n{\n  int gib() const { return mA; }\n  int mA;\n};",
       "CK{int mA}"},
      {"a nested type keeps the outer class open into the next one",
       "class CAussen\n{\n  struct SInnen\n  {\n    int mI;\n  };\n  int mA;\n};\nclass CDanach\n{\n  int mD;\n};\n",
       "CAussen{int mA, int mD, int mI}"},
      {"comments are not read", "class CC\n{\n  // int mAlt;\n  /* CFoo mWeg; */\n  int mDa; //\n  bool mAuch;\n};",
       "CC{bool mAuch, int mDa}"},
      {"the first declaration of a name stays", "class CD\n{\n  int mA;\n  CFoo mA;\n};", "CD{int mA}"},
  };
  for (const SKlassenFall & fall : faelle)
  {
    SCOPED_TRACE(fall.beschreibung);
    CScannerProbe probe;
    probe.schreibe("Kopf.h", fall.kopf);
    EXPECT_EQ(CScannerProbe::kurz(probe.klassen()), fall.erwartet);
  }
}

TEST(CKlassenParserTest, ErsterDatensatzEinesNamensUeberAlleDateienBleibt)
{
  CScannerProbe probe;
  probe.schreibe("a.h", "class CFoo\n{\n  int mAusA;\n};");
  probe.schreibe("b.h", "class CFoo\n{\n  int mAusB;\n};\nclass CBar\n{\n  CFoo mF;\n};");
  probe.schreibe("c.cpp", "class CNurQuelle\n{\n  int mX;\n};");
  // a.h is read before b.h, so its CFoo stays, while CBar from b.h is still taken. The mask "*.h"
  // keeps c.cpp out.
  EXPECT_EQ(CScannerProbe::kurz(probe.klassen()), "CBar{CFoo mF} CFoo{int mAusA}");
}

TEST(CKlassenParserTest, ListeEinerKlasseByteFuerByte)
{
  CKlasse klasse("CFoo");
  klasse.fuegeNichtStatischesAttributHinzu("mB", "int");
  klasse.fuegeNichtStatischesAttributHinzu("mA", "CBar");
  // A name already present keeps its type, so mA stays a CBar.
  klasse.fuegeNichtStatischesAttributHinzu("mA", "bool");
  klasse.fuegeStatischesAttributHinzu("msZ", "float");
  std::ostringstream liste;
  liste << klasse;
  EXPECT_EQ(liste.str(), "\nCFoo\n\tstatic float\tmsZ\n\n\tCBar\tmA\n\tint\tmB\n");

  EXPECT_EQ(klasse.getAnzahlAttribute(), 3u);
  EXPECT_EQ(klasse.getKlasseVonAttribut("mA"), "CBar");
  EXPECT_EQ(klasse.getKlasseVonAttribut("msZ"), "float");
  EXPECT_EQ(klasse.getKlasseVonNichtStatischemAttribut("msZ"), "");
  klasse.enferneNichtStatischesAttribut("mA");
  klasse.entferneStatischeAttribute();
  liste.str("");
  liste << klasse << CKlasse();
  // The empty record adds three line breaks: the leading one, the end of the empty name and the
  // line between the two groups.
  EXPECT_EQ(liste.str(), "\nCFoo\n\n\tint\tmB\n\n\n\n");
}
