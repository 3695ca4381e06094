#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <list>

class CWegeKnoten;
class CWegeKnotenID;

// The owning list of a graph's nodes, in insertion order. Never copied: copies would share nodes.
class NORVELT_API CKnotenListe
{
public:
  using TListe = std::list<CWegeKnoten *>;

  CKnotenListe() = default;
  CKnotenListe(const CKnotenListe &) = delete;
  CKnotenListe & operator=(const CKnotenListe &) = delete;
  virtual ~CKnotenListe() { clear(); }

  // Deletes every node in list order.
  void clear();
  // Deletes the node and erases every entry of it.
  // Takes the node out and frees it, only if this list holds it (see CKantenListe::remove).
  bool remove(CWegeKnoten * knoten);
  bool enthaelt(const CWegeKnoten * knoten) const;
  void push_back(CWegeKnoten * knoten) { mListe.push_back(knoten); }
  const TListe & getListe() const { return mListe; }
  TListe::const_iterator begin() const { return mListe.begin(); }
  TListe::const_iterator end() const { return mListe.end(); }
  std::size_t size() const { return mListe.size(); }

  // The first node of this list with that identity, or null.
  CWegeKnoten * getpKnoten(const CWegeKnotenID & id) const;
  // The same node; it must be in the list.
  CWegeKnoten & getKnoten(const CWegeKnotenID & id) const { return *getpKnoten(id); }

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CKnotenListe & liste);

private:
  TListe mListe;
};

// "KnotenListe {", one node a line, "}".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKnotenListe & liste);
// Deletes what the list held, then reads nodes until "}" or the end of the input.
NORVELT_API std::istream & operator>>(std::istream & ein, CKnotenListe & liste);
