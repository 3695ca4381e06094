#pragma once

#include <cstdint>
#include <istream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

// The headless runner's command file: one command per line, "<step> <command text>", empty lines
// and lines starting with '#' ignored, "\r\n" accepted. "<step> @<seat> <command text>" sends the
// command for the player of that seat (from 1) instead of the local player. Shared by the runner and
// its fuzz target.
struct SBefehlsZeile
{
  std::uint32_t schritt;
  std::string text;
  int zeile;    // line in the file, from 1
  int sitz = 0; // 0: the local player
};

// Reads every line of inhalt into befehle. False at the first line without a step number, with
// "<name>:<line>: ..." in fehler.
inline bool leseBefehlsZeilen(const std::string & inhalt, const std::string & name, std::vector<SBefehlsZeile> & befehle,
                              std::string & fehler)
{
  std::istringstream ein(inhalt);
  std::string zeile;
  int nummer = 0;
  while (std::getline(ein, zeile))
  {
    ++nummer;
    if (!zeile.empty() && zeile.back() == '\r')
      zeile.pop_back();
    if (zeile.empty() || zeile[0] == '#')
      continue;
    std::istringstream teile(zeile);
    teile.imbue(std::locale::classic());
    long schritt = -1;
    if (!(teile >> schritt) || schritt < 0 || schritt > 0x7fffffff)
    {
      fehler = name + ":" + std::to_string(nummer) + ": die Zeile beginnt nicht mit einer Schrittzahl";
      return false;
    }
    long sitz = 0;
    if ((teile >> std::ws).peek() == '@')
    {
      teile.get();
      if (!(teile >> sitz) || sitz < 1 || sitz > 16)
      {
        fehler = name + ":" + std::to_string(nummer) + ": nach '@' steht keine Sitznummer";
        return false;
      }
    }
    std::string rest;
    std::getline(teile >> std::ws, rest);
    befehle.push_back({static_cast<std::uint32_t>(schritt), rest, nummer, static_cast<int>(sitz)});
  }
  return true;
}
