#include "simulation/core/KGebaeude.h"

const TKonstante<int> KGebaeude::mcAuslastungKategorieGruen([]() -> int { return KGebaeude::getInt("AuslastungKategorieGruen", 0); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieGruenGelb([]() -> int { return KGebaeude::getInt("AuslastungKategorieGruenGelb", 1); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieGelb([]() -> int { return KGebaeude::getInt("AuslastungKategorieGelb", 2); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieOrange([]() -> int { return KGebaeude::getInt("AuslastungKategorieOrange", 3); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieRot([]() -> int { return KGebaeude::getInt("mcAuslastungKategorieRot", 4); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieAnzahl([]() -> int { return KGebaeude::getIntMindestens("AuslastungKategorieAnzahl", 5, 1); });
const TKonstante<int> KGebaeude::mcKomfortKlassenAnzahl([]() -> int { return KGebaeude::getIntMindestens("KomfortKlassenAnzahl", 5, 1); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieSchwelleGruen([]() -> int { return KGebaeude::getIntImBereich("AuslastungKategorieSchwelleGruen", 90, 0, 100); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieSchwelleGruenGelb([]() -> int { return KGebaeude::getIntImBereich("AuslastungKategorieSchwelleGruenGelb", 70, 0, 100); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieSchwelleGelb([]() -> int { return KGebaeude::getIntImBereich("AuslastungKategorieSchwelleGelb", 50, 0, 100); });
const TKonstante<int> KGebaeude::mcAuslastungKategorieSchwelleOrange([]() -> int { return KGebaeude::getIntImBereich("AuslastungKategorieSchwelleOrange", 30, 0, 100); });
const TKonstante<int> KGebaeude::mcStillgelegterUnterhaltDivisor([]() -> int { return KGebaeude::getIntMindestens("StillgelegterUnterhaltDivisor", 10, 1); });
const TKonstante<float> KGebaeude::mcTierQuotenStartWert([]() -> float { return KGebaeude::getFloatImBereich("TierQuotenStartWert", 80.0f, 0.0f, 100.0f); });
const TKonstante<float> KGebaeude::mcTierQuotenHebeWertHoch([]() -> float { return KGebaeude::getFloat("TierQuotenHebeWertHoch", 10.0f); });
const TKonstante<float> KGebaeude::mcTierQuotenHebeWertNiedrig([]() -> float { return KGebaeude::getFloat("TierQuotenHebeWertNiedrig", 8.0f); });
const TKonstante<float> KGebaeude::mcTierQuotenSchwellWertZumHeben([]() -> float { return KGebaeude::getFloatImBereich("TierQuotenSchwellWertZumHeben", 80.0f, 0.0f, 100.0f); });
const TKonstante<float> KGebaeude::mcTierQuotenSenkWertFaktor([]() -> float { return KGebaeude::getFloat("TierQuotenSenkWertFaktor", 10.0f); });
const TKonstante<float> KGebaeude::mcBeduerfnisTierQuotenBeduerfnisUntereGrenze([]() -> float { return KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisUntereGrenze", 30.0f); });
const TKonstante<float> KGebaeude::mcBeduerfnisTierQuotenBeduerfnisObereGrenze([]() -> float { return KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisObereGrenze", 60.0f); });
const TKonstante<float> KGebaeude::mcBeduerfnisTierQuotenBeduerfnisNiedrigerFaktor([]() -> float { return KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisNiedrigerFaktor", 0.0f); });
const TKonstante<float> KGebaeude::mcBeduerfnisTierQuotenBeduerfnisMittlererFaktor([]() -> float { return KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisMittlererFaktor", 0.5f); });
const TKonstante<float> KGebaeude::mcBeduerfnisTierQuotenBeduerfnisHoherFaktor([]() -> float { return KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisHoherFaktor", 1.0f); });
const TKonstante<float> KGebaeude::mcKonfliktFelderUnterhaltsWert([]() -> float { return KGebaeude::getFloat("KonfliktFelderUnterhaltsWert", 0.05f); });

const CKoordinate KGebaeude::mcDefaultKoordinate(0, 0);
