#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/TKonstante.h"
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
  static const TKonstante<int> mcAuslastungKategorieGruen;
  static const TKonstante<int> mcAuslastungKategorieGruenGelb;
  static const TKonstante<int> mcAuslastungKategorieGelb;
  static const TKonstante<int> mcAuslastungKategorieOrange;
  // Its key carries the letters mc, unlike its neighbours: GebaeudemcAuslastungKategorieRot.
  static const TKonstante<int> mcAuslastungKategorieRot;
  // Counts that size tables.
  static const TKonstante<int> mcAuslastungKategorieAnzahl;
  static const TKonstante<int> mcKomfortKlassenAnzahl;
  // Occupancy percent from which a building falls into a category; below orange it is red.
  static const TKonstante<int> mcAuslastungKategorieSchwelleGruen;
  static const TKonstante<int> mcAuslastungKategorieSchwelleGruenGelb;
  static const TKonstante<int> mcAuslastungKategorieSchwelleGelb;
  static const TKonstante<int> mcAuslastungKategorieSchwelleOrange;
  // Divides the daily upkeep of a shut-down building.
  static const TKonstante<int> mcStillgelegterUnterhaltDivisor;
  // The animal quota: its start, daily rises, fall and the factors it gives.
  static const TKonstante<float> mcTierQuotenStartWert;
  static const TKonstante<float> mcTierQuotenHebeWertHoch;
  static const TKonstante<float> mcTierQuotenHebeWertNiedrig;
  static const TKonstante<float> mcTierQuotenSchwellWertZumHeben;
  static const TKonstante<float> mcTierQuotenSenkWertFaktor;
  static const TKonstante<float> mcBeduerfnisTierQuotenBeduerfnisUntereGrenze;
  static const TKonstante<float> mcBeduerfnisTierQuotenBeduerfnisObereGrenze;
  static const TKonstante<float> mcBeduerfnisTierQuotenBeduerfnisNiedrigerFaktor;
  static const TKonstante<float> mcBeduerfnisTierQuotenBeduerfnisMittlererFaktor;
  static const TKonstante<float> mcBeduerfnisTierQuotenBeduerfnisHoherFaktor;
  static const TKonstante<float> mcKonfliktFelderUnterhaltsWert;

  // A building counts as placed when its position differs from it.
  static const CKoordinate mcDefaultKoordinate;

private:
  // The daily upkeep of a shut-down building is divided by it: any value but 0.
  static int leseUnterhaltDivisor();
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Gebaeude" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Gebaeude" + key, standard);
  }
  static int getIntImBereich(const std::string & key, int standard, int minimum, int maximum)
  {
    return KKonstanten::getIntImBereich("Gebaeude" + key, standard, minimum, maximum);
  }
  static float getFloatImBereich(const std::string & key, float standard, float minimum, float maximum)
  {
    return KKonstanten::getFloatImBereich("Gebaeude" + key, standard, minimum, maximum);
  }
  static int getIntMindestens(const std::string & key, int standard, int minimum)
  {
    return KKonstanten::getIntMindestens("Gebaeude" + key, standard, minimum);
  }
};
