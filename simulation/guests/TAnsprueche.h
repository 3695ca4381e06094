#pragma once

#include "foundation/LeseRegel.h"

#include <array>
#include <istream>
#include <ostream>
#include <string>

// Four demand levels, indexed 0 to 3, each from 0 to 5: what a building offers and what a guest
// asks of it. Another index reads as 0 and is not written.
template <typename T>
class TAnsprueche
{
public:
  static constexpr int mcAnzahl = 4;

  TAnsprueche() = default;
  TAnsprueche(const TAnsprueche &) = default;
  TAnsprueche & operator=(const TAnsprueche &) = default;
  virtual ~TAnsprueche() = default;

  T get(int index) const { return index >= 0 && index < mcAnzahl ? mWerte[static_cast<std::size_t>(index)] : T(); }
  void set(int index, T wert)
  {
    if (index >= 0 && index < mcAnzahl)
      mWerte[static_cast<std::size_t>(index)] = wert;
  }

  bool operator==(const TAnsprueche & andere) const { return mWerte == andere.mWerte; }

private:
  std::array<T, mcAnzahl> mWerte{};
};

// "{ ", the four levels each followed by a blank, " }".
template <typename T>
std::ostream & operator<<(std::ostream & aus, const TAnsprueche<T> & ansprueche)
{
  aus << "{ ";
  for (int i = 0; i < TAnsprueche<T>::mcAnzahl; ++i)
    aus << ansprueche.get(i) << ' ';
  return aus << " }";
}

// One character, four values, one character; the braces are not checked. A failed read leaves the
// levels as they were.
template <typename T>
std::istream & operator>>(std::istream & ein, TAnsprueche<T> & ansprueche)
{
  char klammer = 0;
  std::array<T, TAnsprueche<T>::mcAnzahl> werte{};
  ein >> klammer;
  for (T & wert : werte)
    ein >> wert;
  ein >> klammer;
  if (ein)
    for (int i = 0; i < TAnsprueche<T>::mcAnzahl; ++i)
      ansprueche.set(i, werte[static_cast<std::size_t>(i)]);
  return ein;
}

// For a reader of a data file or save: each level from 0 to 5; a level outside breaks a reading rule
// naming `was` ("Gebaeudetyp Hotel: die Ansprueche").
inline bool pruefeAnspruchsStufen(std::istream & ein, const TAnsprueche<int> & ansprueche, const std::string & was)
{
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
    if (!pruefeLeseBereich(ein, ansprueche.get(i), 0, 5, was))
      return false;
  return true;
}
