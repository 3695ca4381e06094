#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/scanner/AParser.h"
#include "foundation/scanner/CKlasse.h"
#include "foundation/scanner/COperator.h"

#include <istream>
#include <set>
#include <string>

class AStreamProvider;

// Finds the class declarations of header texts and their attributes, and holds them against what the
// classes' output operators write.
//
// An attribute is a type word followed by a word ending in ";". Only type words that look like one of
// our class names (see AParser) or are one of the basic types "int", "DWORD", "char", "bool" and
// "float" count, so std:: types, pointers and templates are not seen. A body must open with a "{"
// word of its own and ends with the word "};" at depth 1; a nested type closed with "};" keeps the
// outer class open, and its search for attributes runs on into the text that follows.
class BRODMIN_API CKlassenParser : public AParser
{
public:
  CKlassenParser();
  CKlassenParser(const CKlassenParser &) = default;
  CKlassenParser & operator=(const CKlassenParser &) = default;

  // All files of the provider, each read without its comments; the first record of a name stays.
  std::set<CKlasse> parse(AStreamProvider & provider);
  // A text without any further class gives a record named after the last "class" word's follower, or
  // an empty name, without attributes.
  std::set<CKlasse> parseKlassenDeklarationen(std::istream & ein);
  CKlasse parseNaechsteKlassenDeklaration(std::istream & ein);

  // Per class, the non-static attributes that its output operator does not mention, or all of them
  // when no operator carries exactly the class's name; classes with nothing missing are left out.
  std::set<CKlasse> vergleicheKlassenMitOperatoren(const std::set<CKlasse> & klassen,
                                                   const std::set<COperator> & operatoren) const;

private:
  std::string findeKlassenName(std::istream & ein);
  void findeAttribute(std::istream & ein, CKlasse & klasse);
  static bool istForwardDeklaration(const std::string & wort);
  bool istBasisTyp(const std::string & wort) const { return mBasisTypen.count(wort) > 0; }
  static bool istAttributBezeichner(const std::string & wort);
  static void stripAttributBezeichner(std::string & wort);
  bool istStatischAktiv() const { return mStatischAktiv; }

  static bool existiertOperatorFuerKlasse(const std::set<COperator> & operatoren, const std::string & klasse);
  static COperator getOperatorFuerKlasse(const std::set<COperator> & operatoren, const std::string & klasse);

  std::set<std::string> mBasisTypen;
  bool mStatischAktiv = false; // set by the word "static", cleared at the end of a declaration
};
