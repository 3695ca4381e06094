#include "simulation/core/KZeit.h"

#include <limits>

const TKonstante<int> KZeit::mcSchritteProTag([]() -> int { return KZeit::leseSchritteProTag(); });

// The calendar divides by it: a day of at least one step. And the guests' stays are days times these
// steps: a day no longer than the built-in stay of 13 days still counts in an int.
int KZeit::leseSchritteProTag()
{
  return KKonstanten::getIntImBereich("ZeitSchritteProTag", mcStandardSchritteProTag, 1, std::numeric_limits<int>::max() / 13);
}
