#pragma once

#include <cstddef>
#include <map>
#include <string>

// A look-up table of live objects by a text key (a name or the text of an identity). It holds
// pointers only: it never creates, owns or deletes the objects. Keys are ordered as byte strings
// ("10" before "9"), so walking the table never depends on where objects lie in memory.
template <class T>
class TRegistrierung
{
public:
  using TKarte = std::map<std::string, T *>;

  // The first object under a key stands; a second one is not entered. False when refused.
  bool registriere(const std::string & schluessel, T * objekt) { return mEintraege.emplace(schluessel, objekt).second; }

  // Removes the entry under the key, whichever object it points to.
  void deregistriere(const std::string & schluessel) { mEintraege.erase(schluessel); }

  // Removes the entry under the key only while it points to this object. An object that was
  // refused because its key was taken leaves on destruction without taking the first one along.
  void deregistriere(const std::string & schluessel, const T * objekt)
  {
    auto eintrag = mEintraege.find(schluessel);
    if (eintrag != mEintraege.end() && eintrag->second == objekt)
      mEintraege.erase(eintrag);
  }

  // The object under the key, or null.
  T * finde(const std::string & schluessel) const
  {
    auto eintrag = mEintraege.find(schluessel);
    return eintrag == mEintraege.end() ? nullptr : eintrag->second;
  }

  std::size_t size() const { return mEintraege.size(); }
  bool empty() const { return mEintraege.empty(); }
  void clear() { mEintraege.clear(); }
  typename TKarte::const_iterator begin() const { return mEintraege.begin(); }
  typename TKarte::const_iterator end() const { return mEintraege.end(); }

private:
  TKarte mEintraege;
};
