#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/scanner/AParser.h"
#include "foundation/scanner/COperator.h"

#include <istream>
#include <set>
#include <string>

class AStreamProvider;

// Finds the stream output operators of implementation texts and what each one writes.
//
// A head is the word "operator<<(" followed by four words (stream type, "&", stream name, "const")
// and the class word, which keeps whatever is attached to it ("CFoo&"). A head written in another
// way, "operator<<(std::ostream" for instance, is not found. An operator's body has no recognised
// end: everything after the first head of a text counts as that operator's, and a second head in
// the same text is not found.
class BRODMIN_API COperatorenParser : public AParser
{
public:
  COperatorenParser() = default;

  // All files of the provider, each read without its comments; the first record of a name stays.
  std::set<COperator> parse(AStreamProvider & provider);
  std::set<COperator> parseOperatorDefinitionen(std::istream & ein);
  // A record with an empty class name when the text holds no further head.
  COperator parseNaechsteOperatorDefinition(std::istream & ein);

private:
  std::string findeOperatorName(std::istream & ein);
  void findeOperatorAttribute(std::istream & ein, COperator & op);
  // Discards one word; erwartet only documents what stands there.
  static void eat(std::istream & ein, const std::string & erwartet);
  static bool istOperatorZuende() { return false; }
  static bool istObjektMitAttribut(const std::string & wort);
  static bool istObjektMitMethodenAufruf(const std::string & wort);
  static void entferneSemikolon(std::string & wort);
  static void entferneAeussereKlammer(std::string & wort);
  // "objekt.mName;" -> "mName", "zeiger->getX()" -> "getX()".
  static void stripObjekt(std::string & wort);
};
