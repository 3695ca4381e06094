/*
 * Binds the prices of changing ground and vegetation to their keys and built-in defaults. Each
 * lambda is run at the first use of its constant and goes through the class's private getInt,
 * which puts "Untergrund" before the key: PreisBaum is looked up as "UntergrundPreisBaum" and is
 * 500 where the file lacks that name.
 */
#include "foundation/KUntergrund.h"

const TKonstante<int> KUntergrund::mcPreisAenderungZuGras([]() -> int { return KUntergrund::getInt("PreisAenderungZuGras", 500); });
const TKonstante<int> KUntergrund::mcPreisAenderungZuErde([]() -> int { return KUntergrund::getInt("PreisAenderungZuErde", 100); });
const TKonstante<int> KUntergrund::mcPreisAenderungZuStrand([]() -> int { return KUntergrund::getInt("PreisAenderungZuStrand", 5000); });
const TKonstante<int> KUntergrund::mcPreisBaum([]() -> int { return KUntergrund::getInt("PreisBaum", 500); });
const TKonstante<int> KUntergrund::mcPreisPalme([]() -> int { return KUntergrund::getInt("PreisPalme", 200); });
const TKonstante<int> KUntergrund::mcPreisBusch([]() -> int { return KUntergrund::getInt("PreisBusch", 50); });
const TKonstante<int> KUntergrund::mcPreisAbholzen([]() -> int { return KUntergrund::getInt("PreisAbholzen", 150); });
const TKonstante<int> KUntergrund::mcPreisLandHeben([]() -> int { return KUntergrund::getInt("PreisLandHeben", 150); });
const TKonstante<int> KUntergrund::mcPreisLandSenken([]() -> int { return KUntergrund::getInt("PreisLandSenken", 150); });
