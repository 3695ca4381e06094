#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "network/CEnumHost.h"
#include "network/ZeltrupAPI.h"

#include <cstdint>
#include <memory>
#include <vector>

// The sessions found by the last search, one per answering address, ordered by address text; a game
// of this machine that answers from two of its addresses (the loopback and its network address) is
// listed once. Listeners hear of every clearing and every new entry.
class ZELTRUP_API CEnumHostListe
{
public:
  using TVerbindung = CEreignisVerbindung1<const CEnumHostListe &>;
  using TEintraege = std::vector<std::unique_ptr<CEnumHost>>;

  CEnumHostListe() = default;
  CEnumHostListe(const CEnumHostListe &) = delete;
  CEnumHostListe & operator=(const CEnumHostListe &) = delete;
  virtual ~CEnumHostListe() = default;

  // A copy enters at its place unless an entry of the same game exists; that one is replaced when
  // the new answer says something else of the game (players, seats, names).
  void fuegeZu(const CEnumHost & host);
  bool existiert(const CEnumHost & host) const;
  // Fires the change event also when the list was empty.
  void entferneAlle();
  std::uint32_t getGroesseDerListe() const { return static_cast<std::uint32_t>(mEintraege.size()); }
  TEintraege::const_iterator begin() const { return mEintraege.begin(); }
  TEintraege::const_iterator end() const { return mEintraege.end(); }

  void AnmeldenAnVeraenderung(TVerbindung * verbindung) { mVeraenderung.anmelden(verbindung); }
  void AbmeldenVonVeraenderung(TVerbindung * verbindung) { mVeraenderung.abmelden(verbindung); }

private:
  // The entry of the same game, or the list's size when there is none.
  std::size_t finde(const CEnumHost & host) const;

  TEintraege mEintraege;
  CEreignis1<const CEnumHostListe &> mVeraenderung;
};
