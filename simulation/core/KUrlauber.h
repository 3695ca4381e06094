#pragma once

#include "foundation/TKonstante.h"

#include "simulation/NorveltAPI.h"
#include "simulation/core/KZeit.h"

#include <string>

// The guest constants, section "Urlauber": demands and needs of new guests, length of stay, how fast needs
// fall, how hotels and attractions are rated, price factors. Derives from the calendar's constants, so
// every guest class sees the calendar too.
class NORVELT_API KUrlauber : public KZeit
{
public:
  KUrlauber() = default;
  KUrlauber(const KUrlauber &) = default;
  KUrlauber & operator=(const KUrlauber &) = default;
  ~KUrlauber() override = default;

protected:
  // Chances in percent per demand (0 switches the draw off) and per need (1 to 100) of a new guest.
  static const TKonstante<int> mcAnspruchErhoehungsWahrscheinlichkeit;
  static const TKonstante<int> mcAnspruchErniedrigungsWahrscheinlichkeit;
  static const TKonstante<int> mcBeduerfnisErhoehungsWahrscheinlichkeit;
  static const TKonstante<int> mcBeduerfnisErniedrigungsWahrscheinlichkeit;
  // The two lengths of stay, in days.
  static const TKonstante<int> mcUrlaubsDauerInTagen1;
  static const TKonstante<int> mcUrlaubsDauerInTagen2;
  static const TKonstante<float> mcBeduerfnisWertAbsenkungWieOftAmTag;
  // Weights of the six criteria of the hotel and of the attraction rating.
  static const TKonstante<float> mcKriteriumKomfortGewichtungHotel;
  static const TKonstante<float> mcKriteriumAnspruecheGewichtungHotel;
  static const TKonstante<float> mcKriteriumBeduerfnisseGewichtungHotel;
  static const TKonstante<float> mcKriteriumBelegungGewichtungHotel;
  static const TKonstante<float> mcKriteriumErreichbarkeitGewichtungHotel;
  static const TKonstante<float> mcKriteriumRufGewichtungHotel;
  static const TKonstante<float> mcKriteriumKomfortGewichtungAttraktion;
  static const TKonstante<float> mcKriteriumAnspruecheGewichtungAttraktion;
  static const TKonstante<float> mcKriteriumBeduerfnisseGewichtungAttraktion;
  static const TKonstante<float> mcKriteriumBelegungGewichtungAttraktion;
  static const TKonstante<float> mcKriteriumErreichbarkeitGewichtungAttraktion;
  static const TKonstante<float> mcKriteriumRufGewichtungAttraktion;
  // Up to the first distance (in fields) a hotel is perfectly reachable, from the second on not at all.
  // Spelled without the t of Entfernung, as in the file.
  static const TKonstante<float> mcEnfernungHotelOptimal;
  static const TKonstante<float> mcEnfernungHotelSchlecht;
  // Clock period of a guest's regular update.
  static const TKonstante<int> mcAktualisierungsFrequenz;
  static const TKonstante<float> mcMaxOrtsVariationUrlauber;
  // Factors on ratings and quality satisfaction while the price level is low or high.
  static const TKonstante<float> mcBewertungsFaktorPreisNiedrig;
  static const TKonstante<float> mcBewertungsFaktorPreisHoch;
  static const TKonstante<float> mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauNiedrig;
  static const TKonstante<float> mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauHoch;
  static const TKonstante<int> mcSchritteNachDenenDerUrlauberWiederInsHotelWill;

  // Computed from the values above at first use.
  static const TKonstante<int> mcUrlaubsDauer1;
  static const TKonstante<int> mcUrlaubsDauer2;
  static const TKonstante<float> mcBeduerfnisWertFaktor;
  static const TKonstante<float> mcGewichtungHotelSumme;

  static constexpr int mcUrlauberKomfortKlassePauschal = 3;
  static constexpr int mcUrlauberKomfortKlasseSelect = 4;
  static constexpr int mcUrlauberKomfortKlasseExklusiv = 5;
  // Results of a guest's hotel choice.
  static constexpr int mcUFW_Erfolgreich = 0;
  static constexpr int mcUFW_KeinHotelGefunden = 10;
  static constexpr int mcDauerFuerDenkblasenAnzeige = 100;
  // Weights of the parts of a guest's overall satisfaction.
  static constexpr float mcGewichtGebaeudeZufriedenheit = 1.0f;
  static constexpr float mcGewichtAnspruchZufriedenheit = 1.0f;
  static constexpr float mcGewichtWeltenZufriedenheit = 1.0f;
  static constexpr float mcGewichtQualitaetsZufriedenheit = 1.0f;

private:
  static int getInt(const std::string & key, int standard) { return KKonstanten::getInt("Urlauber" + key, standard); }
  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("Urlauber" + key, standard);
  }
  static int getIntImBereich(const std::string & key, int standard, int minimum, int maximum)
  {
    return KKonstanten::getIntImBereich("Urlauber" + key, standard, minimum, maximum);
  }
  static float getFloatImBereich(const std::string & key, float standard, float minimum, float maximum)
  {
    return KKonstanten::getFloatImBereich("Urlauber" + key, standard, minimum, maximum);
  }
  static int getIntMindestens(const std::string & key, int standard, int minimum)
  {
    return KKonstanten::getIntMindestens("Urlauber" + key, standard, minimum);
  }
  static int getTaktPeriode(const std::string & key, int standard)
  {
    return KKonstanten::getTaktPeriode("Urlauber" + key, standard);
  }
  // The draw takes a random number modulo 100 divided by the chance: a chance above 100 would divide by
  // zero, one below the minimum makes no sense; both fall back to the default.
  static int leseWahrscheinlichkeit(const std::string & key, int standard, int minimum);
  static int leseUrlaubsDauerInTagen(const std::string & key, int standard);
};
