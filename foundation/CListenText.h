#pragma once

#include "foundation/CLog.h"
#include "foundation/LeseRegel.h"

#include <algorithm>
#include <cctype>
#include <istream>
#include <locale>
#include <sstream>
#include <string>

// How reading a list in braces ended; also used by the readers of KlammerListe.h.
enum class EListenEnde
{
  Geschlossen,     // at its closing brace
  EingabeZuEnde,   // the input ended before the closing brace
  EintragUnlesbar, // an item could not be read
};

// What one list gave: how it ended, how many entries were taken and how many were skipped.
struct SListenBericht
{
  EListenEnde mEnde = EListenEnde::EingabeZuEnde;
  int mGelesen = 0;
  int mUebergangen = 0;
};

// A list file held whole in memory (read through CDatei, so under its limits) and walked entry by
// entry with line numbers. The readers of the game's lists of "name = value" entries (path register,
// layout rectangles, picture sizes) go through it, so that one bad entry is logged with
// its line and key and skipped, and the entries before and after it are kept.
class CListenText
{
public:
  CListenText(std::string inhalt, std::string name) : mInhalt(std::move(inhalt)), mName(std::move(name)) {}

  // Everything that is left in the stream.
  static CListenText ausStrom(std::istream & ein, std::string name)
  {
    merkeLesenNachRegel(ein);
    std::ostringstream inhalt;
    if (ein.rdbuf() && ein.good())
      inhalt << ein.rdbuf();
    return CListenText(inhalt.str(), std::move(name));
  }

  const std::string & getName() const { return mName; }
  int getZeile() const { return mZeile; }
  bool istZuEnde()
  {
    ueberspringeLeeres();
    return mPos >= mInhalt.size();
  }

  // After a file's last list nothing but blanks may follow (a closing mark doubled in an edit ends the
  // list early, and what stands after it would be lost without a word): named with its line.
  bool pruefeEnde()
  {
    if (istZuEnde())
      return true;
    CLog::fehler(mName + ", Zeile " + std::to_string(mZeile) + ": nach dem Ende der Liste steht noch \"" +
                 mInhalt.substr(mPos, std::min<std::size_t>(mInhalt.find_first_of("\r\n", mPos) - mPos, 40)) + "\"");
    return false;
  }

  // The next word (up to a blank); false at the end of the text.
  bool leseWort(std::string & wort)
  {
    ueberspringeLeeres();
    const std::size_t anfang = mPos;
    while (mPos < mInhalt.size() && !istLeer(mInhalt[mPos]))
      ++mPos;
    wort = mInhalt.substr(anfang, mPos - anfang);
    return !wort.empty();
  }

  // A list: its opening mark ("{" before "}"), then entries up to the closing mark. The opening mark is
  // taken whatever character stands there; another one is named with its line (a list that lost its
  // mark in an edit loses the first letter of its first entry with it). A list that never closes is
  // named with the line where the text ends.
  // lies(zeile, schluessel) reads one entry from the stream over the rest of its line and says whether
  // it could; schluessel names it for the log. An entry must end at a blank, the line end or the
  // closing mark; only then uebernimm() takes it. A bad entry is logged and the rest of its line
  // skipped. Several entries may share a line; the list may end on any line.
  template <typename TLeser, typename TUebernahme>
  SListenBericht leseListe(char schliessend, TLeser lies, TUebernahme uebernimm)
  {
    SListenBericht bericht;
    ueberspringeLeeres();
    if (mPos >= mInhalt.size())
    {
      CLog::fehler(mName + ": die Liste fehlt, die Eingabe ist zu Ende");
      return bericht;
    }
    const char oeffnend = schliessend == '}' ? '{' : schliessend == ')' ? '(' : schliessend == ']' ? '[' : '<';
    if (mInhalt[mPos] != oeffnend)
      CLog::fehler(mName + ", Zeile " + std::to_string(mZeile) + ": die Liste beginnt mit \"" +
                    std::string(1, mInhalt[mPos]) + "\" statt mit \"" + std::string(1, oeffnend) + "\"; gelesen wie \"" +
                    std::string(1, oeffnend) + "\"");
    ++mPos;
    while (mPos < mInhalt.size())
    {
      const std::size_t zeilenEnde = std::min(mInhalt.find('\n', mPos), mInhalt.size());
      std::istringstream zeile(mInhalt.substr(mPos, zeilenEnde - mPos));
      zeile.imbue(std::locale::classic());
      for (;;)
      {
        zeile >> std::ws;
        const int naechstes = zeile.peek();
        if (naechstes == std::istream::traits_type::eof())
          break;
        if (naechstes == schliessend)
        {
          mPos += static_cast<std::size_t>(zeile.tellg()) + 1;
          bericht.mEnde = EListenEnde::Geschlossen;
          return bericht;
        }
        std::string schluessel;
        const bool gelesen = lies(zeile, schluessel);
        const int danach = gelesen ? zeile.peek() : 0;
        if (gelesen && (danach == std::istream::traits_type::eof() || istLeer(static_cast<char>(danach)) ||
                        danach == schliessend))
        {
          uebernimm();
          ++bericht.mGelesen;
          continue;
        }
        ++bericht.mUebergangen;
        CLog::fehler(mName + ", Zeile " + std::to_string(mZeile) + ": Eintrag" +
                     (schluessel.empty() ? std::string() : " \"" + schluessel.substr(0, 80) + "\"") +
                     " ist fehlerhaft und wird uebergangen");
        break;
      }
      mPos = zeilenEnde;
      if (mPos < mInhalt.size())
      {
        ++mPos;
        ++mZeile;
      }
    }
    CLog::fehler(mName + ", Zeile " + std::to_string(mZeile) + ": endet vor der schliessenden Klammer");
    return bericht;
  }

private:
  static bool istLeer(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

  void ueberspringeLeeres()
  {
    while (mPos < mInhalt.size() && istLeer(mInhalt[mPos]))
      mZeile += mInhalt[mPos++] == '\n' ? 1 : 0;
  }

  std::string mInhalt;
  std::string mName;
  std::size_t mPos = 0;
  int mZeile = 1; // line of mPos, from 1
};
