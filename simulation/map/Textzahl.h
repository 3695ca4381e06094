#pragma once

#include <istream>
#include <string>

// Reads a signed decimal number that must lie in [minimum, maximum]. A number outside is logged
// with its name and sets the stream's fail state; the target is only written when it is valid.
// Map texts carry bytes that other code uses as table indices, so a damaged text must not reach them.
template <typename TZiel>
bool leseZahlImBereich(std::istream & ein, TZiel & ziel, int minimum, int maximum, const char * name);

bool pruefeZahlImBereich(std::istream & ein, long long wert, int minimum, int maximum, const char * name);

template <typename TZiel>
bool leseZahlImBereich(std::istream & ein, TZiel & ziel, int minimum, int maximum, const char * name)
{
  long long wert = 0;
  if (!(ein >> wert) || !pruefeZahlImBereich(ein, wert, minimum, maximum, name))
    return false;
  ziel = static_cast<TZiel>(wert);
  return true;
}
