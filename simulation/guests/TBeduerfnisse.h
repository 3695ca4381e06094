#pragma once

#include "foundation/LeseRegel.h"

#include <array>
#include <cmath>
#include <istream>
#include <iterator>
#include <limits>
#include <map>
#include <ostream>
#include <string>

// A guest's five needs (0 Hunger, 1 Sport, 2 Erholung, 3 Spass, 4 Abenteuer) with a lower and an
// upper bound. Index 5 means no need at all: setting it does nothing and reading it gives 0. No
// operation clamps a value to the bounds.
template <typename T>
class TBeduerfnisse
{
public:
  static constexpr int mcAnzahl = 5;
  static constexpr int mcKeinBeduerfnis = 5;

  TBeduerfnisse() = default;
  TBeduerfnisse(const TBeduerfnisse &) = default;
  TBeduerfnisse & operator=(const TBeduerfnisse &) = default;
  virtual ~TBeduerfnisse() = default;
  TBeduerfnisse(T untereGrenze, T obereGrenze) : mUntereGrenze(untereGrenze), mObereGrenze(obereGrenze) {}

  T get(int beduerfnis) const
  {
    return beduerfnis >= 0 && beduerfnis < mcAnzahl ? mWerte[static_cast<std::size_t>(beduerfnis)] : T();
  }
  void set(int beduerfnis, T wert)
  {
    if (beduerfnis >= 0 && beduerfnis < mcAnzahl)
      mWerte[static_cast<std::size_t>(beduerfnis)] = wert;
  }
  T getUntereGrenze() const { return mUntereGrenze; }
  T getObereGrenze() const { return mObereGrenze; }

  // The need at that rank by whole value (each cut toward zero), rank 1 the largest. Needs of equal
  // whole value rank by the higher index first. A rank outside 1 to 5 gives mcKeinBeduerfnis.
  int getBeduerfnisMitRang(int rang) const
  {
    if (rang < 1 || rang > mcAnzahl)
      return mcKeinBeduerfnis;
    std::multimap<long long, int> rangfolge; // equal keys keep insertion order 0..4
    for (int i = 0; i < mcAnzahl; ++i)
    {
      // A value that is no number ranks as 0; values beyond a whole 32-bit number rank at its ends.
      double wert = static_cast<double>(get(i));
      wert = std::isfinite(wert) ? std::trunc(wert) : 0.0;
      wert = wert < -2147483648.0 ? -2147483648.0 : (wert > 2147483647.0 ? 2147483647.0 : wert);
      rangfolge.emplace(static_cast<long long>(wert), i);
    }
    auto it = rangfolge.rbegin();
    std::advance(it, rang - 1);
    return it->second;
  }

  // Equal when the five values are; the bounds are not compared.
  bool operator==(const TBeduerfnisse & andere) const { return mWerte == andere.mWerte; }

private:
  std::array<T, mcAnzahl> mWerte{};
  T mUntereGrenze{};
  T mObereGrenze{};
};

// "{ ", the five values each followed by a blank, "}".
template <typename T>
std::ostream & operator<<(std::ostream & aus, const TBeduerfnisse<T> & beduerfnisse)
{
  aus << "{ ";
  for (int i = 0; i < TBeduerfnisse<T>::mcAnzahl; ++i)
    aus << beduerfnisse.get(i) << ' ';
  return aus << '}';
}

// One character, five values, one character (braces where `klammern` asks for them), each value
// held to `minimum` .. `maximum` (a value outside, or not finite, breaks a reading rule naming
// `was`); the bounds of the needs are not applied. A failed read leaves the values as they were.
template <typename T>
bool leseBeduerfnisWerte(std::istream & ein, TBeduerfnisse<T> & beduerfnisse, std::type_identity_t<T> minimum,
                         std::type_identity_t<T> maximum, const std::string & was,
                         EKlammern klammern = EKlammern::Beliebig)
{
  return leseSatzInKlammern<T>(ein, beduerfnisse, minimum, maximum, was, klammern);
}

// The same for a reader that knows no tighter range than the type's.
template <typename T>
std::istream & operator>>(std::istream & ein, TBeduerfnisse<T> & beduerfnisse)
{
  leseBeduerfnisWerte(ein, beduerfnisse, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max(),
                      "ein Beduerfnis");
  return ein;
}
