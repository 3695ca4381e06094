#pragma once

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
  static const int mcAnspruchErhoehungsWahrscheinlichkeit;
  static const int mcAnspruchErniedrigungsWahrscheinlichkeit;
  static const int mcBeduerfnisErhoehungsWahrscheinlichkeit;
  static const int mcBeduerfnisErniedrigungsWahrscheinlichkeit;
  // The two lengths of stay, in days.
  static const int mcUrlaubsDauerInTagen1;
  static const int mcUrlaubsDauerInTagen2;
  static const float mcBeduerfnisWertAbsenkungWieOftAmTag;
  // Weights of the six criteria of the hotel and of the attraction rating.
  static const float mcKriteriumKomfortGewichtungHotel;
  static const float mcKriteriumAnspruecheGewichtungHotel;
  static const float mcKriteriumBeduerfnisseGewichtungHotel;
  static const float mcKriteriumBelegungGewichtungHotel;
  static const float mcKriteriumErreichbarkeitGewichtungHotel;
  static const float mcKriteriumRufGewichtungHotel;
  static const float mcKriteriumKomfortGewichtungAttraktion;
  static const float mcKriteriumAnspruecheGewichtungAttraktion;
  static const float mcKriteriumBeduerfnisseGewichtungAttraktion;
  static const float mcKriteriumBelegungGewichtungAttraktion;
  static const float mcKriteriumErreichbarkeitGewichtungAttraktion;
  static const float mcKriteriumRufGewichtungAttraktion;
  // Up to the first distance (in fields) a hotel is perfectly reachable, from the second on not at all.
  // Spelled without the t of Entfernung, as in the file.
  static const float mcEnfernungHotelOptimal;
  static const float mcEnfernungHotelSchlecht;
  // Clock period of a guest's regular update.
  static const int mcAktualisierungsFrequenz;
  static const float mcMaxOrtsVariationUrlauber;
  // Factors on ratings and quality satisfaction while the price level is low or high.
  static const float mcBewertungsFaktorPreisNiedrig;
  static const float mcBewertungsFaktorPreisHoch;
  static const float mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauNiedrig;
  static const float mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauHoch;
  static const int mcSchritteNachDenenDerUrlauberWiederInsHotelWill;

  // Computed from the values above when the library loads.
  static const int mcUrlaubsDauer1;
  static const int mcUrlaubsDauer2;
  static const float mcBeduerfnisWertFaktor;
  static const float mcGewichtungHotelSumme;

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
  static int getIntMindestens(const std::string & key, int standard, int minimum)
  {
    return KKonstanten::getIntMindestens("Urlauber" + key, standard, minimum);
  }
  // The draw takes a random number modulo 100 divided by the chance: a chance above 100 would divide by
  // zero, one below the minimum makes no sense; both fall back to the default.
  static int leseWahrscheinlichkeit(const std::string & key, int standard, int minimum);
};
