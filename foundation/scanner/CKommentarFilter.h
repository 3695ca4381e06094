#pragma once

#include "foundation/BrodminAPI.h"

#include <istream>
#include <sstream>

// A source text with its comments taken out, read like any other stream by the source scanner's parsers.
// The whole text is filtered when the filter is made. It knows nothing of string or character
// literals: two slashes inside a literal start a line comment as well.
class BRODMIN_API CKommentarFilter : public std::stringstream
{
public:
  // Reads quelle to its end or to its first failed read.
  explicit CKommentarFilter(std::istream & quelle);
  ~CKommentarFilter() override = default;

private:
  void beginneMehrzeilenKommentar() { mInMehrzeilenKommentar = true; }
  void beendeMehrzeilenKommentar() { mInMehrzeilenKommentar = false; }
  bool istInMehrzeilenKommentar() const { return mInMehrzeilenKommentar; }
  static bool istZeilenEnde(char zeichen) { return zeichen == '\n'; }
  // Skips a line comment up to its line break, which stays in the text; an empty comment ends
  // at its own line break and leaves the next line alone.
  void uebergeheBisZeilenEnde(std::istream & quelle);
  void leseStreamEin(std::istream & quelle);

  bool mInMehrzeilenKommentar = false; // carries over from line to line while the text is read
};
