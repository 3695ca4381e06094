#pragma once

#include "foundation/CID.h"

#include <cstddef>
#include <map>

// Orders identities by their text as byte strings ("#10" before "#9"): the order in which every
// peer walks a registry of identities.
struct SIDTextOrdnung
{
  bool operator()(const CID & a, const CID & b) const { return a.getText() < b.getText(); }
};

// A look-up table of live objects by identity. Like TRegistrierung it holds pointers only and
// never owns, creates or deletes what it lists.
template <class T>
class TIDMap
{
public:
  using TKarte = std::map<CID, T *, SIDTextOrdnung>;

  TIDMap() = default;
  TIDMap(const TIDMap &) = default;
  TIDMap & operator=(const TIDMap &) = default;
  virtual ~TIDMap() = default;

  // An identity already present keeps its first entry. False when refused.
  bool fuegeHinzu(const CID & id, T * objekt) { return mEintraege.emplace(id, objekt).second; }

  // Removes the entry of the identity, whichever object it points to.
  void entferne(const CID & id) { mEintraege.erase(id); }

  // Removes the entry only while it points to this object, so that an object refused for a
  // duplicate identity does not take the listed one along when it goes.
  void entferne(const CID & id, const T * objekt)
  {
    auto eintrag = mEintraege.find(id);
    if (eintrag != mEintraege.end() && eintrag->second == objekt)
      mEintraege.erase(eintrag);
  }

  // The object of the identity, or null.
  T * finde(const CID & id) const
  {
    auto eintrag = mEintraege.find(id);
    return eintrag == mEintraege.end() ? nullptr : eintrag->second;
  }

  std::size_t size() const { return mEintraege.size(); }
  bool empty() const { return mEintraege.empty(); }
  void clear() { mEintraege.clear(); }
  const TKarte & getKarte() const { return mEintraege; }
  typename TKarte::const_iterator begin() const { return mEintraege.begin(); }
  typename TKarte::const_iterator end() const { return mEintraege.end(); }

private:
  TKarte mEintraege;
};
