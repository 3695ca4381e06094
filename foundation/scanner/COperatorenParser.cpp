/*
 * Turns source texts into records of what their output operators write. Each file goes through the
 * comment filter and is then read word by word from one stream, whose position is the state the
 * steps share: the head search stops right behind the class word, and the attribute search goes on
 * from there. A matching word is sorted as attribute or call, cut down to the bare name and put
 * into a set, so repeats merge.
 */
#include "foundation/scanner/COperatorenParser.h"

#include "foundation/scanner/AStreamProvider.h"
#include "foundation/scanner/CKommentarFilter.h"

#include <algorithm>
#include <utility>

std::set<COperator> COperatorenParser::parse(AStreamProvider & provider)
{
  std::set<COperator> operatoren;
  for (provider.Anfang(); !provider.istFertig(); provider.Weiter())
  {
    CKommentarFilter text(provider.getElement());
    const std::set<COperator> gefunden = parseOperatorDefinitionen(text);
    // Inserting into a set leaves an equal element in place, so of two files with an operator for
    // the same class the one read earlier counts.
    operatoren.insert(gefunden.begin(), gefunden.end());
  }
  return operatoren;
}

std::set<COperator> COperatorenParser::parseOperatorDefinitionen(std::istream & ein)
{
  std::set<COperator> operatoren;
  // A stream that failed without reaching its end counts as ended.
  while (ein.good())
  {
    COperator op = parseNaechsteOperatorDefinition(ein);
    if (!op.getFuerKlasse().empty())
      operatoren.insert(op);
  }
  return operatoren;
}

COperator COperatorenParser::parseNaechsteOperatorDefinition(std::istream & ein)
{
  COperator op;
  op.setFuerKlasse(findeOperatorName(ein));
  if (!op.getFuerKlasse().empty())
    findeOperatorAttribute(ein, op);
  return op;
}

std::string COperatorenParser::findeOperatorName(std::istream & ein)
{
  std::string wort;
  while (leseWort(ein, wort))
  {
    if (wort != "operator<<(")
      continue;
    // Position alone decides here: the four words are dropped unchecked, so "std::ostream" passes
    // for "ostream", and the word after them is the class.
    eat(ein, "ostream");
    eat(ein, "&");
    eat(ein, "os,");
    eat(ein, "const");
    std::string name;
    leseWort(ein, name);
    starteKlammernCount();
    return name;
  }
  return {};
}

void COperatorenParser::findeOperatorAttribute(std::istream & ein, COperator & op)
{
  std::set<std::string> attribute;
  std::set<std::string> methoden;
  std::string wort;
  while (!istOperatorZuende() && leseWort(ein, wort))
  {
    klammernZaehler(wort);
    if (istObjektMitAttribut(wort))
    {
      stripObjekt(wort);
      attribute.insert(wort);
    }
    else if (istObjektMitMethodenAufruf(wort))
    {
      // "foo.speichere(" followed by "os, 5 );" becomes "foo.speichere(os,5)"; the ";" left in the
      // stream is the next word and matches neither test.
      if (endetStringMit(wort, "("))
        wort += leseBisZeichen(ein, ')');
      stripObjekt(wort);
      methoden.insert(wort);
    }
  }
  op.setAttribute(std::move(attribute));
  op.setSpeicherMethoden(std::move(methoden));
}

void COperatorenParser::eat(std::istream & ein, const std::string & /*erwartet*/)
{
  std::string wort;
  leseWort(ein, wort);
}

bool COperatorenParser::istObjektMitAttribut(const std::string & wort)
{
  return (enthaeltString(wort, ".m") || enthaeltString(wort, "->m")) && !endetStringMit(wort, "();") &&
         !endetStringMit(wort, "()");
}

bool COperatorenParser::istObjektMitMethodenAufruf(const std::string & wort)
{
  return (enthaeltString(wort, ".") || enthaeltString(wort, "->")) &&
         (endetStringMit(wort, "();") || endetStringMit(wort, "()") || endetStringMit(wort, "("));
}

void COperatorenParser::entferneSemikolon(std::string & wort)
{
  if (endetStringMit(wort, ";"))
    wort.pop_back();
}

void COperatorenParser::entferneAeussereKlammer(std::string & wort)
{
  // A bracket with its partner in the word belongs to a call and stays, as in "getX()".
  if (endetStringMit(wort, ")") && !enthaeltString(wort, "("))
    wort.pop_back();
}

void COperatorenParser::stripObjekt(std::string & wort)
{
  const std::size_t punkt = wort.find('.');
  if (punkt != std::string::npos)
    wort.erase(0, punkt + 1);
  else
  {
    // The arrow's two characters go with the object.
    const std::size_t pfeil = wort.find_first_of("->");
    if (pfeil != std::string::npos)
      wort.erase(0, std::min(wort.size(), pfeil + 2));
  }
  // The semicolon has to go first, or it would hide the bracket: "mWert);" becomes "mWert)" and
  // then "mWert".
  entferneSemikolon(wort);
  entferneAeussereKlammer(wort);
}
