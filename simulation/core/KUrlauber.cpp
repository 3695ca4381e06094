/*
 * Defines the guests' constants, each TKonstante from a function that either reads one setting or
 * computes from other constants. Chances and lengths of stay pass through two readers at the end
 * that hold them to a range. The lengths of stay in steps, the need factor and the sum of the
 * hotel weights are derived from the constants themselves, so they follow a changed setting
 * without a key of their own.
 */
#include "simulation/core/KUrlauber.h"

#include <limits>

const TKonstante<int> KUrlauber::mcAnspruchErhoehungsWahrscheinlichkeit([]() -> int { return KUrlauber::leseWahrscheinlichkeit("AnspruchErhoehungsWahrscheinlichkeit", 25, 0); });
const TKonstante<int> KUrlauber::mcAnspruchErniedrigungsWahrscheinlichkeit([]() -> int { return KUrlauber::leseWahrscheinlichkeit("AnspruchErniedrigungsWahrscheinlichkeit", 25, 0); });
// The last argument is the lowest value in range: 0 is allowed for the two chances above, but not
// for the two of the needs.
const TKonstante<int> KUrlauber::mcBeduerfnisErhoehungsWahrscheinlichkeit([]() -> int { return KUrlauber::leseWahrscheinlichkeit("BeduerfnisErhoehungsWahrscheinlichkeit", 20, 1); });
const TKonstante<int> KUrlauber::mcBeduerfnisErniedrigungsWahrscheinlichkeit([]() -> int { return KUrlauber::leseWahrscheinlichkeit("BeduerfnisErniedrigungsWahrscheinlichkeit", 20, 1); });
// Whole days; mcUrlaubsDauer1 and mcUrlaubsDauer2 below turn them into steps, and the range in the
// reader is there for that product.
const TKonstante<int> KUrlauber::mcUrlaubsDauerInTagen1([]() -> int { return KUrlauber::leseUrlaubsDauerInTagen("UrlaubsDauerInTagen1", 6); });
const TKonstante<int> KUrlauber::mcUrlaubsDauerInTagen2([]() -> int { return KUrlauber::leseUrlaubsDauerInTagen("UrlaubsDauerInTagen2", 13); });
// Any finite count: a negative one lets the needs grow instead of fall, which the game must carry.
const TKonstante<float> KUrlauber::mcBeduerfnisWertAbsenkungWieOftAmTag([]() -> float { return KUrlauber::getFloatImBereich("BeduerfnisWertAbsenkungWieOftAmTag", 3.0f, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max()); });
const TKonstante<float> KUrlauber::mcKriteriumKomfortGewichtungHotel([]() -> float { return KUrlauber::getFloat("KriteriumKomfortGewichtungHotel", 1.0f); });
const TKonstante<float> KUrlauber::mcKriteriumAnspruecheGewichtungHotel([]() -> float { return KUrlauber::getFloat("KriteriumAnspruecheGewichtungHotel", 1.0f); });
const TKonstante<float> KUrlauber::mcKriteriumBeduerfnisseGewichtungHotel([]() -> float { return KUrlauber::getFloat("KriteriumBeduerfnisseGewichtungHotel", 1.0f); });
const TKonstante<float> KUrlauber::mcKriteriumBelegungGewichtungHotel([]() -> float { return KUrlauber::getFloat("KriteriumBelegungGewichtungHotel", 1.0f); });
const TKonstante<float> KUrlauber::mcKriteriumErreichbarkeitGewichtungHotel([]() -> float { return KUrlauber::getFloat("KriteriumErreichbarkeitGewichtungHotel", 1.0f); });
// Built in, this criterion weighs 2 and the other five hotel criteria 1 each, so it makes up 2 of
// 7 parts.
const TKonstante<float> KUrlauber::mcKriteriumRufGewichtungHotel([]() -> float { return KUrlauber::getFloat("KriteriumRufGewichtungHotel", 2.0f); });
const TKonstante<float> KUrlauber::mcKriteriumKomfortGewichtungAttraktion([]() -> float { return KUrlauber::getFloat("KriteriumKomfortGewichtungAttraktion", 1.0f); });
const TKonstante<float> KUrlauber::mcKriteriumAnspruecheGewichtungAttraktion([]() -> float { return KUrlauber::getFloat("KriteriumAnspruecheGewichtungAttraktion", 1.0f); });
// For attractions the needs weigh 2 as well, unlike for hotels, which brings these six built-in
// weights to 8.
const TKonstante<float> KUrlauber::mcKriteriumBeduerfnisseGewichtungAttraktion([]() -> float { return KUrlauber::getFloat("KriteriumBeduerfnisseGewichtungAttraktion", 2.0f); });
const TKonstante<float> KUrlauber::mcKriteriumBelegungGewichtungAttraktion([]() -> float { return KUrlauber::getFloat("KriteriumBelegungGewichtungAttraktion", 1.0f); });
const TKonstante<float> KUrlauber::mcKriteriumErreichbarkeitGewichtungAttraktion([]() -> float { return KUrlauber::getFloat("KriteriumErreichbarkeitGewichtungAttraktion", 1.0f); });
const TKonstante<float> KUrlauber::mcKriteriumRufGewichtungAttraktion([]() -> float { return KUrlauber::getFloat("KriteriumRufGewichtungAttraktion", 2.0f); });
// The key is spelled "Enfernung", like the constant, and the file has to spell it the same way to
// be found.
const TKonstante<float> KUrlauber::mcEnfernungHotelOptimal([]() -> float { return KUrlauber::getFloat("EnfernungHotelOptimal", 5.0f); });
const TKonstante<float> KUrlauber::mcEnfernungHotelSchlecht([]() -> float { return KUrlauber::getFloat("EnfernungHotelSchlecht", 25.0f); });
const TKonstante<int> KUrlauber::mcAktualisierungsFrequenz([]() -> int { return KUrlauber::getTaktPeriode("AktualisierungsFrequenz", 20); });
const TKonstante<float> KUrlauber::mcMaxOrtsVariationUrlauber([]() -> float { return KUrlauber::getFloat("MaxOrtsVariationUrlauber", 25.0f); });
const TKonstante<float> KUrlauber::mcBewertungsFaktorPreisNiedrig([]() -> float { return KUrlauber::getFloat("BewertungsFaktorPreisNiedrig", 1.15f); });
const TKonstante<float> KUrlauber::mcBewertungsFaktorPreisHoch([]() -> float { return KUrlauber::getFloat("BewertungsFaktorPreisHoch", 0.7f); });
const TKonstante<float> KUrlauber::mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauNiedrig([]() -> float { return KUrlauber::getFloat("ModifikationsFaktorQualitaetsZufriedenheitPreisNiveauNiedrig", 1.15f); });
const TKonstante<float> KUrlauber::mcModifikationsFaktorQualitaetsZufriedenheitPreisNiveauHoch([]() -> float { return KUrlauber::getFloat("ModifikationsFaktorQualitaetsZufriedenheitPreisNiveauHoch", 0.7f); });
const TKonstante<int> KUrlauber::mcSchritteNachDenenDerUrlauberWiederInsHotelWill([]() -> int { return KUrlauber::getInt("SchritteNachDenenDerUrlauberWiederInsHotelWill", 1500); });

