#include "foundation/CSpeicherLeckDebugging.h"

std::map<std::int32_t, CIntvector2D> CSpeicherLeckDebugging::mLinksKlicks;
std::map<std::int32_t, CIntvector2D> CSpeicherLeckDebugging::mRechtsKlicks;

namespace
{
// Defined after the two maps, so they exist when it fills them; it needs nothing of another library.
const CSpeicherLeckDebugging sKlickSkript;
} // namespace

CSpeicherLeckDebugging::CSpeicherLeckDebugging()
{
  struct SKlick
  {
    std::int32_t schritt;
    int p, q;
  };
  static constexpr SKlick ckKlicks[] = {
    {2, 7, 90},   {3, 77, 94},  {4, 70, 94},  {5, 10, 96},  {6, 86, 82},  {7, 47, 86},
    {8, 53, 86},  {9, 66, 55},  {10, 55, 50}, {11, 46, 40}, {12, 77, 94}, {13, 47, 78},
    {14, 58, 86}, {15, 20, 50}, {16, 71, 94}, {17, 47, 78}, {100, 74, 63},
  };
  for (const SKlick & klick : ckKlicks)
    mLinksKlicks[klick.schritt] = Prozent2Intvektor(klick.p, klick.q);
}

CIntvector2D CSpeicherLeckDebugging::Prozent2Intvektor(int p, int q) { return {p * 800 / 100, q * 600 / 100}; }
