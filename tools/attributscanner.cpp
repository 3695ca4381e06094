// Lists, for the classes of the given source folders, the attributes that their stream output operator
// does not write: a review aid for save formats. Headers ("*.h") give the classes, implementation files
// ("*.cpp") the operators.
//
//   attributscanner [--klassen] [--operatoren] [--sammler] [--ohne DATEI]... ORDNER...
//
// --klassen and --operatoren also list every class and operator found; --sammler adds the classes used
// as attribute types that declare no output operator; --ohne leaves a file name out in every folder.

#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/scanner/AStreamProvider.h"
#include "foundation/scanner/CKlasse.h"
#include "foundation/scanner/CKlassenNamenSammler.h"
#include "foundation/scanner/CKlassenParser.h"
#include "foundation/scanner/COperator.h"
#include "foundation/scanner/COperatorenParser.h"

#include <filesystem>
#include <iostream>
#include <locale>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace
{
struct SAuftrag
{
  bool klassen = false;
  bool operatoren = false;
  bool sammler = false;
  std::vector<std::string> ohne;
  std::vector<std::string> ordner;
};

struct SErgebnis
{
  std::set<CKlasse> klassen;
  std::set<COperator> operatoren;
  std::set<std::string> attributsKlassenOhneOperator;
};

int zeigeAufruf()
{
  std::cerr << "Aufruf: attributscanner [--klassen] [--operatoren] [--sammler] [--ohne DATEI]... ORDNER...\n";
  return 2;
}

bool leseAuftrag(int argc, char ** argv, SAuftrag & auftrag)
{
  for (int i = 1; i < argc; ++i)
  {
    const std::string argument = argv[i];
    if (argument == "--klassen")
      auftrag.klassen = true;
    else if (argument == "--operatoren")
      auftrag.operatoren = true;
    else if (argument == "--sammler")
      auftrag.sammler = true;
    else if (argument == "--ohne" && i + 1 < argc)
      auftrag.ohne.emplace_back(argv[++i]);
    else if (argument.rfind("--", 0) == 0)
      return false;
    else
      auftrag.ordner.push_back(argument);
  }
  return !auftrag.ordner.empty();
}

// Scans one folder from inside it: file names run through the game's name resolution, which would send
// a folder called sound/ or data/ to the media folders of the setting.
void scanneOrdner(const SAuftrag & auftrag, SErgebnis & ergebnis)
{
  const CDateiName hier("./");
  CKlassenParser klassenParser;
  AStreamProvider koepfe(hier, "*.h");
  for (const std::string & datei : auftrag.ohne)
    koepfe.exkludiereDatei(datei);
  koepfe.kalkuliereDateiNamen();
  const std::set<CKlasse> klassen = klassenParser.parse(koepfe);
  ergebnis.klassen.insert(klassen.begin(), klassen.end());

  COperatorenParser operatorenParser;
  AStreamProvider quellen(hier, "*.cpp");
  for (const std::string & datei : auftrag.ohne)
    quellen.exkludiereDatei(datei);
  quellen.kalkuliereDateiNamen();
  const std::set<COperator> operatoren = operatorenParser.parse(quellen);
  ergebnis.operatoren.insert(operatoren.begin(), operatoren.end());

  if (auftrag.sammler)
  {
    CKlassenNamenSammler sammler(hier);
    for (const std::string & datei : auftrag.ohne)
      sammler.exkludiereDatei(datei);
    sammler.parse();
    const std::set<std::string> ohne = sammler.getAlleAttributsKlassenOhneOperatoren();
    ergebnis.attributsKlassenOhneOperator.insert(ohne.begin(), ohne.end());
  }
}
} // namespace

int main(int argc, char ** argv)
{
  SAuftrag auftrag;
  if (!leseAuftrag(argc, argv, auftrag))
    return zeigeAufruf();
  std::cout.imbue(std::locale::classic());

  SErgebnis ergebnis;
  const std::filesystem::path start = std::filesystem::current_path();
  int rueckgabe = 0;
  for (const std::string & ordner : auftrag.ordner)
  {
    std::error_code fehler;
    std::filesystem::current_path(start, fehler);
    std::filesystem::current_path(ordner, fehler);
    if (fehler)
    {
      CLog::fehler("Ordner " + ordner + " kann nicht gelesen werden: " + fehler.message());
      rueckgabe = 1;
      continue;
    }
    scanneOrdner(auftrag, ergebnis);
  }
  std::error_code fehler;
  std::filesystem::current_path(start, fehler);

  if (auftrag.klassen)
  {
    std::cout << "Klassen:\n";
    // A text that ends without a further class leaves a record without a name; it says nothing.
    for (const CKlasse & klasse : ergebnis.klassen)
      if (!klasse.getName().empty())
        std::cout << klasse;
    std::cout << '\n';
  }
  if (auftrag.operatoren)
  {
    std::cout << "Ausgabeoperatoren:\n";
    for (const COperator & op : ergebnis.operatoren)
      std::cout << op;
    std::cout << '\n';
  }
  if (auftrag.sammler)
  {
    std::cout << "Attributklassen ohne Ausgabeoperator:\n";
    for (const std::string & klasse : ergebnis.attributsKlassenOhneOperator)
      std::cout << '\t' << klasse << '\n';
    std::cout << '\n';
  }
  std::cout << "Attribute ohne Ausgabe:\n";
  for (const CKlasse & klasse : CKlassenParser().vergleicheKlassenMitOperatoren(ergebnis.klassen, ergebnis.operatoren))
    std::cout << klasse;
  return rueckgabe;
}