// The day length is taken from the calendar's one reading, whatever order the units are loaded in.
const TKonstante<int> KUrlauber::mcUrlaubsDauer1([]() -> int { return KUrlauber::mcSchritteProTag * KUrlauber::mcUrlaubsDauerInTagen1; });
// With a day of 100 steps, 13 days give 1300. The product cannot overflow because
// leseUrlaubsDauerInTagen limits the days by the same day length.
const TKonstante<int> KUrlauber::mcUrlaubsDauer2([]() -> int { return KUrlauber::mcSchritteProTag * KUrlauber::mcUrlaubsDauerInTagen2; });
// The inner division gives the steps per lowering, and the factor is its reciprocal: 300 steps a
// day and 3 lowerings give 100 and thus 0.01. A count of -3 gives -0.01, and a count of 0 gives 0
// by way of an infinite inner result in IEEE arithmetic.
const TKonstante<float> KUrlauber::mcBeduerfnisWertFaktor([]() -> float { return 1.0f / (static_cast<float>(KUrlauber::mcSchritteProTag) / KUrlauber::mcBeduerfnisWertAbsenkungWieOftAmTag); });
// Built in, 1 + 1 + 1 + 1 + 1 + 2 = 7. A further hotel weight has to be added here too, or the sum
// no longer covers them all.
const TKonstante<float> KUrlauber::mcGewichtungHotelSumme([]() -> float { return KUrlauber::mcKriteriumKomfortGewichtungHotel + KUrlauber::mcKriteriumAnspruecheGewichtungHotel +
  KUrlauber::mcKriteriumBeduerfnisseGewichtungHotel + KUrlauber::mcKriteriumBelegungGewichtungHotel +
  KUrlauber::mcKriteriumErreichbarkeitGewichtungHotel + KUrlauber::mcKriteriumRufGewichtungHotel; });

// Chances are percentages, so the upper end is fixed at 100 and only the lower end is left to the
// caller.
int KUrlauber::leseWahrscheinlichkeit(const std::string & key, int standard, int minimum)
{
  return getIntImBereich(key, standard, minimum, 100);
}

// Needs a day of at least one step, since the day length is the divisor of both limits. Negative
// lengths stay within the range.
int KUrlauber::leseUrlaubsDauerInTagen(const std::string & key, int standard)
{
  // Any length the file gives, so long as it times the day's steps still counts in an int.
  const int schritteProTag = KUrlauber::mcSchritteProTag;
  // Integer division rounds toward zero, so either limit times the day length still fits. With a
  // 32-bit int and 1000 steps a day the upper limit is 2147483 days, or 2147483000 steps; one day
  // more would pass the maximum of 2147483647.
  return getIntImBereich(key, standard, std::numeric_limits<int>::min() / schritteProTag,
                         std::numeric_limits<int>::max() / schritteProTag);
}
