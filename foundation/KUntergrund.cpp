#include "foundation/KUntergrund.h"

const int KUntergrund::mcPreisAenderungZuGras = KUntergrund::getInt("PreisAenderungZuGras", 500);
const int KUntergrund::mcPreisAenderungZuErde = KUntergrund::getInt("PreisAenderungZuErde", 100);
const int KUntergrund::mcPreisAenderungZuStrand = KUntergrund::getInt("PreisAenderungZuStrand", 5000);
const int KUntergrund::mcPreisBaum = KUntergrund::getInt("PreisBaum", 500);
const int KUntergrund::mcPreisPalme = KUntergrund::getInt("PreisPalme", 200);
const int KUntergrund::mcPreisBusch = KUntergrund::getInt("PreisBusch", 50);
const int KUntergrund::mcPreisAbholzen = KUntergrund::getInt("PreisAbholzen", 150);
const int KUntergrund::mcPreisLandHeben = KUntergrund::getInt("PreisLandHeben", 150);
const int KUntergrund::mcPreisLandSenken = KUntergrund::getInt("PreisLandSenken", 150);
