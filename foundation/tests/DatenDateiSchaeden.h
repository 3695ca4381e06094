#pragma once

#include "foundation/tests/CLogMitschnitt.h"

#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// Damage as an edit does it to a data file, applied over the lines of a shipped file instead of one
// case picked by hand: a bracket or a quote lost or doubled, a name misspelt, a line deleted, a number
// beyond any range. Each kind is applied to every line where it can be.
struct SDatenDateiSchaden
{
  std::string mArt;
  int mZeile = 0; // from 1
  std::string mText;
};

inline std::vector<std::string> teileInZeilen(const std::string & text)
{
  std::vector<std::string> zeilen;
  std::istringstream ein(text);
  std::string zeile;
  while (std::getline(ein, zeile))
    zeilen.push_back(zeile);
  return zeilen;
}

// A long file of lines alike can be damaged on every n-th line (its first and last lines always), to
// keep the run short; the kinds stay all.
inline std::vector<SDatenDateiSchaden> erzeugeDatenDateiSchaeden(const std::string & text, std::size_t jedeNte = 1)
{
  const std::vector<std::string> zeilen = teileInZeilen(text);
  std::vector<SDatenDateiSchaden> schaeden;
  const auto mitZeile = [&](std::size_t nummer, const std::string & art, const std::string * ersatz) {
    std::string neu;
    for (std::size_t i = 0; i < zeilen.size(); ++i)
    {
      if (i == nummer && ersatz == nullptr)
        continue;
      neu += (i == nummer ? *ersatz : zeilen[i]) + "\n";
    }
    schaeden.push_back({art, static_cast<int>(nummer) + 1, neu});
  };
  for (std::size_t i = 0; i < zeilen.size(); ++i)
  {
    const std::string & zeile = zeilen[i];
    if (zeile.find_first_not_of(" \t\r") == std::string::npos ||
        (i % jedeNte != 0 && i > 1 && i + 2 < zeilen.size()))
      continue;
    mitZeile(i, "Zeile geloescht", nullptr);
    // The first and the last mark of each kind on the line, lost and doubled.
    for (const char marke : std::string("{}()[]\""))
      for (const std::size_t stelle : {zeile.find(marke), zeile.rfind(marke)})
      {
        if (stelle == std::string::npos)
          continue;
        const std::string verloren = zeile.substr(0, stelle) + zeile.substr(stelle + 1);
        const std::string doppelt = zeile.substr(0, stelle + 1) + zeile.substr(stelle);
        mitZeile(i, std::string("\"") + marke + "\" verloren", &verloren);
        mitZeile(i, std::string("\"") + marke + "\" doppelt", &doppelt);
      }
    // The first and the last name of four letters or more, its second letter changed.
    std::vector<std::pair<std::size_t, std::size_t>> namen;
    for (std::size_t anfang = 0; anfang < zeile.size(); ++anfang)
    {
      if (!std::isalpha(static_cast<unsigned char>(zeile[anfang])) ||
          (anfang > 0 && (std::isalnum(static_cast<unsigned char>(zeile[anfang - 1])) || zeile[anfang - 1] == '_')))
        continue;
      std::size_t ende = anfang;
      while (ende < zeile.size() && (std::isalnum(static_cast<unsigned char>(zeile[ende])) || zeile[ende] == '_'))
        ++ende;
      if (ende - anfang >= 4)
        namen.emplace_back(anfang, ende);
      anfang = ende;
    }
    for (std::size_t n = 0; n < namen.size() && n < 2; ++n)
    {
      const std::size_t anfang = n == 0 ? namen.front().first : namen.back().first;
      if (n == 1 && namen.size() == 1)
        break;
      std::string verschrieben = zeile;
      verschrieben[anfang + 1] = verschrieben[anfang + 1] == 'q' ? 'x' : 'q';
      mitZeile(i, n == 0 ? "Name verschrieben" : "letzter Name verschrieben", &verschrieben);
    }
    // The first number, made larger than any range of the game (a negative one may be a value the
    // field allows).
    for (std::size_t anfang = 0; anfang < zeile.size(); ++anfang)
    {
      if (!std::isdigit(static_cast<unsigned char>(zeile[anfang])) ||
          (anfang > 0 && (std::isalnum(static_cast<unsigned char>(zeile[anfang - 1])) || zeile[anfang - 1] == '_')))
        continue;
      std::size_t ende = anfang;
      while (ende < zeile.size() && std::isdigit(static_cast<unsigned char>(zeile[ende])))
        ++ende;
      const std::string gross = zeile.substr(0, anfang) + "99999999999" + zeile.substr(ende);
      mitZeile(i, "Zahl zu gross", &gross);
      break;
    }
  }
  return schaeden;
}

