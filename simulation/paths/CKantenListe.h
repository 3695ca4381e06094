#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <list>

class CKnotenListe;
class CWegeKante;

// The owning list of a graph's edges, in insertion order, bound to the node list of its pair.
// A graph deletes an edge list before its node list, so edges go before their nodes.
class NORVELT_API CKantenListe
{
public:
  using TListe = std::list<CWegeKante *>;

  explicit CKantenListe(CKnotenListe & knotenListe) : mpKnotenListe(&knotenListe) {}
  CKantenListe(const CKantenListe &) = delete;
  CKantenListe & operator=(const CKantenListe &) = delete;
  virtual ~CKantenListe() { clear(); }

  void clear();
  // Takes the edge out and frees it, only if this list holds it: a list frees what it owns and
  // nothing another list holds. False when it did not hold it.
  bool remove(CWegeKante * kante);
  bool enthaelt(const CWegeKante * kante) const;
  void push_back(CWegeKante * kante) { mListe.push_back(kante); }
  const TListe & getListe() const { return mListe; }
  TListe::const_iterator begin() const { return mListe.begin(); }
  TListe::const_iterator end() const { return mListe.end(); }
  std::size_t size() const { return mListe.size(); }
  CKnotenListe & getKnotenListe() const { return *mpKnotenListe; }

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CKantenListe & liste);

private:
  TListe mListe;
  CKnotenListe * mpKnotenListe;
};

// "KantenListe {", one edge a line, "}".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKantenListe & liste);
// Deletes what the list held, then reads edges until "}" or the end of the input.
NORVELT_API std::istream & operator>>(std::istream & ein, CKantenListe & liste);
