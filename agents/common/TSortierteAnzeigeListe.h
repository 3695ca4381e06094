#pragma once

#include <cstddef>
#include <iterator>
#include <map>

// One sorted list of the guest and building list: an ordered multiset of (key, item) pairs with a
// walk that can be read from either end. An entry goes behind every entry with an equal key, so
// equal keys keep the order they were entered in (and come out the other way round when read from
// the top). Nothing is rejected: one item entered twice fills two rows. The items are never
// dereferenced.
//
// A walk is defined only after a restart; entering or emptying leaves it undefined until the next
// restart, which the owner of the list does before every walk.
template <class TSchluessel, class TEintrag>
class TSortierteAnzeigeListe
{
public:
  void trageEin(TEintrag * eintrag, const TSchluessel & schluessel)
  {
    // A multimap puts a new entry at the upper end of its equal keys.
    mEintraege.emplace(schluessel, eintrag);
  }

  void loesche() { mEintraege.clear(); }

  // Both positions to their ends, then both moved ueberspringen steps inwards (at most the number
  // of entries).
  void reset(int ueberspringen)
  {
    mVorwaerts = mEintraege.begin();
    mRueckwaerts = mEintraege.rbegin();
    for (int i = 0; i < ueberspringen && mVorwaerts != mEintraege.end(); ++i)
    {
      ++mVorwaerts;
      ++mRueckwaerts;
    }
  }

  // The item at the position of the walk's direction, or null past the end; then one step on.
  TEintrag * naechster(bool umgekehrt)
  {
    TEintrag * eintrag = aktueller(umgekehrt);
    if (eintrag != nullptr)
      schritt();
    return eintrag;
  }

  // The item at the position of the walk's direction, or null past the end; nothing moves.
  TEintrag * aktueller(bool umgekehrt) const
  {
    if (mEintraege.empty())
      return nullptr;
    if (!umgekehrt)
      return mVorwaerts != mEintraege.end() ? mVorwaerts->second : nullptr;
    return mRueckwaerts != mEintraege.rend() ? mRueckwaerts->second : nullptr;
  }

  // Both positions one step on, where they are not past the end.
  void schritt()
  {
    if (mVorwaerts != mEintraege.end())
      ++mVorwaerts;
    if (mRueckwaerts != mEintraege.rend())
      ++mRueckwaerts;
  }

  int getAnzahl() const { return static_cast<int>(mEintraege.size()); }

private:
  using TListe = std::multimap<TSchluessel, TEintrag *>;

  TListe mEintraege;
  typename TListe::iterator mVorwaerts = mEintraege.end();
  typename TListe::reverse_iterator mRueckwaerts = mEintraege.rend();
};
