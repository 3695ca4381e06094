#pragma once

#include "agents/common/TLegendenStatistikSeite.h"

// The places of the four figures (comfort classes 3, 4, 5 and all guests) that the tour guide's
// number and satisfaction pages share: each an icon and a text beside it. The text keys speak of
// percent on both pages, although the numbers page writes counts there.
inline SAgentenLegendenPlatz reiseleiterLegenden(const wchar_t * platzhalter)
{
  return {{"ReiseleiterMenueKomfort3", "ReiseleiterMenueKomfort4", "ReiseleiterMenueKomfort5", "ReiseleiterMenueGesamt"},
          {"ReiseleiterMenueKomfort3Prozent", "ReiseleiterMenueKomfort4Prozent", "ReiseleiterMenueKomfort5Prozent",
           "ReiseleiterMenueGesamtProzent"},
          platzhalter};
}
