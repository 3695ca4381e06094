#pragma once

#include "foundation/CListenText.h"
#include "foundation/LeseRegel.h"
#include "foundation/TRegister.h"

#include <istream>
#include <map>
#include <string>
#include <string_view>

// The next non-blank character without taking it, for a reader that reads a part only where it
// stands (a part later versions added to a text). The end of the input gives EOF and leaves the
// stream good, so that the reader's caller goes on as after a text without the part; a failed
// stream gives EOF as well.
inline int schaueNaechstesZeichen(std::istream & ein)
{
  if (!(ein >> std::ws) || ein.eof())
  {
    if (!ein.bad() && !ein.fail())
      ein.clear(ein.rdstate() & ~std::ios::eofbit);
    return std::char_traits<char>::eof();
  }
  return ein.peek();
}

// The opening brace that belongs to a closing one; 0 for a closing character without a partner.
constexpr char oeffnendeKlammer(char schluss)
{
  switch (schluss)
  {
  case '}': return '{';
  case ']': return '[';
  case ')': return '(';
  case '>': return '<';
  default: return 0;
  }
}

// What a list's items begin with: most never with the list's own opening brace, so a brace doubled
// in an edit is told from an item; the rows of a table ("[ [ 1 2 ] [ 3 4 ] ]") are lists themselves.
enum class EListenEintraege
{
  Einzeln,
  Listen,
};

// Reads a list in braces: the opening brace that belongs to the closing one ('}' unless given), then
// items until the next non-blank character is the closing one. liesEintrag reads one item and says
// whether it could. Reading stops at the end of the input or at the first unreadable item; it never
// waits for a closing brace.
//
// A brace lost or doubled in an edit would shift every item after it and the text would read as
// something else: another character where the list opens, or the opening brace again where an item
// of a list of single items begins, breaks the reading rule (the save's check names block and line).
template <typename TLeser>
EListenEnde leseKlammerListe(std::istream & ein, TLeser liesEintrag, char schluss = '}',
                             EListenEintraege eintraege = EListenEintraege::Einzeln)
{
  merkeLesenNachRegel(ein);
  const char oeffnung = oeffnendeKlammer(schluss);
  char zeichen = 0;
  if (!(ein >> zeichen))
    return EListenEnde::EingabeZuEnde;
  if (oeffnung != 0 && zeichen != oeffnung)
  {
    verletzeLeseRegel(ein, std::string("eine Liste beginnt mit \"") + zeichen + "\" statt mit \"" + oeffnung + "\"");
    return EListenEnde::EintragUnlesbar;
  }
  bool erstes = true;
  while (ein >> zeichen)
  {
    if (zeichen == schluss)
      return EListenEnde::Geschlossen;
    if (erstes && zeichen == oeffnung && eintraege == EListenEintraege::Einzeln)
    {
      verletzeLeseRegel(ein, std::string("die Klammer \"") + oeffnung + "\" einer Liste steht doppelt");
      return EListenEnde::EintragUnlesbar;
    }
    erstes = false;
    ein.putback(zeichen);
    if (!liesEintrag())
      return EListenEnde::EintragUnlesbar;
  }
  return EListenEnde::EingabeZuEnde;
}

// Reads the entries of a list whose opening mark is already taken, up to its closing mark, which is
// taken too; liesEintrag reads one entry and says whether the list goes on. Unlike leseKlammerListe
// this waits for the closing mark, for the lists of data files, whose text must be whole: the end of
// the input before it, or a mark of another list where an entry begins (one of fremdeMarken, a brace
// lost or doubled), breaks the reading rule with "<was>" and the line. False when the list did not close.
template <typename TLeser>
bool leseEintraegeBisSchluss(std::istream & ein, const std::string & was, TLeser liesEintrag, char schluss = '}',
                             std::string_view fremdeMarken = "{")
{
  merkeLesenNachRegel(ein);
  for (;;)
  {
    const int naechstes = schaueNaechstesZeichen(ein);
    if (naechstes == schluss)
    {
      ein.get();
      return true;
    }
    if (naechstes == std::char_traits<char>::eof())
    {
      if (!ein.bad())
      {
        ein.clear(ein.rdstate() & ~std::ios::failbit);
        verletzeLeseRegel(ein, was + ": \"" + std::string(1, schluss) + "\" fehlt, die Datei ist zu Ende");
      }
      return false;
    }
    if (fremdeMarken.find(static_cast<char>(naechstes)) != std::string_view::npos)
    {
      verletzeLeseRegel(ein, was + ": \"" + std::string(1, schluss) + "\" erwartet, \"" +
                               std::string(1, static_cast<char>(naechstes)) + "\" gefunden");
      return false;
    }
    if (!liesEintrag())
      return false;
  }
}

