#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CDateiName.h"

#include <istream>
#include <list>
#include <set>
#include <string>

// Collects from the header files of one folder every class name, every class that declares a stream
// output operator and every class used as an attribute's type, and from these the attribute classes
// without an output operator. It reads the headers word by word as they are, comments included, and
// uses neither the comment filter nor the parsers.
class BRODMIN_API CKlassenNamenSammler
{
public:
  CKlassenNamenSammler();
  // The folder's text must end with the path separator.
  explicit CKlassenNamenSammler(const CDateiName & verzeichnis);
  virtual ~CKlassenNamenSammler() = default;

  void exkludiereDatei(const std::string & dateiName);

  // Runs the three passes; the attribute pass needs the class names of the first.
  void parse();
  void parseKlasse(std::istream & ein);

  const std::set<std::string> & getAlleKlassen() const { return mAlleKlassen; }
  const std::set<std::string> & getAlleKlassenMitSchreibOperatoren() const { return mKlassenMitSchreibOperatoren; }
  const std::set<std::string> & getAlleAttributsKlassen() const { return mAttributsKlassen; }
  std::set<std::string> getAlleAttributsKlassenOhneOperatoren() const;
  bool istInAlleKlassenEnthalten(const std::string & name) const { return mAlleKlassen.count(name) > 0; }

private:
  std::list<CDateiName> getHeaderDateiNamen() const;
  std::list<CDateiName> getSourceDateiNamen() const;
  std::list<CDateiName> getDateiNamen(const std::string & maske) const;
  bool istExkludiert(const CDateiName & name) const { return mExklusionen.count(name.getName()) > 0; }
  // At least 4 characters, first one of the first letters, last none of the wrong last characters,
  // and no ":" anywhere, so a qualified name never counts.
  bool istKorrekterKlassenName(const std::string & wort) const;
  static bool istAttributBezeichner(const std::string & wort);
  static bool endetStringMit(const std::string & text, const std::string & ende);

  std::set<std::string> sammeleKlassenNamen(std::istream & ein) const;
  std::set<std::string> sammeleSchreibOperatoren(std::istream & ein) const;
  std::set<std::string> sammeleAttribute(std::istream & ein) const;

  void sucheAlleKlassenNamen();
  void sucheAlleKlassenMitSchreibOperatoren();
  void sucheAlleKlassenDieAttributeInAnderenKlassenSind();
  // Runs sammele over every readable, not excluded header and adds what it returns (and passes the
  // filter) to ziel.
  template <typename TSammeln, typename TFilter>
  void durchlaufeHeader(TSammeln sammele, TFilter nimm, std::set<std::string> & ziel) const;

  CDateiName mVerzeichnis;
  std::set<std::string> mExklusionen; // full names: folder text followed by the file name
  std::string mAnfangsBuchstaben; // "CATIKF"
  std::string mFalscheEndBuchstaben; // ");*>,"
  std::set<std::string> mAlleKlassen;
  std::set<std::string> mKlassenMitSchreibOperatoren;
  std::set<std::string> mAttributsKlassen;
};
