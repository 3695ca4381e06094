#pragma once

// Test-only: the damage an edit does to a data file, generated over a shipped file's own tokens: each
// bracket and quote lost and doubled, each name the grammar knows misspelt, each number that stands
// alone pushed far beyond any range. A reader is checked against them for silent changes: a damaged
// text that reads as something else than the whole one must be named in the log with file and line.

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

struct SDatenSchaden
{
  std::string art;  // what was done, for the report
  std::string text; // the damaged file
  int zeile = 0;    // where, from 1
};

namespace datenschaeden
{
inline bool istWortZeichen(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == ':'; }

inline int zeileBei(const std::string & text, std::size_t stelle)
{
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(stelle), '\n'));
}

// At most `hoechstens` of the places, spread evenly over the file (a file's places are alike in kind;
// the spread reaches its beginning, middle and end).
inline std::vector<std::size_t> verteilt(const std::vector<std::size_t> & stellen, std::size_t hoechstens)
{
  if (stellen.size() <= hoechstens)
    return stellen;
  std::vector<std::size_t> auswahl;
  for (std::size_t i = 0; i < hoechstens; ++i)
    auswahl.push_back(stellen[i * stellen.size() / hoechstens]);
  return auswahl;
}
} // namespace datenschaeden

// `namen`: the words the grammar knows at their place (keywords, kinds, names of other files' entries);
// each of their occurrences is misspelt. At most `hoechstens` cases of each kind.
inline std::vector<SDatenSchaden> erzeugeDatenSchaeden(const std::string & text, const std::set<std::string> & namen,
                                                       std::size_t hoechstens = 40)
{
  using namespace datenschaeden;
  std::vector<SDatenSchaden> schaeden;
  std::vector<std::size_t> klammern;
  std::vector<std::size_t> anfuehrung;
  std::vector<std::pair<std::size_t, std::size_t>> woerter; // start, length
  std::vector<std::pair<std::size_t, std::size_t>> zahlen;
  for (std::size_t i = 0; i < text.size();)
  {
    const char c = text[i];
    if (std::string("{}[]()<>").find(c) != std::string::npos)
      klammern.push_back(i);
    if (c == '"')
      anfuehrung.push_back(i);
    if (!istWortZeichen(c) && c != '-' && c != '.')
    {
      ++i;
      continue;
    }
    std::size_t ende = i;
    while (ende < text.size() && (istWortZeichen(text[ende]) || text[ende] == '-' || text[ende] == '.'))
      ++ende;
    const std::string wort = text.substr(i, ende - i);
    // Only a token that stands alone: a digit inside a file name is part of the name.
    const bool alleine = (i == 0 || std::string(" \t\n\r{}[]()<>,\"=").find(text[i - 1]) != std::string::npos) &&
                         (ende == text.size() || std::string(" \t\n\r{}[]()<>,\"=").find(text[ende]) != std::string::npos);
    if (alleine && namen.count(wort) != 0)
      woerter.emplace_back(i, wort.size());
    else if (alleine && std::all_of(wort.begin(), wort.end(), [](char z) { return std::isdigit(static_cast<unsigned char>(z)) || z == '.' || z == '-'; }) &&
             std::any_of(wort.begin(), wort.end(), [](char z) { return std::isdigit(static_cast<unsigned char>(z)); }))
      zahlen.emplace_back(i, wort.size());
    i = ende;
  }
  const auto fuege = [&](const std::string & art, std::size_t stelle, std::size_t laenge, const std::string & neu) {
    schaeden.push_back({art, text.substr(0, stelle) + neu + text.substr(stelle + laenge), zeileBei(text, stelle)});
  };
  for (std::size_t stelle : verteilt(klammern, hoechstens))
    fuege(std::string("Klammer ") + text[stelle] + " fehlt", stelle, 1, "");
  for (std::size_t stelle : verteilt(klammern, hoechstens))
    fuege(std::string("Klammer ") + text[stelle] + " doppelt", stelle, 1, std::string(2, text[stelle]));
  for (std::size_t stelle : verteilt(anfuehrung, hoechstens))
    fuege("Anfuehrungszeichen fehlt", stelle, 1, "");
  for (std::size_t stelle : verteilt(anfuehrung, hoechstens))
    fuege("Anfuehrungszeichen doppelt", stelle, 1, "\"\"");
  std::vector<std::size_t> wortNummern(woerter.size());
  for (std::size_t i = 0; i < woerter.size(); ++i)
    wortNummern[i] = i;
  for (std::size_t i : verteilt(wortNummern, hoechstens))
  {
    const auto [stelle, laenge] = woerter[i];
    std::string wort = text.substr(stelle, laenge);
    wort[laenge > 1 ? 1 : 0] = wort[laenge > 1 ? 1 : 0] == 'q' ? 'x' : 'q';
    fuege("Name verschrieben", stelle, laenge, wort);
  }
  std::vector<std::size_t> zahlNummern(zahlen.size());
  for (std::size_t i = 0; i < zahlen.size(); ++i)
    zahlNummern[i] = i;
  for (std::size_t i : verteilt(zahlNummern, hoechstens))
  {
    const auto [stelle, laenge] = zahlen[i];
    fuege("Zahl ausserhalb", stelle, laenge, "99999999999");
  }
  return schaeden;
}
