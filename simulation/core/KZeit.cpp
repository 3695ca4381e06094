#include "simulation/core/KZeit.h"

const TKonstante<int> KZeit::mcSchritteProTag([]() -> int { return KZeit::leseSchritteProTag(); });

int KZeit::leseSchritteProTag() { return getIntMindestens("SchritteProTag", mcStandardSchritteProTag, 1); }
