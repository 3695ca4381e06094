#include "simulation/core/KZeit.h"

const int KZeit::mcSchritteProTag = KZeit::leseSchritteProTag();

int KZeit::leseSchritteProTag() { return getIntMindestens("SchritteProTag", mcStandardSchritteProTag, 1); }