// The same for a list whose opening mark is read here: "{" for "}", as oeffnendeKlammer pairs them.
template <typename TLeser>
bool leseGanzeKlammerListe(std::istream & ein, const std::string & was, TLeser liesEintrag, char schluss = '}',
                           std::string_view fremdeMarken = "{")
{
  return leseMarke(ein, oeffnendeKlammer(schluss), was) &&
         leseEintraegeBisSchluss(ein, was, liesEintrag, schluss, fremdeMarken);
}

// After the last list of a data file nothing but blanks may follow: a closing brace doubled in an edit
// ends the file's list early, and what stands after it would be lost without a word. Breaks the rule
// with "<was>" and the line of the text that follows; true at the end of the input.
inline bool pruefeDateiEnde(std::istream & ein, const std::string & was)
{
  const int naechstes = schaueNaechstesZeichen(ein);
  if (naechstes == std::char_traits<char>::eof())
    return true;
  verletzeLeseRegel(ein, was + ": nach dem Ende der Liste steht noch \"" + std::string(1, static_cast<char>(naechstes)) +
                           "\"");
  return false;
}

// Reads a list in braces whose items are read with their own operator>>, appending them to the
// container. A list cut off before its closing brace ends with the last complete item.
template <typename TListe>
EListenEnde leseKlammerListeAn(std::istream & ein, TListe & liste)
{
  return leseKlammerListe(ein, [&]() {
    typename TListe::value_type eintrag;
    if (!(ein >> eintrag))
      return false;
    liste.push_back(eintrag);
    return true;
  });
}

// Reads a list in braces of entries "name = value" into a register (the separator is one character,
// taken whatever it is; another than "=" is named with its line); a later entry of the same name replaces the earlier one. A bad entry is logged with
// its line and name and skipped; the others are kept; a name given twice is logged with both lines. zeilen, where given, takes each name's line.
template <typename TWert>
SListenBericht leseZuordnungsListe(CListenText & text, TRegister<std::string, TWert> & liste,
                                   std::map<std::string, int> * zeilen = nullptr)
{
  std::string name;
  TWert wert{};
  char trenner = 0;
  std::map<std::string, int> gesehen; // the line of each name, so that a second one names both
  return text.leseListe(
    '}',
    [&](std::istream & zeile, std::string & schluessel) {
      trenner = 0;
      wert = TWert{};
      const bool gelesen = static_cast<bool>(zeile >> name);
      schluessel = name;
      return gelesen && static_cast<bool>(zeile >> trenner >> wert);
    },
    [&]() {
      if (trenner != '=')
        CLog::fehler(text.getName() + ", Zeile " + std::to_string(text.getZeile()) + ": \"" + name.substr(0, 80) +
                      "\" hat den Trenner \"" + std::string(1, trenner) + "\" statt \"=\"; gelesen wie \"=\"");
      liste.set(name, wert);
      const auto [stelle, neu] = gesehen.emplace(name, text.getZeile());
      if (!neu)
      {
        CLog::warnung(text.getName() + ", Zeilen " + std::to_string(stelle->second) + " und " +
                      std::to_string(text.getZeile()) + ": \"" + name.substr(0, 80) + "\" steht zweimal; es gilt Zeile " +
                      std::to_string(text.getZeile()));
        stelle->second = text.getZeile();
      }
      if (zeilen != nullptr)
        (*zeilen)[name] = text.getZeile();
    });
}
