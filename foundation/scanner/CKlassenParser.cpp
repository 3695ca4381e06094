/*
 * Turns header texts into CKlasse records and compares these with the output operators. For each
 * file the comments are filtered out first; then findeKlassenName moves to the next class and
 * findeAttribute reads on from there to the end of its body, both on the same stream, so their
 * order matters. Brace depth, end flag and static flag are member state shared by these steps.
 * vergleicheKlassenMitOperatoren works on finished records only and needs no stream.
 */
#include "foundation/scanner/CKlassenParser.h"

#include "foundation/scanner/AStreamProvider.h"
#include "foundation/scanner/CKommentarFilter.h"

// None of these passes istKorrekterKlassenName, as their first letters are not in "CATIKF", so
// they are listed by name.
CKlassenParser::CKlassenParser() : mBasisTypen{"int", "DWORD", "char", "bool", "float"} {}

std::set<CKlasse> CKlassenParser::parse(AStreamProvider & provider)
{
  std::set<CKlasse> klassen;
  // Anfang starts on the list as it stands, so the caller must have run kalkuliereDateiNamen
  // before.
  for (provider.Anfang(); !provider.istFertig(); provider.Weiter())
  {
    CKommentarFilter text(provider.getElement());
    const std::set<CKlasse> gefunden = parseKlassenDeklarationen(text);
    klassen.insert(gefunden.begin(), gefunden.end());
  }
  return klassen;
}

std::set<CKlasse> CKlassenParser::parseKlassenDeklarationen(std::istream & ein)
{
  std::set<CKlasse> klassen;
  // A stream that failed without reaching its end counts as ended.
  while (ein.good())
    klassen.insert(parseNaechsteKlassenDeklaration(ein));
  return klassen;
}

CKlasse CKlassenParser::parseNaechsteKlassenDeklaration(std::istream & ein)
{
  CKlasse klasse(findeKlassenName(ein));
  findeAttribute(ein, klasse);
  return klasse;
}

std::string CKlassenParser::findeKlassenName(std::istream & ein)
{
  std::string wort;
  std::string name;
  while (leseWort(ein, wort))
  {
    if (wort != "class")
      continue;
    leseWort(ein, name);
    if (istForwardDeklaration(name))
      continue;
    if (endetStringMit(name, "API"))
    {
      // An export marker stands between "class" and the name.
      leseWort(ein, name);
      // The count starts after the name, so braces read earlier have no influence on this body.
      starteKlammernCount();
      return name;
    }
    if (name == "template")
      continue;
    starteKlammernCount();
    return name;
  }
  return name;
}

void CKlassenParser::findeAttribute(std::istream & ein, CKlasse & klasse)
{
  std::string typ;
  std::string attribut;
  // The end flag is tested before the read; the other way round, the first word after the class
  // would be lost to the next search.
  while (!istKlasseZuende() && leseWort(ein, typ))
  {
    klammernZaehler(typ);
    if (typ == "static")
      mStatischAktiv = true;
    // Ends declarations whose type is not recognised: in "static std::string mName;" the word
    // "mName;" arrives here, and without the reset the next attribute would count as static.
    if (endetStringMit(typ, ";"))
      mStatischAktiv = false;
    if (!istKorrekterKlassenName(typ) && !istBasisTyp(typ))
      continue;
    if (!leseWort(ein, attribut))
      return;
    // The follower may be a brace too. In "class CHaus : public CGebaeude {" the base class is
    // taken for a type word and "{" for its follower; uncounted, the depth would stay 0 and "};"
    // would not end the class.
    klammernZaehler(attribut);
    if (istAttributBezeichner(attribut))
    {
      stripAttributBezeichner(attribut);
      if (istStatischAktiv())
        klasse.fuegeStatischesAttributHinzu(attribut, typ);
      else
        klasse.fuegeNichtStatischesAttributHinzu(attribut, typ);
      // The word with the ";" was read as the follower and does not pass the test at the top of
      // the loop, so the flag is cleared here as well.
      mStatischAktiv = false;
    }
    else if (endetStringMit(attribut, ";"))
      mStatischAktiv = false;
  }
}

bool CKlassenParser::istForwardDeklaration(const std::string & wort)
{
  return endetStringMit(wort, ";") || endetStringMit(wort, ",") || endetStringMit(wort, ">");
}

bool CKlassenParser::istAttributBezeichner(const std::string & wort)
{
  return wort.size() >= 2 && endetStringMit(wort, ";") && !endetStringMit(wort, ");");
}

void CKlassenParser::stripAttributBezeichner(std::string & wort)
{
  if (!wort.empty())
    wort.pop_back();
}

std::set<CKlasse> CKlassenParser::vergleicheKlassenMitOperatoren(const std::set<CKlasse> & klassen,
                                                                 const std::set<COperator> & operatoren) const
{
  std::set<CKlasse> fehlend;
  for (const CKlasse & klasse : klassen)
  {
    // Attributes are removed from a copy, since elements of a set are const. With mName and mMaske
    // in the class and only mName in the operator, mMaske remains and the class is reported.
    CKlasse rest = klasse;
    rest.entferneStatischeAttribute();
    if (existiertOperatorFuerKlasse(operatoren, klasse.getName()))
    {
      const COperator op = getOperatorFuerKlasse(operatoren, klasse.getName());
      for (const std::string & attribut : klasse.getNichtStatischeAttribute())
        if (op.istAttributEnthalten(attribut))
          rest.enferneNichtStatischesAttribut(attribut);
    }
    if (rest.getAnzahlNichtStatischerAttribute() > 0)
      fehlend.insert(rest);
  }
  return fehlend;
}

bool CKlassenParser::existiertOperatorFuerKlasse(const std::set<COperator> & operatoren, const std::string & klasse)
{
  COperator gesucht;
  // A probe with nothing but the class name set; the lookup relies on COperator being ordered by
  // that name alone.
  gesucht.setFuerKlasse(klasse);
  return operatoren.count(gesucht) > 0;
}

COperator CKlassenParser::getOperatorFuerKlasse(const std::set<COperator> & operatoren, const std::string & klasse)
{
  COperator gesucht;
  gesucht.setFuerKlasse(klasse);
  const auto eintrag = operatoren.find(gesucht);
  return eintrag == operatoren.end() ? COperator() : *eintrag;
}
