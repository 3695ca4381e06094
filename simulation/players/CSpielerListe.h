#pragma once

#include "simulation/NorveltAPI.h"

#include <cstddef>
#include <iosfwd>
#include <list>
#include <memory>
#include <vector>

class CID;
class ISpieler;

// Players in the order they were added, and the players the list owns. A player lists itself
// when it is made (so that its number holds while its constructor runs); whoever makes it hands
// it to the list of all players through uebernimm, and from then on only that list destroys it.
// A copy is an order of the same players and owns none of them: it serves to compare, to reorder
// and to send the seats, never to keep players alive.
class NORVELT_API CSpielerListe
{
public:
  using TListe = std::list<ISpieler *>;

  CSpielerListe();
  // The order only: the copy owns nobody.
  CSpielerListe(const CSpielerListe & andere);
  // Takes the order; the players this list owns stay its own, listed or not.
  CSpielerListe & operator=(const CSpielerListe & andere);
  CSpielerListe(CSpielerListe &&) noexcept;
  CSpielerListe & operator=(CSpielerListe &&) noexcept;
  // Destroys the players it still owns.
  virtual ~CSpielerListe();

  // No check for doubles.
  void fuegeZu(ISpieler * spieler) { mListe.push_back(spieler); }
  // Every entry of that player; whether the list owns it does not change (a player leaves the
  // order this way while it is destroyed).
  void entferne(ISpieler * spieler) { mListe.remove(spieler); }
  // From now on the list destroys the player; listed it must be already or be listed by the caller.
  void uebernimm(std::unique_ptr<ISpieler> spieler);
  bool besitzt(const ISpieler * spieler) const;
  // Destroys a player the list owns; its destructor still finds it in the order (an heir takes
  // its seat there) and takes it out. A player owned elsewhere is left to its owner.
  void loesche(ISpieler * spieler);
  bool existiert(ISpieler * spieler) const;
  // The first player whose identity has that text; null when none has.
  ISpieler * getSpieler(const CID & id) const;
  // The player after this one, the first after the last; the player itself when it is not listed.
  ISpieler * getSpielerNachSpieler(ISpieler * spieler) const;
  // Same players in the same order.
  bool operator==(const CSpielerListe & andere) const { return mListe == andere.mListe; }
  // Destroys the first player until the list is empty (each player's destructor takes itself out,
  // and an heir it leaves is destroyed in its turn), then the owned players no longer listed.
  // Players owned elsewhere only leave the order.
  void loescheAlle();

  TListe::const_iterator begin() const { return mListe.begin(); }
  TListe::const_iterator end() const { return mListe.end(); }
  std::size_t size() const { return mListe.size(); }
  bool empty() const { return mListe.empty(); }

private:
  // Takes the player out of the owned ones; null when the list does not own it.
  std::unique_ptr<ISpieler> gibAb(const ISpieler * spieler);

  TListe mListe;
  // Never iterated for the game's logic: the order is mListe's.
  std::vector<std::unique_ptr<ISpieler>> mEigene;
};

// "SpielerListe: {", a line feed, each player's own text and a line feed, "}" and a line feed.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSpielerListe & liste);
// Destroys every player of the list (meant for the list of all players), then makes the players of
// the block, which enter the list of all players and belong to it. A kind it does not know is logged and skipped up
// to its closing " )". Stops at the closing "}", at the end of the input or at a player whose text
// breaks off (the stream is then failed), keeping the players made so far.
NORVELT_API std::istream & operator>>(std::istream & ein, CSpielerListe & liste);
