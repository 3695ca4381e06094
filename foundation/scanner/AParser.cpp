/*
 * Tests single words of source text and follows the braces of a class body. A parser calls
 * starteKlammernCount before each body and then hands every word to klammernZaehler. A "};" at
 * depth 1 sets the flag behind istKlasseZuende, which stays set until the next start.
 */
#include "foundation/scanner/AParser.h"

bool AParser::istKorrekterKlassenName(const std::string & wort) const
{
  // The length test stands first because front() and back() are undefined on an empty string.
  return wort.size() >= 4 && mKorrekteAnfangsBuchstabenFuerKlassenNamen.find(wort.front()) != std::string_view::npos &&
         mFalscheEndBuchstabenFuerKlassenNamen.find(wort.back()) == std::string_view::npos;
}

bool AParser::istPointerKlassenName(const std::string & wort) const
{
  // "PKlasse" is tested as "CKlasse".
  return !wort.empty() && wort.front() == 'P' && istKorrekterKlassenName("C" + wort.substr(1));
}

void AParser::klammernZaehler(const std::string & wort)
{
  if (wort == "{")
    ++mKlammerTiefe;
  else if (wort == "}")
    --mKlammerTiefe;
  else if (wort == "};" && mKlammerTiefe == 1)
  {
    mKlammerTiefe = 0;
    mKlasseZuende = true;
  }
}

void AParser::starteKlammernCount()
{
  mKlammerTiefe = 0;
  mKlasseZuende = false;
}

bool AParser::endetStringMit(const std::string & text, const std::string & ende)
{
  // Without the size test the unsigned difference would wrap round for a shorter text.
  return text.size() >= ende.size() && text.compare(text.size() - ende.size(), ende.size(), ende) == 0;
}

bool AParser::enthaeltString(const std::string & text, const std::string & teil)
{
  return text.find(teil) != std::string::npos;
}

std::string AParser::leseBisZeichen(std::istream & ein, char zeichen)
{
  std::string gelesen;
  char c = 0;
  while (ein >> c)
  {
    gelesen += c;
    if (c == zeichen)
      break;
  }
  return gelesen;
}

bool AParser::leseWort(std::istream & ein, std::string & wort)
{
  wort.clear();
  return static_cast<bool>(ein >> wort);
}
