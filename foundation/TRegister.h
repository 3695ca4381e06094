#pragma once

#include <map>

// Keyed register of the foundation: one value per key, ordered by key. A key set twice keeps the
// later value, which is what the path register and the constants rely on for overriding lines.
template <typename TSchluessel, typename TWert>
class TRegister
{
public:
  using TKarte = std::map<TSchluessel, TWert>;

  bool existiert(const TSchluessel & schluessel) const { return mWerte.find(schluessel) != mWerte.end(); }

  // The value of the key; a default-constructed value when the register does not hold it.
  TWert get(const TSchluessel & schluessel) const
  {
    auto it = mWerte.find(schluessel);
    return it == mWerte.end() ? TWert{} : it->second;
  }

  void set(const TSchluessel & schluessel, const TWert & wert) { mWerte[schluessel] = wert; }

  int size() const { return static_cast<int>(mWerte.size()); }

  void leere() { mWerte.clear(); }

  typename TKarte::const_iterator begin() const { return mWerte.begin(); }
  typename TKarte::const_iterator end() const { return mWerte.end(); }

private:
  TKarte mWerte;
};
