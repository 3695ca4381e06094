/*
 * Defines the building constants, each TKonstante from a function that asks for one setting and
 * hands a built-in value along. Most go through the plain getInt and getFloat of the class. The
 * start of the animal quota is held to a range instead, and the upkeep divisor has a reader of its
 * own that keeps 0 out.
 */
#include "simulation/core/KGebaeude.h"

// With the built-in values the codes run from 0 to 4 and the count is 5, one above the highest
// code. Each is a setting of its own, so changing a code does not move the count along.
const TKonstante<int> KGebaeude::mcAuslastungKategorieGruen([]() -> int { return KGebaeude::getInt("AuslastungKategorieGruen", 0); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieGruenGelb([]() -> int { return KGebaeude::getInt("AuslastungKategorieGruenGelb", 1); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieGelb([]() -> int { return KGebaeude::getInt("AuslastungKategorieGelb", 2); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieOrange([]() -> int { return KGebaeude::getInt("AuslastungKategorieOrange", 3); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieRot([]() -> int { return KGebaeude::getInt("mcAuslastungKategorieRot", 4); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieAnzahl([]() -> int { return KGebaeude::getInt("AuslastungKategorieAnzahl", 5); });
const TKonstante<int> KGebaeude::mcKomfortKlassenAnzahl([]() -> int { return KGebaeude::getInt("KomfortKlassenAnzahl", 5); });
// The built-in thresholds fall in steps of 20. An occupancy of 75 percent reaches 70 but not 90
// and so is green-yellow; 29 misses even the 30 for orange and is red.
const TKonstante<int> KGebaeude::mcAuslastungKategorieSchwelleGruen([]() -> int { return KGebaeude::getInt("AuslastungKategorieSchwelleGruen", 90); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieSchwelleGruenGelb([]() -> int { return KGebaeude::getInt("AuslastungKategorieSchwelleGruenGelb", 70); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieSchwelleGelb([]() -> int { return KGebaeude::getInt("AuslastungKategorieSchwelleGelb", 50); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieSchwelleOrange([]() -> int { return KGebaeude::getInt("AuslastungKategorieSchwelleOrange", 30); });
const TKonstante<int> KGebaeude::mcStillgelegterUnterhaltDivisor([]() -> int { return KGebaeude::leseUnterhaltDivisor(); });
// A building's quota is saved, and a save holds it to 0..100: a start outside would give saves that do not load.
const TKonstante<float> KGebaeude::mcTierQuotenStartWert([]() -> float { return KGebaeude::getFloatImBereich("TierQuotenStartWert", 80.0f, 0.0f, 100.0f); });
const TKonstante<float> KGebaeude::mcTierQuotenHebeWertHoch([]() -> float { return KGebaeude::getFloat("TierQuotenHebeWertHoch", 10.0f); });
const TKonstante<float> KGebaeude::mcTierQuotenHebeWertNiedrig([]() -> float { return KGebaeude::getFloat("TierQuotenHebeWertNiedrig", 8.0f); });
const TKonstante<float> KGebaeude::mcTierQuotenSchwellWertZumHeben([]() -> float { return KGebaeude::getFloat("TierQuotenSchwellWertZumHeben", 80.0f); });
const TKonstante<float> KGebaeude::mcTierQuotenSenkWertFaktor([]() -> float { return KGebaeude::getFloat("TierQuotenSenkWertFaktor", 10.0f); });
const TKonstante<float> KGebaeude::mcBeduerfnisTierQuotenBeduerfnisUntereGrenze([]() -> float { return KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisUntereGrenze", 30.0f); });
const TKonstante<float> KGebaeude::mcBeduerfnisTierQuotenBeduerfnisObereGrenze([]() -> float { return KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisObereGrenze", 60.0f); });
const TKonstante<float> KGebaeude::mcBeduerfnisTierQuotenBeduerfnisNiedrigerFaktor([]() -> float { return KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisNiedrigerFaktor", 0.0f); });
const TKonstante<float> KGebaeude::mcBeduerfnisTierQuotenBeduerfnisMittlererFaktor([]() -> float { return KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisMittlererFaktor", 0.5f); });
const TKonstante<float> KGebaeude::mcBeduerfnisTierQuotenBeduerfnisHoherFaktor([]() -> float { return KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisHoherFaktor", 1.0f); });
const TKonstante<float> KGebaeude::mcKonfliktFelderUnterhaltsWert([]() -> float { return KGebaeude::getFloat("KonfliktFelderUnterhaltsWert", 0.05f); });

// Field (0, 0) thus stands for "not placed" and cannot serve as the position of a placed building.
const CKoordinate KGebaeude::mcDefaultKoordinate(0, 0);

// Negative values pass on purpose of the rule "any value but 0": 4 gives 4 and -2 gives -2, while
// 0 ends as 10. Asking for at least 1 straight away would refuse the -2 as well.
int KGebaeude::leseUnterhaltDivisor()
{
  // Key and built-in value appear again in the second read below; change them in both places, or a
  // 0 would be judged by another setting.
  const int divisor = getInt("StillgelegterUnterhaltDivisor", 10);
  // A 0 is asked again under the rule of at least 1, which names its line and gives the built-in value.
  return divisor != 0 ? divisor : getIntMindestens("StillgelegterUnterhaltDivisor", 10, 1);
}
