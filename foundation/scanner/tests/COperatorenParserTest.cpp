/*
 * Checks what the parser records for output operators written in different ways, in one file or
 * several, and how a record is printed. The parser tests write sources to the probe's folder,
 * parse them through provider and comment filter and compare the shortened listing, where
 * attributes come before calls and each group is sorted. An empty expected text means no record at
 * all, while "CFoo{}" is a record in which nothing was found.
 */
#include "foundation/scanner/COperatorenParser.h"
#include "foundation/scanner/tests/ScannerTestHilfe.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
struct SOperatorFall
{
  const char * beschreibung;
  std::string quelle;
  std::string erwartet; // records in name order, see CScannerProbe::kurz
};

// The blanks matter: they make "operator<<(" and each of the words behind it stand alone, which
// the parser needs to find the head.
const std::string cOperatorKopf = "std::ostream & operator<<( std::ostream & os, const CFoo & foo )\n";
} // namespace

TEST(COperatorenParserTest, FindetWasDerAusgabeoperatorSchreibt)
{
  // The word "foo.setze(x);" ends in ");" and not in "();" or "(", so it is no call, and without
  // ".m" it is no attribute. "foo.mA();" does have ".m", but its ending makes it a call.
  const SOperatorFall faelle[] = {
      {"attributes behind a dot or an arrow", cOperatorKopf + "{\n  os << foo.mA;\n  os << zeiger->mB) ;\n  os << foo.mC << ' ';\n}",
       "CFoo{mA, mB, mC}"},
      {"a cast around an attribute", cOperatorKopf + "{\n  os << static_cast<int>(foo.mWert);\n}", "CFoo{mWert}"},
      {"calls with an empty argument list", cOperatorKopf + "{\n  os << foo.gib();\n  os << zeiger->rechne() << foo.mA();\n}",
       "CFoo{gib(), mA(), rechne()}"},
      {"a call opened at the end of a word is completed",
       cOperatorKopf + "{\n  foo.speichere( os, 5 );\n  foo.schreibe(\n   os ) ;\n}", "CFoo{schreibe(os), speichere(os,5)}"},
      {"arguments inside the word are not recorded", cOperatorKopf + "{\n  foo.setze(x);\n  os << foo.gib(1) << ' ';\n}",
       "CFoo{}"},
      {"words before the head are not read", "int x = a.mVorher;\n" + cOperatorKopf + "{\n  os << foo.mA;\n}", "CFoo{mA}"},
      {"comments are not read", cOperatorKopf + "{\n  // os << foo.mAlt;\n  os << foo.mA; //\n  os << foo.mB;\n}",
       "CFoo{mA, mB}"},
      {"the class word keeps an attached ampersand",
       "std::ostream & operator<<( std::ostream & os, const CFoo& foo )\n{\n  os << foo.mA;\n}", "CFoo&{mA}"},
      {"a head with a separate parenthesis is not found",
       "std::ostream & operator<< ( std::ostream & os, const CFoo & foo )\n{\n  os << foo.mA;\n}", ""},
      {"a head with the stream type attached is not found",
       "std::ostream & operator<<(std::ostream & os, const CFoo & foo)\n{\n  os << foo.mA;\n}", ""},
      {"the first head takes the rest of the text",
       cOperatorKopf + "{\n  os << foo.mA;\n}\n" +
           "std::ostream & operator<<( std::ostream & os, const CBar & bar )\n{\n  os << bar.mB << bar.gib();\n}\n"
           "void CFoo::f() { x.mDanach = 1; }\n",
       "CFoo{mA, mB, mDanach, gib()}"},
  };
  for (const SOperatorFall & fall : faelle)
  {
    SCOPED_TRACE(fall.beschreibung);
    CScannerProbe probe;
    probe.schreibe("Quelle.cpp", fall.quelle);
    EXPECT_EQ(CScannerProbe::kurz(probe.operatoren()), fall.erwartet);
  }
}

TEST(COperatorenParserTest, JedeDateiBringtIhrenErstenOperator)
{
  CScannerProbe probe;
  probe.schreibe("a.cpp", cOperatorKopf + "{\n  os << foo.mAusA;\n}");
  probe.schreibe("b.cpp", cOperatorKopf + "{\n  os << foo.mAusB;\n}");
  probe.schreibe("c.cpp",
                 "std::ostream & operator<<( std::ostream & os, const CBar & bar )\n{\n  os << bar.mB;\n}");
  probe.schreibe("d.h", "std::ostream & operator<<( std::ostream & os, const CKopf & k )\n{\n}");
  // CFoo keeps the record of a.cpp, which is read first, and mAusB is dropped. d.h lies outside
  // the mask "*.cpp".
  EXPECT_EQ(CScannerProbe::kurz(probe.operatoren()), "CBar{mB} CFoo{mAusA}");
}

TEST(COperatorenParserTest, ListeEinesOperatorsByteFuerByte)
{
  COperator op;
  op.setFuerKlasse("CFoo");
  op.setAttribute({"mB", "mA"});
  op.setSpeicherMethoden({"gib()"});
  std::ostringstream liste;
  liste << op << COperator();
  // The set puts mA before mB whatever order it was filled in. The empty record ends the text with
  // three line breaks: the leading one, the one behind the empty name and the closing empty line.
  EXPECT_EQ(liste.str(), "\nCFoo\n\tmA\n\tmB\n\tgib()\n\n\n\n\n");
  EXPECT_EQ(op.getAnzahlAttribute(), 2u);
  EXPECT_EQ(op.getAnzahlSpeicherMethoden(), 1u);
  EXPECT_TRUE(op.istAttributEnthalten("mA"));
  EXPECT_FALSE(op.istAttributEnthalten("gib()"));
}
