#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/KKonstanten.h"
#include "simulation/NorveltAPI.h"

#include <string>

// The building constants, section "Gebaeude": occupancy categories and their thresholds, the animal quota,
// upkeep of shut-down buildings and of conflict fields.
class NORVELT_API KGebaeude : public KKonstanten
{
public:
  KGebaeude() = default;
  KGebaeude(const KGebaeude &) = default;
  KGebaeude & operator=(const KGebaeude &) = default;
  ~KGebaeude() override = default;

protected:
  // Occupancy categories.
  static const int mcAuslastungKategorieGruen;
  static const int mcAuslastungKategorieGruenGelb;
  static const int mcAuslastungKategorieGelb;
  static const int mcAuslastungKategorieOrange;
  // Its key carries the letters mc, unlike its neighbours: GebaeudemcAuslastungKategorieRot.
  static const int mcAuslastungKategorieRot;
  // Counts that size tables.
  static const int mcAuslastungKategorieAnzahl;
  static const int mcKomfortKlassenAnzahl;
  // Occupancy percent from which a building falls into a category; below orange it is red.
  static const int mcAuslastungKategorieSchwelleGruen;
  static const int mcAuslastungKategorieSchwelleGruenGelb;
  static const int mcAuslastungKategorieSchwelleGelb;
  static const int mcAuslastungKategorieSchwelleOrange;
  // Divides the daily upkeep of a shut-down building.
  static const int mcStillgelegterUnterhaltDivisor;
  // The animal quota: its start, daily rises, fall and the factors it gives.
  static const float mcTierQuotenStartWert;
  static const float mcTierQuotenHebeWertHoch;
  static const float mcTierQuotenHebeWertNiedrig;
  static const float mcTierQuotenSchwellWertZumHeben;
  static const float mcTierQuotenSenkWertFaktor;
  static const float mcBeduerfnisTierQuotenBeduerfnisUntereGrenze;
  static const float mcBeduerfnisTierQuotenBeduerfnisObereGrenze;
  static const float mcBeduerfnisTierQuotenBeduerfnisNiedrigerFaktor;
  static const float mcBeduerfnisTierQuotenBeduerfnisMittlererFaktor;
  static const float mcBeduerfnisTierQuotenBeduerfnisHoherFaktor;
  static const float mcKonfliktFelderUnterhaltsWert;

  // A building counts as placed when its position differs from it.
  static const CKoordinate mcDefaultKoordinate;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Gebaeude" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Gebaeude" + key, standard);
  }
  static int getIntMindestens(const std::string & key, int standard, int minimum)
  {
    return KKonstanten::getIntMindestens("Gebaeude" + key, standard, minimum);
  }
};
