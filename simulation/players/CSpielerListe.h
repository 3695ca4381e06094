#pragma once

#include "simulation/NorveltAPI.h"

#include <cstddef>
#include <iosfwd>
#include <list>

class CID;
class ISpieler;

// Players in the order they were added. The list owns none of them, except that loescheAlle
// deletes them.
class NORVELT_API CSpielerListe
{
public:
  using TListe = std::list<ISpieler *>;

  CSpielerListe() = default;
  CSpielerListe(const CSpielerListe &) = default;
  CSpielerListe & operator=(const CSpielerListe &) = default;
  virtual ~CSpielerListe() = default;

  // No check for doubles.
  void fuegeZu(ISpieler * spieler) { mListe.push_back(spieler); }
  // Every entry of that player.
  void entferne(ISpieler * spieler) { mListe.remove(spieler); }
  bool existiert(ISpieler * spieler) const;
  // The first player whose identity has that text; null when none has.
  ISpieler * getSpieler(const CID & id) const;
  // The player after this one, the first after the last; the player itself when it is not listed.
  ISpieler * getSpielerNachSpieler(ISpieler * spieler) const;
  // Same players in the same order.
  bool operator==(const CSpielerListe & andere) const { return mListe == andere.mListe; }
  // Deletes the first player until the list is empty: each player's destructor takes itself out.
  // Meant for the list of all players only.
  void loescheAlle();

  TListe::const_iterator begin() const { return mListe.begin(); }
  TListe::const_iterator end() const { return mListe.end(); }
  std::size_t size() const { return mListe.size(); }
  bool empty() const { return mListe.empty(); }

private:
  TListe mListe;
};

// "SpielerListe: {", a line feed, each player's own text and a line feed, "}" and a line feed.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSpielerListe & liste);
// Deletes every player of the list (meant for the list of all players), then makes the players of
// the block, which enter the list by themselves. A kind it does not know is logged and skipped up
// to its closing " )". Stops at the closing "}", at the end of the input or at a player whose text
// breaks off (the stream is then failed), keeping the players made so far.
NORVELT_API std::istream & operator>>(std::istream & ein, CSpielerListe & liste);
