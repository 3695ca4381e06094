#pragma once

#include "gui/framework/PavrinAPI.h"

#include <array>
#include <cstddef>
#include <string>

class IGrafikObjekt;

// What the guest window and its pages share to show a guest's ratings in pictures: the rule that
// turns a satisfaction or need value into one of five levels, and a set of five pictures, one per
// level. The pictures are the set's holder's: it loads them and gives them back, and a view that
// shows one must let go of it before.

// Level 0 is the best rating: below 30 gives 4, below 50 gives 3, below 70 gives 2, below 90 gives 1,
// else 0. A value that is not a number counts as the worst level.
PAVRIN_API int berechneUrlauberStufe(float wert);

// Five pictures named by a prefix, a digit 1 to 5 and ".png"; level n is the file with digit n + 1.
class PAVRIN_API CFuenfStufenBilder
{
public:
  CFuenfStufenBilder() = default;
  CFuenfStufenBilder(const CFuenfStufenBilder &) = delete;
  CFuenfStufenBilder & operator=(const CFuenfStufenBilder &) = delete;
  ~CFuenfStufenBilder() = default;

  static std::string dateiName(const std::string & praefix, int stufe);

  void lade(const std::string & praefix);
  // Gives every loaded picture back once; the set is empty afterwards.
  void gibZurueck();
  // Level 0 to 4; null before lade.
  IGrafikObjekt * stufe(int stufe) const { return mBilder[static_cast<std::size_t>(stufe)]; }
  IGrafikObjekt * fuerWert(float wert) const { return stufe(berechneUrlauberStufe(wert)); }

private:
  std::array<IGrafikObjekt *, 5> mBilder{}; // owned
};
