#pragma once

#include "foundation/BrodminAPI.h"

#include <istream>
#include <string>
#include <string_view>

// What the source scanner's two parsers share: the tests on single words and the brace counting that
// tells where a class body ends. A word is what formatted string extraction returns, a run of
// characters without white space; the parsers see source texts only word by word.
class BRODMIN_API AParser
{
public:
  AParser() = default;
  AParser(const AParser &) = default;
  AParser & operator=(const AParser &) = default;
  virtual ~AParser() = default;

  // The letters a class-like type name may start with, and the characters it must not end with.
  static constexpr std::string_view mKorrekteAnfangsBuchstabenFuerKlassenNamen = "CATIKF";
  static constexpr std::string_view mFalscheEndBuchstabenFuerKlassenNamen = ");*>,";

protected:
  // At least 4 characters, first one of "CATIKF", last none of ");*>,".
  bool istKorrekterKlassenName(const std::string & wort) const;
  // "PName" whose "CName" is a class name.
  bool istPointerKlassenName(const std::string & wort) const;
  // Only whole words count: "{" and "}" move the depth; "};" ends the class only at depth 1, so a
  // nested type's "};" at depth 2 leaves the depth as it is.
  void klammernZaehler(const std::string & wort);
  void starteKlammernCount();
  bool istKlasseZuende() const { return mKlasseZuende; }

  static bool endetStringMit(const std::string & text, const std::string & ende);
  static bool enthaeltString(const std::string & text, const std::string & teil);
  // Reads characters, skipping white space, up to and including zeichen or to the end of the stream.
  static std::string leseBisZeichen(std::istream & ein, char zeichen);
  // The next word; false, with the word emptied, at the end of the text or on a failed read, so that
  // a loop never takes the previous word a second time.
  static bool leseWort(std::istream & ein, std::string & wort);

private:
  int mKlammerTiefe = 0;
  bool mKlasseZuende = false; // set by "};" at depth 1
};
