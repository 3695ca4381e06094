#pragma once

// The text form the node and the edge list share: "Name {", one object per line, "}". Reading
// stops at the closing brace, at end of input or at the first object that does not read (kept in
// the list, so its owner deletes it, with the stream failed for the caller to see).

#include "simulation/core/CSpielstandPruefung.h"

#include <istream>
#include <list>
#include <ostream>
#include <string>

template <typename T>
std::ostream & schreibeWegeListe(std::ostream & aus, const char * name, const std::list<T *> & liste)
{
  aus << name << " {\n";
  for (const T * objekt : liste)
    aus << *objekt << '\n';
  return aus << "}\n";
}

// Objects are built by their stream constructor, as the graph's save form makes them. An identity
// that stands twice fails the reading: references by identity could reach only one of the two.
template <typename T>
std::istream & leseWegeListe(std::istream & ein, std::list<T *> & liste)
{
  std::string bezeichnung;
  char zeichen = 0;
  if (!(ein >> bezeichnung >> zeichen))
    return ein;
  while (ein >> zeichen && zeichen != '}')
  {
    ein.putback(zeichen);
    liste.push_back(new T(ein));
    if (!ein)
      break;
    if (!liste.back()->hatEigeneID())
    {
      CSpielstandPruefung::fehler(ein, bezeichnung + ": die Kennung " + liste.back()->getObjektID() +
                                         " steht doppelt");
      break;
    }
  }
  return ein;
}
