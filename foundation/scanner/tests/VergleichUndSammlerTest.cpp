/*
 * Checks two ways of finding classes whose output is incomplete. The first compares class records
 * from headers with operator records from sources and keeps, per class, the attributes its
 * operator does not write; the second reads headers alone and collects names into four sets. Table
 * tests feed both with small samples. The last test runs them over the repository's own folders,
 * so its expectations depend on the attributes the scanner's headers declare.
 */
#include "foundation/CLog.h"
#include "foundation/scanner/CKlassenNamenSammler.h"
#include "foundation/scanner/CKlassenParser.h"
#include "foundation/scanner/tests/ScannerTestHilfe.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace
{
struct SVergleichsFall
{
  const char * beschreibung;
  std::string kopf;
  std::string quelle;
  std::string erwartet; // missing attributes per class, see CScannerProbe::kurz
};

// ohneOperator is attributsKlassen less the names in mitOperator: {CFoo} less {CBar} leaves
// {CFoo}, {CFoo} less {CFoo} leaves nothing.
struct SSammlerFall
{
  const char * beschreibung;
  std::string kopf;
  std::set<std::string> alle;
  std::set<std::string> mitOperator;
  std::set<std::string> attributsKlassen;
  std::set<std::string> ohneOperator;
};

std::string operatorFuer(const std::string & klasse, const std::string & rumpf)
{
  // The blanks keep the words of the head apart, as the parser needs them. Given "CFoo&", the head
  // reads "const CFoo& & x" and the class word becomes "CFoo&".
  return "std::ostream & operator<<( std::ostream & os, const " + klasse + " & x )\n{\n" + rumpf + "\n}\n";
}

// Changes into a folder of the repository for the life of the object, so that the game's name
// resolution sees a relative name whatever the checkout's path holds.
class CImOrdner
{
public:
  // mAlt is filled before the body changes the folder. If the change throws, the object was not
  // completed, its destructor does not run and the old folder is still in force.
  explicit CImOrdner(const std::filesystem::path & ordner) : mAlt(std::filesystem::current_path())
  {
    std::filesystem::current_path(ordner);
  }
  ~CImOrdner()
  {
    // With an error code the call reports failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code fehler;
    std::filesystem::current_path(mAlt, fehler);
  }
  CImOrdner(const CImOrdner &) = delete;
  CImOrdner & operator=(const CImOrdner &) = delete;

private:
  std::filesystem::path mAlt;
};
} // namespace

TEST(VergleichTest, ListetNichtGeschriebeneAttribute)
{
  const std::string cFoo = "class CFoo\n{\n  int mA;\n  CBar mB;\n  static int msS;\n};";
  // Names are compared as they stand, so a record for "CFoo&" does nothing for CFoo. "x.mB()" is
  // recorded as a call and leaves the attribute mB missing. A class with nothing missing does not
  // appear in the result, hence the empty text for CS and CLeer.
  const SVergleichsFall faelle[] = {
      {"everything written", cFoo, operatorFuer("CFoo", "os << x.mA << x.mB;"), ""},
      {"one attribute missing, statics never", cFoo, operatorFuer("CFoo", "os << x.mA;"), "CFoo{CBar mB}"},
      {"methods do not count", cFoo, operatorFuer("CFoo", "os << x.mA << x.mB();"), "CFoo{CBar mB}"},
      {"no operator: all non-static attributes", cFoo, "int f();", "CFoo{int mA, CBar mB}"},
      {"operator name with ampersand does not match", cFoo, operatorFuer("CFoo&", "os << x.mA << x.mB;"),
       "CFoo{int mA, CBar mB}"},
      {"only static or no attributes", "class CS\n{\n  static int msA;\n};\nclass CLeer\n{\n  int f();\n};", "", ""},
      {"classes in name order",
       "class CZ\n{\n  int mZ;\n};\nclass CA\n{\n  int mA;\n  int mB;\n};\nclass CM\n{\n  int mM;\n};",
       operatorFuer("CA", "os << x.mA;"), "CA{int mB} CM{int mM} CZ{int mZ}"},
  };
  for (const SVergleichsFall & fall : faelle)
  {
    SCOPED_TRACE(fall.beschreibung);
    CScannerProbe probe;
    probe.schreibe("Klasse.h", fall.kopf);
    probe.schreibe("Klasse.cpp", fall.quelle);
    const std::set<CKlasse> fehlend = CKlassenParser().vergleicheKlassenMitOperatoren(probe.klassen(), probe.operatoren());
    EXPECT_EQ(CScannerProbe::kurz(fehlend), fall.erwartet);
  }
}

