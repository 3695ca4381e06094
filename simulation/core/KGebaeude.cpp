#include "simulation/core/KGebaeude.h"

const int KGebaeude::mcAuslastungKategorieGruen = KGebaeude::getInt("AuslastungKategorieGruen", 0);
const int KGebaeude::mcAuslastungKategorieGruenGelb = KGebaeude::getInt("AuslastungKategorieGruenGelb", 1);
const int KGebaeude::mcAuslastungKategorieGelb = KGebaeude::getInt("AuslastungKategorieGelb", 2);
const int KGebaeude::mcAuslastungKategorieOrange = KGebaeude::getInt("AuslastungKategorieOrange", 3);
const int KGebaeude::mcAuslastungKategorieRot = KGebaeude::getInt("mcAuslastungKategorieRot", 4);
const int KGebaeude::mcAuslastungKategorieAnzahl = KGebaeude::getIntMindestens("AuslastungKategorieAnzahl", 5, 1);
const int KGebaeude::mcKomfortKlassenAnzahl = KGebaeude::getIntMindestens("KomfortKlassenAnzahl", 5, 1);
const int KGebaeude::mcAuslastungKategorieSchwelleGruen = KGebaeude::getInt("AuslastungKategorieSchwelleGruen", 90);
const int KGebaeude::mcAuslastungKategorieSchwelleGruenGelb =
  KGebaeude::getInt("AuslastungKategorieSchwelleGruenGelb", 70);
const int KGebaeude::mcAuslastungKategorieSchwelleGelb = KGebaeude::getInt("AuslastungKategorieSchwelleGelb", 50);
const int KGebaeude::mcAuslastungKategorieSchwelleOrange = KGebaeude::getInt("AuslastungKategorieSchwelleOrange", 30);
const int KGebaeude::mcStillgelegterUnterhaltDivisor =
  KGebaeude::getIntMindestens("StillgelegterUnterhaltDivisor", 10, 1);
const float KGebaeude::mcTierQuotenStartWert = KGebaeude::getFloat("TierQuotenStartWert", 80.0f);
const float KGebaeude::mcTierQuotenHebeWertHoch = KGebaeude::getFloat("TierQuotenHebeWertHoch", 10.0f);
const float KGebaeude::mcTierQuotenHebeWertNiedrig = KGebaeude::getFloat("TierQuotenHebeWertNiedrig", 8.0f);
const float KGebaeude::mcTierQuotenSchwellWertZumHeben = KGebaeude::getFloat("TierQuotenSchwellWertZumHeben", 80.0f);
const float KGebaeude::mcTierQuotenSenkWertFaktor = KGebaeude::getFloat("TierQuotenSenkWertFaktor", 10.0f);
const float KGebaeude::mcBeduerfnisTierQuotenBeduerfnisUntereGrenze =
  KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisUntereGrenze", 30.0f);
const float KGebaeude::mcBeduerfnisTierQuotenBeduerfnisObereGrenze =
  KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisObereGrenze", 60.0f);
const float KGebaeude::mcBeduerfnisTierQuotenBeduerfnisNiedrigerFaktor =
  KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisNiedrigerFaktor", 0.0f);
const float KGebaeude::mcBeduerfnisTierQuotenBeduerfnisMittlererFaktor =
  KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisMittlererFaktor", 0.5f);
const float KGebaeude::mcBeduerfnisTierQuotenBeduerfnisHoherFaktor =
  KGebaeude::getFloat("BeduerfnisTierQuotenBeduerfnisHoherFaktor", 1.0f);
const float KGebaeude::mcKonfliktFelderUnterhaltsWert = KGebaeude::getFloat("KonfliktFelderUnterhaltsWert", 0.05f);

const CKoordinate KGebaeude::mcDefaultKoordinate(0, 0);
