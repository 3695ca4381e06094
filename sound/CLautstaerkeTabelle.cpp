#include "sound/CLautstaerkeTabelle.h"

std::int32_t CLautstaerkeTabelle::getPegel(CIntProzentWert lautstaerke, std::int32_t stille)
{
  const int p = lautstaerke.getWert();
  if (p == 100)
    return 0;
  // The first row whose lower bound the value reaches applies; above 100 falls into the top row.
  static constexpr struct
  {
    int mAb;
    std::int32_t mPegel;
  } ckStufen[] = {{90, -100}, {80, -300}, {70, -500}, {60, -750}, {50, -1100},
                  {40, -1500}, {30, -2000}, {20, -3000}, {10, -4000}};
  for (const auto & stufe : ckStufen)
    if (p >= stufe.mAb)
      return stufe.mPegel;
  return stille;
}