TEST(CKlassenNamenSammlerTest, SammeltKlassenOperatorenUndAttributsklassen)
{
  // The collector's rules differ from the parser's: comments are not filtered out, so CKommentar
  // counts, and "operator<< (std::ostream" is a head for it. A class need not be declared to get
  // into mitOperator, as CBar and CDrei show, but an attribute's class must be, which keeps
  // CUnbekannt out. "CBar gib();" is a method and adds nothing.
  const SSammlerFall faelle[] = {
      {"export marker, forward declarations and templates",
       "class CVor;\ntemplate <class T, class U>\nclass BRODMIN_API CFoo\n{\n};\nclass CBar\n{\n};",
       {"CBar", "CFoo"}, {}, {}, {}},
      {"comments are read like text", "// the class CKommentar is old\n/* class x */", {"CKommentar", "x"}, {}, {}, {}},
      {"output operators, with and without const",
       "class CFoo\n{\n};\n"
       "std::ostream & operator<<( std::ostream & os, const CFoo & f );\n"
       "std::ostream & operator<<( std::ostream & os, CBar b );\n"
       "std::ostream & operator<< (std::ostream & os, const CDrei & d);\n"
       "std::ostream & operator<< ( std::ostream & os, const CVier & v );\n"
       "std::ostream & operator<<( std::ostream & os, const Ns::CQual & q );\n"
       "std::ostream & operator<<( std::ostream & os, const CZeiger* p );",
       {"CFoo"}, {"CBar", "CDrei", "CFoo"}, {}, {}},
      {"attribute classes must be known and unqualified",
       "class CFoo\n{\n};\nclass CBar\n{\n  CFoo mF;\n  CUnbekannt mU;\n  Ns::CFoo mQ;\n  CBar gib();\n};\n"
       "std::ostream & operator<<( std::ostream & os, const CBar & b );",
       {"CBar", "CFoo"}, {"CBar"}, {"CFoo"}, {"CFoo"}},
      {"attribute class with an operator", "class CFoo\n{\n};\nclass CBar\n{\n  CFoo mF;\n};\n"
       "std::ostream & operator<<( std::ostream & os, const CFoo & f );",
       {"CBar", "CFoo"}, {"CFoo"}, {"CFoo"}, {}},
  };
  for (const SSammlerFall & fall : faelle)
  {
    SCOPED_TRACE(fall.beschreibung);
    CScannerProbe probe;
    probe.schreibe("Kopf.h", fall.kopf);
    // A class in a source file beside the header must not turn up in the sets.
    probe.schreibe("Quelle.cpp", "class CNurInDerQuelle\n{\n};");
    CKlassenNamenSammler sammler{CDateiName(CScannerProbe::cOrdner)};
    sammler.parse();
    EXPECT_EQ(sammler.getAlleKlassen(), fall.alle);
    EXPECT_EQ(sammler.getAlleKlassenMitSchreibOperatoren(), fall.mitOperator);
    EXPECT_EQ(sammler.getAlleAttributsKlassen(), fall.attributsKlassen);
    EXPECT_EQ(sammler.getAlleAttributsKlassenOhneOperatoren(), fall.ohneOperator);
  }
}

