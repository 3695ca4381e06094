#include "simulation/core/KZeit.h"

const int KZeit::mcSchritteProTag = KZeit::schritteProTagBeimLaden();

int KZeit::leseSchritteProTag() { return getIntMindestens("SchritteProTag", mcStandardSchritteProTag, 1); }

int KZeit::schritteProTagBeimLaden()
{
  static const int schritteProTag = leseSchritteProTag();
  return schritteProTag;
}
