#include "simulation/core/KUrlauber.h"

#include "foundation/CLog.h"

const int KUrlauber::mcAnspruchErhoehungsWahrscheinlichkeit =
  KUrlauber::leseWahrscheinlichkeit("AnspruchErhoehungsWahrscheinlichkeit", 25, 0);
const int KUrlauber::mcAnspruchErniedrigungsWahrscheinlichkeit =
  KUrlauber::leseWahrscheinlichkeit("AnspruchErniedrigungsWahrscheinlichkeit", 25, 0);
const int KUrlauber::mcBeduerfnisErhoehungsWahrscheinlichkeit =
  KUrlauber::leseWahrscheinlichkeit("BeduerfnisErhoehungsWahrscheinlichkeit", 20, 1);
const int KUrlauber::mcBeduerfnisErniedrigungsWahrscheinlichkeit =
  KUrlauber::leseWahrscheinlichkeit("BeduerfnisErniedrigungsWahrscheinlichkeit", 20, 1);
const int KUrlauber::mcUrlaubsDauerInTagen1 = KUrlauber::getInt("UrlaubsDauerInTagen1", 6);
const int KUrlauber::mcUrlaubsDauerInTagen2 = KUrlauber::getInt("UrlaubsDauerInTagen2", 13);
const float KUrlauber::mcBeduerfnisWertAbsenkungWieOftAmTag =
  KUrlauber::getFloat("BeduerfnisWertAbsenkungWieOftAmTag", 3.0f);
const float KUrlauber::mcKriteriumKomfortGewichtungHotel = KUrlauber::getFloat("KriteriumKomfortGewichtungHotel", 1.0f);
const float KUrlauber::mcKriteriumAnspruecheGewichtungHotel =
  KUrlauber::getFloat("KriteriumAnspruecheGewichtungHotel", 1.0f);
const float KUrlauber::mcKriteriumBeduerfnisseGewichtungHotel =
  KUrlauber::getFloat("KriteriumBeduerfnisseGewichtungHotel", 1.0f);
const float KUrlauber::mcKriteriumBelegungGewichtungHotel =
  KUrlauber::getFloat("KriteriumBelegungGewichtungHotel", 1.0f);
const float KUrlauber::mcKriteriumErreichbarkeitGewichtungHotel =
  KUrlauber::getFloat("KriteriumErreichbarkeitGewichtungHotel", 1.0f);
const float KUrlauber::mcKriteriumRufGewichtungHotel = KUrlauber::getFloat("KriteriumRufGewichtungHotel", 2.0f);
const float KUrlauber::mcKriteriumKomfortGewichtungAttraktion =
  KUrlauber::getFloat("KriteriumKomfortGewichtungAttraktion", 1.0f);
const float KUrlauber::mcKriteriumAnspruecheGewichtungAttraktion =
  KUrlauber::getFloat("KriteriumAnspruecheGewichtungAttraktion", 1.0f);
const float KUrlauber::mcKriteriumBeduerfnisseGewichtungAttraktion =
  KUrlauber::getFloat("KriteriumBeduerfnisseGewichtungAttraktion", 2.0f);
const float KUrlauber::mcKriteriumBelegungGewichtungAttraktion =
  KUrlauber::getFloat("KriteriumBelegungGewichtungAttraktion", 1.0f);
const float KUrlauber::mcKriteriumErreichbarkeitGewichtungAttraktion =
  KUrlauber::getFloat("KriteriumErreichbarkeitGewichtungAttraktion", 1.0f);
const float KUrlauber::mcKriteriumRufGewichtungAttraktion =
  KUrlauber::getFloat("KriteriumRufGewichtungAttraktion", 2.0f);
const float KUrlauber::mcEnfernungHotelOptimal = KUrlauber::getFloat("EnfernungHotelOptimal", 5.0f);
const float KUrlauber::mcEnfernungHotelSchlecht = KUrlauber::getFloat("EnfernungHotelSchlecht", 25.0f);
const int KUrlauber::mcAktualisierungsFrequenz = KUrlauber::getIntMindestens("AktualisierungsFrequenz", 20, 1);
const float KUrlauber::mcMaxOrtsVariationUrlauber = KUrlauber::getFloat("MaxOrtsVariationUrlauber", 25.0f);
const float KUrlauber::mcBewertungsFaktorPreisNiedrig = KUrlauber::getFloat("BewertungsFaktorPreisNiedrig", 1.15f);
const float KUrlauber::mcBewertungsFaktorPreisHoch = KUrlauber::getFloat("BewertungsFaktorPreisHoch", 0.7f);
const float KUrlauber::mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauNiedrig =
  KUrlauber::getFloat("ModifikationsFaktorQualitaetsZufriedenheitPreisNiveauNiedrig", 1.15f);
const float KUrlauber::mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauHoch =
  KUrlauber::getFloat("ModifikationsFaktorQualitaetsZufriedenheitPreisNiveauHoch", 0.7f);
const int KUrlauber::mcSchritteNachDenenDerUrlauberWiederInsHotelWill =
  KUrlauber::getInt("SchritteNachDenenDerUrlauberWiederInsHotelWill", 1500);

// The day length is taken from the calendar's one reading, whatever order the units are loaded in.
const int KUrlauber::mcUrlaubsDauer1 = KUrlauber::schritteProTagBeimLaden() * KUrlauber::mcUrlaubsDauerInTagen1;
const int KUrlauber::mcUrlaubsDauer2 = KUrlauber::schritteProTagBeimLaden() * KUrlauber::mcUrlaubsDauerInTagen2;
const float KUrlauber::mcBeduerfnisWertFaktor =
  1.0f / (static_cast<float>(KUrlauber::schritteProTagBeimLaden()) / KUrlauber::mcBeduerfnisWertAbsenkungWieOftAmTag);
const float KUrlauber::mcGewichtungHotelSumme =
  KUrlauber::mcKriteriumKomfortGewichtungHotel + KUrlauber::mcKriteriumAnspruecheGewichtungHotel +
  KUrlauber::mcKriteriumBeduerfnisseGewichtungHotel + KUrlauber::mcKriteriumBelegungGewichtungHotel +
  KUrlauber::mcKriteriumErreichbarkeitGewichtungHotel + KUrlauber::mcKriteriumRufGewichtungHotel;

int KUrlauber::leseWahrscheinlichkeit(const std::string & key, int standard, int minimum)
{
  const int wert = getIntMindestens(key, standard, minimum);
  if (wert <= 100)
    return wert;
  CLog::fehler(std::string(getDateiName()) + ": Urlauber" + key + " = " + std::to_string(wert) +
               " ist groesser als 100; es gilt der Vorgabewert " + std::to_string(standard));
  return standard;
}
