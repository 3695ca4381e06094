#include "simulation/core/KZeit.h"

const TKonstante<int> KZeit::mcSchritteProTag([]() -> int { return KZeit::leseSchritteProTag(); });

// A day longer than this would make a holiday of a year overflow the count of steps.
int KZeit::leseSchritteProTag() { return KKonstanten::getIntImBereich("ZeitSchritteProTag", mcStandardSchritteProTag, 1, 1'000'000); }
