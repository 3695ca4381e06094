#pragma once

#include "foundation/LeseRegel.h"

#include <array>
#include <istream>
#include <limits>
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

// One character, four values, one character (braces where `klammern` asks for them), each held to
// `minimum` .. `maximum` (a value outside breaks a reading rule naming `was`). A failed read leaves
// the levels as they were.
template <typename T>
bool leseAnspruchsWerte(std::istream & ein, TAnsprueche<T> & ansprueche, std::type_identity_t<T> minimum,
                        std::type_identity_t<T> maximum, const std::string & was,
                        EKlammern klammern = EKlammern::Beliebig)
{
  return leseSatzInKlammern<T>(ein, ansprueche, minimum, maximum, was, klammern);
}

// The same for a reader that knows no tighter range than the type's.
template <typename T>
std::istream & operator>>(std::istream & ein, TAnsprueche<T> & ansprueche)
{
  leseAnspruchsWerte(ein, ansprueche, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(), "ein Anspruch");
  return ein;
}
