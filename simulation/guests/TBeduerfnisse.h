#pragma once

#include <array>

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

  // Equal when the five values are; the bounds are not compared.
  bool operator==(const TBeduerfnisse & andere) const { return mWerte == andere.mWerte; }

private:
  std::array<T, mcAnzahl> mWerte{};
  T mUntereGrenze{};
  T mObereGrenze{};
};
