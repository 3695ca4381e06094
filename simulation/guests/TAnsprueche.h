#pragma once

#include <array>
#include <istream>
#include <ostream>

// Four demand levels (0 to 5 for guests and buildings alike), index 0 to 3, with no bounds.
// Guests keep their demands as int and the weights of them as float; buildings the levels they meet.
template <typename T>
class TAnsprueche
{
public:
  static constexpr int mcAnzahl = 4;

  TAnsprueche() = default;
  TAnsprueche(const TAnsprueche &) = default;
  TAnsprueche & operator=(const TAnsprueche &) = default;
  virtual ~TAnsprueche() = default;

  // Outside 0 to 3 reading gives 0 and setting does nothing.
  T get(int anspruch) const
  {
    return anspruch >= 0 && anspruch < mcAnzahl ? mWerte[static_cast<std::size_t>(anspruch)] : T();
  }
  void set(int anspruch, T wert)
  {
    if (anspruch >= 0 && anspruch < mcAnzahl)
      mWerte[static_cast<std::size_t>(anspruch)] = wert;
  }

  bool operator==(const TAnsprueche & andere) const { return mWerte == andere.mWerte; }

private:
  std::array<T, mcAnzahl> mWerte{};
};

// "{ 1 2 3 4  }": each value followed by one blank, then " }".
template <typename T>
std::ostream & operator<<(std::ostream & aus, const TAnsprueche<T> & ansprueche)
{
  aus << "{ ";
  for (int i = 0; i < TAnsprueche<T>::mcAnzahl; ++i)
    aus << ansprueche.get(i) << " ";
  return aus << " }";
}

// One character, four values, one character; the braces are not checked. A failed read leaves the
// record as it was and the stream failed.
template <typename T>
std::istream & operator>>(std::istream & ein, TAnsprueche<T> & ansprueche)
{
  char klammer = 0;
  TAnsprueche<T> gelesen;
  ein >> klammer;
  for (int i = 0; i < TAnsprueche<T>::mcAnzahl && ein; ++i)
  {
    T wert{};
    if (ein >> wert)
      gelesen.set(i, wert);
  }
  if (ein >> klammer)
    ansprueche = gelesen;
  return ein;
}
