#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CRechteck.h"
#include "foundation/LeseRegel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <type_traits>

// Numbers in round brackets, separated by commas, as the graphics data write a point "(16,32)" or a
// picture's cut-out "(0,0,32,32)". The marks are taken whatever character stands there (another than
// the conventional one is named with its line); each number is held to its range, and the values are
// taken only when all keep the rule.
template <typename T, std::size_t N>
bool leseZahlenTupel(std::istream & ein, std::array<T, N> & werte, std::type_identity_t<T> minimum,
                     std::type_identity_t<T> maximum, const std::string & was)
{
  std::array<T, N> gelesen{};
  if (!leseUngepruefteMarke(ein, '(', was))
    return false;
  for (std::size_t i = 0; i < N; ++i)
    if ((i > 0 && !leseUngepruefteMarke(ein, ',', was)) || !leseZahlImBereich(ein, gelesen[i], minimum, maximum, was))
      return false;
  if (!leseUngepruefteMarke(ein, ')', was))
    return false;
  werte = gelesen;
  return true;
}

// The pixels a picture or a point of the graphics data may lie at, on either side of its origin.
inline constexpr std::int32_t mcGroessteBildKoordinate = 1 << 16;

// A picture's cut-out "(x,y,breite,hoehe)", each inside the largest picture.
inline bool leseBildAusschnitt(std::istream & ein, CRechteck & rechteck, const std::string & was)
{
  std::array<std::int32_t, 4> werte{};
  if (!leseZahlenTupel(ein, werte, 0, mcGroessteBildKoordinate, was))
    return false;
  rechteck = CRechteck(werte[0], werte[1], werte[2], werte[3]);
  return true;
}

// A point of a picture "(x,y)", such as the reference point a picture is placed by.
inline bool leseBildPunkt(std::istream & ein, CFloatVektor2D & punkt, const std::string & was)
{
  std::array<float, 2> werte{};
  if (!leseZahlenTupel(ein, werte, -static_cast<float>(mcGroessteBildKoordinate),
                       static_cast<float>(mcGroessteBildKoordinate), was))
    return false;
  punkt.setX(werte[0]);
  punkt.setY(werte[1]);
  return true;
}