// The text of a shipped data file, by its path below data/ of the source tree.
inline std::string mitgelieferteDatei(const std::string & relativ)
{
  std::ifstream ein(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data" / relativ, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// What a reader took of each entry of a shipped list of one entry a line: one line an entry, headed by
// its line in the shipped file and its first word (the braces of the list are no entries); wert gives
// what was read for that word.
inline std::string eintraegeJeZeile(const std::vector<std::string> & zeilen,
                                    const std::function<std::string(const std::string &)> & wert)
{
  std::ostringstream aus;
  for (std::size_t i = 0; i < zeilen.size(); ++i)
  {
    std::istringstream woerter(zeilen[i]);
    std::string name;
    if (woerter >> name && name != "{" && name != "}")
      aus << i + 1 << ' ' << name << ' ' << wert(name) << '\n';
  }
  return aus.str();
}

// For readers whose result is written one line an entry, each headed by the entry's line in the
// shipped file and in its order: whether the entries of the first n lines read as in the whole file.
inline bool gleicheEintraegeBis(const std::string & ganz, const std::string & gelesen, int zeilen)
{
  std::istringstream a(ganz), b(gelesen);
  std::string ausGanz, ausGelesen;
  while (std::getline(a, ausGanz) && std::stoi(ausGanz) <= zeilen)
    if (!std::getline(b, ausGelesen) || ausGelesen != ausGanz)
      return false;
  return true;
}

// Reads every damaged form of a shipped text with lies (which gives what was read, as a text to
// compare) and checks that none changes what is read without a word: either the values are those of
// the whole text, or an error names the file and a line. A reader that leaves out an entry or stops
// at the damage keeps what stands before it: the lines above the damage read as in the whole text
// (vorher(gelesen, n) says whether what was read holds what the first n lines give; empty to leave
// that check out). ohne names the kinds of damage the file's grammar allows (a free list whose line
// may go); jedeNte as for erzeugeDatenDateiSchaeden. Counts the cases that were named, for the message.
inline void pruefeDatenDateiSchaeden(const std::string & text, const std::string & datei,
                                     const std::function<std::string(const std::string &)> & lies,
                                     const std::function<bool(const std::string & gelesen, int zeilen)> & vorher = {},
                                     const std::set<std::string> & ohne = {}, std::size_t jedeNte = 1)
{
  std::string ganz;
  {
    CLogMitschnitt log;
    ganz = lies(text);
    ASSERT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << datei << ": " << log.zeile(CLog::EStufe::Fehler, "");
  }
  int gemeldet = 0;
  int gleich = 0;
  for (const SDatenDateiSchaden & schaden : erzeugeDatenDateiSchaeden(text, jedeNte))
  {
    if (ohne.count(schaden.mArt) != 0)
      continue;
    SCOPED_TRACE(datei + ", Zeile " + std::to_string(schaden.mZeile) + ": " + schaden.mArt + "\n" +
                 teileInZeilen(text)[static_cast<std::size_t>(schaden.mZeile - 1)]);
    CLogMitschnitt log;
    const std::string gelesen = lies(schaden.mText);
    const std::string meldung = log.zeile(CLog::EStufe::Fehler, datei);
    if (gelesen == ganz && meldung.empty())
    {
      ++gleich;
      continue;
    }
    ++gemeldet;
    EXPECT_NE(meldung.find("Zeile "), std::string::npos)
      << "changed without naming file and line: " << log.zeile(CLog::EStufe::Fehler, "");
    if (vorher)
    {
      EXPECT_TRUE(vorher(gelesen, schaden.mZeile - 1)) << gelesen;
    }
  }
  // The damage reached the reader at all.
  EXPECT_GT(gemeldet, 0) << datei;
  std::cout << datei << ": " << gemeldet << " Schaeden mit Datei und Zeile gemeldet, " << gleich
            << " lesen dieselben Werte\n";
}
