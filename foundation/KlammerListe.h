#pragma once

#include "foundation/CListenText.h"
#include "foundation/TRegister.h"

#include <istream>
#include <map>
#include <string>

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

// Reads a list in braces: one character (the opening brace, not checked), then items until the next
// non-blank character is the closing one ('}' unless given). liesEintrag reads one item and says
// whether it could. Reading stops at the end of the input or at the first unreadable item; it never
// waits for a closing brace.
template <typename TLeser>
EListenEnde leseKlammerListe(std::istream & ein, TLeser liesEintrag, char schluss = '}')
{
  char zeichen = 0;
  ein >> zeichen;
  while (ein >> zeichen)
  {
    if (zeichen == schluss)
      return EListenEnde::Geschlossen;
    ein.putback(zeichen);
    if (!liesEintrag())
      return EListenEnde::EintragUnlesbar;
  }
  return EListenEnde::EingabeZuEnde;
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
// not checked); a later entry of the same name replaces the earlier one. A bad entry is logged with
// its line and name and skipped; the others are kept; a name given twice is logged with both lines. zeilen, where given, takes each name's line.
template <typename TWert>
SListenBericht leseZuordnungsListe(CListenText & text, TRegister<std::string, TWert> & liste,
                                   std::map<std::string, int> * zeilen = nullptr)
{
  std::string name;
  TWert wert{};
  std::map<std::string, int> gesehen; // the line of each name, so that a second one names both
  return text.leseListe(
    '}',
    [&](std::istream & zeile, std::string & schluessel) {
      char trenner = 0;
      wert = TWert{};
      const bool gelesen = static_cast<bool>(zeile >> name);
      schluessel = name;
      return gelesen && static_cast<bool>(zeile >> trenner >> wert);
    },
    [&]() {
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