TEST(CKlassenNamenSammlerTest, UebergehtAusgeschlosseneUndUnlesbareKoepfe)
{
  CScannerProbe probe;
  probe.schreibe("a.h", "class CA\n{\n};");
  probe.schreibe("weg.h", "class CWeg\n{\n};");
  // The folder is named like a header but cannot be read as one; a.h must be collected all the
  // same.
  std::filesystem::create_directories(probe.wurzel().pfad() / "quellen/ordner.h");
  CLogMitschnitt log;
  CKlassenNamenSammler sammler{CDateiName(CScannerProbe::cOrdner)};
  sammler.exkludiereDatei("weg.h");
  sammler.parse();
  EXPECT_EQ(sammler.getAlleKlassen(), (std::set<std::string>{"CA"}));
  EXPECT_TRUE(sammler.istInAlleKlassenEnthalten("CA"));
  EXPECT_FALSE(sammler.istInAlleKlassenEnthalten("CWeg"));
}

TEST(CKlassenNamenSammlerTest, LeererOderFehlenderOrdnerBleibtLeer)
{
  CScannerProbe probe;
  // This header lies above the named folders. Should the collector without a folder search here,
  // the class and its attribute would fill three of the four sets.
  probe.wurzel().schreibe("CImArbeitsordner.h", "class CImArbeitsordner\n{\n  CImArbeitsordner mX;\n};");
  std::filesystem::create_directories(probe.wurzel().pfad() / "leer");
  CKlassenNamenSammler ohneOrdner;
  CKlassenNamenSammler leer(CDateiName("leer/"));
  CKlassenNamenSammler fehlt(CDateiName("fehlt/"));
  for (CKlassenNamenSammler * sammler : {&ohneOrdner, &leer, &fehlt})
  {
    sammler->parse();
    EXPECT_TRUE(sammler->getAlleKlassen().empty());
    EXPECT_TRUE(sammler->getAlleKlassenMitSchreibOperatoren().empty());
    EXPECT_TRUE(sammler->getAlleAttributsKlassen().empty());
    EXPECT_TRUE(sammler->getAlleAttributsKlassenOhneOperatoren().empty());
  }
}

// The scanner over its own folder of this repository: the headers' CDateiName attributes are found,
// and none of the scanner's classes has an output operator of its own.
TEST(VergleichTest, EigenerOrdnerDesScanners)
{
  // The object needs a name: a temporary would switch back at the end of this statement, and "./"
  // below would mean another folder.
  CImOrdner imOrdner(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "foundation/scanner");
  AStreamProvider koepfe(CDateiName("./"), "*.h");
  koepfe.kalkuliereDateiNamen();
  const std::set<CKlasse> klassen = CKlassenParser().parse(koepfe);
  AStreamProvider quellen(CDateiName("./"), "*.cpp");
  quellen.kalkuliereDateiNamen();
  const std::set<COperator> operatoren = COperatorenParser().parse(quellen);

  std::set<std::string> namen;
  for (const CKlasse & klasse : klassen)
    namen.insert(klasse.getName());
  for (const char * name : {"AParser", "AStreamProvider", "CKlasse", "CKlassenNamenSammler", "CKlassenParser",
                            "CKommentarFilter", "COperator", "COperatorenParser"})
    EXPECT_EQ(namen.count(name), 1u) << name;
  // The search word in COperatorenParser.cpp stands in quotes and so is another word than
  // "operator<<(", and a head in the form COperator declares, "operator<<(std::ostream", is not
  // recognised.
  EXPECT_TRUE(operatoren.empty());
  // Without operator records each recorded non-static attribute counts as missing. Attributes of
  // std types are not recorded, so COperator is absent.
  EXPECT_EQ(CScannerProbe::kurz(CKlassenParser().vergleicheKlassenMitOperatoren(klassen, operatoren)),
            "AStreamProvider{CDateiName mLeererDateiName, CDateiName mVerzeichnis} "
            "CKlassenNamenSammler{CDateiName mVerzeichnis}");

  CKlassenNamenSammler sammler(CDateiName("../"));
  sammler.parse();
  EXPECT_TRUE(sammler.istInAlleKlassenEnthalten("CDateiName"));
  EXPECT_EQ(sammler.getAlleAttributsKlassenOhneOperatoren().count("CDateiName"), 1u);
}
