/*
 * Counts guests by comfort level, either those lodged now or those who have stayed so far, and
 * compares the count with a required number. getWert picks the statistic for one player;
 * istErfuellt uses it once or sums it over the player list, and the progress text applies it to
 * the local player. The comfort level also selects the guest wording through getKomfortSchluessel,
 * and four parameters are saved and loaded in a fixed order.
 */
#include "simulation/players/CSiegBedingungUrlauber.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CLokalerSpieler.h"

#include <istream>
#include <ostream>

CSiegBedingungUrlauber::CSiegBedingungUrlauber(bool alleSpieler, std::int32_t komfortStufe, bool insgesamt,
                                               std::int32_t anzahl)
  : mAnzahl(anzahl), mInsgesamt(insgesamt), mKomfortStufe(komfortStufe), mAlleSpieler(alleSpieler)
{
}

CSiegBedingungUrlauber::CSiegBedingungUrlauber(std::istream & ein) { ein >> *this; }

std::int32_t CSiegBedingungUrlauber::getWert(const ISpieler & spieler) const
{
  const CUrlauberStatistik & statistik = spieler.getUrlauberStatistik();
  // The levels here and in getKomfortSchluessel have to stay in step, or the text would name other
  // guests than those counted.
  switch (mKomfortStufe)
  {
  case 3:
    return mInsgesamt ? statistik.getAnzahlUrlauberDieImHotelWarenKomfort3()
                      : statistik.getAktuellEingecheckteUrlauberKomfort3();
  case 4:
    return mInsgesamt ? statistik.getAnzahlUrlauberDieImHotelWarenKomfort4()
                      : statistik.getAktuellEingecheckteUrlauberKomfort4();
  case 5:
    return mInsgesamt ? statistik.getAnzahlUrlauberDieImHotelWarenKomfort5()
                      : statistik.getAktuellEingecheckteUrlauberKomfort5();
  // Levels outside 3 to 5 use the totals over all guests, which is how a level of 0 from a file is
  // handled.
  default:
    return mInsgesamt ? statistik.getAnzahlUrlauberDieImHotelWaren() : statistik.getAktuellEingecheckteUrlauber();
  }
}

bool CSiegBedingungUrlauber::istErfuellt(ISpieler * spieler)
{
  if (spieler == nullptr)
    return false;
  // The sum is 64 bits wide because several players' 32-bit counts added together could exceed the
  // range of one.
  std::int64_t wert = 0;
  if (mAlleSpieler)
  {
    // The sum does not depend on the player passed in: with counts of 120 and 90 and a goal of
    // 200, both players meet it at 210.
    for (const ISpieler * jeder : ASpieler::getSpielerListe())
      wert += getWert(*jeder);
  }
  else
    wert = getWert(*spieler);
  return wert >= mAnzahl;
}

void CSiegBedingungUrlauber::speichern(std::ostream & aus) const { aus << *this; }

const char * CSiegBedingungUrlauber::getKomfortSchluessel() const
{
  switch (mKomfortStufe)
  {
  case 3:
    return "Pauschalurlauber_ziele";
  case 4:
    return "Komforturlauber_ziele";
  case 5:
    return "Luxusurlauber_ziele";
  default:
    return "Urlauber_ziele";
  }
}

std::wstring CSiegBedingungUrlauber::getSiegBedingungBeschreibung() const
{
  return CUText(mInsgesamt ? "SB_Urlauber_BedingungInsgesamt" : "SB_Urlauber_BedingungGleichzeitig").getText() + L" " +
         CHelfer::string2wstring(Int2String(mAnzahl)) + L" " + CUText(getKomfortSchluessel()).getText() +
         CUText(mInsgesamt ? "SB_Urlauber_Bedingung2Insgesamt" : "SB_Urlauber_Bedingung2Gleichzeitig").getText() + L" ";
}

std::wstring CSiegBedingungUrlauber::getSiegBedingungErfuellung() const
{
  // Always the local player's own count, also when the players share the goal.
  const std::int32_t wert = existiertLokalerSpieler() ? getWert(getLokalerSpieler()) : 0;
  return CUText(mInsgesamt ? "SB_Urlauber_ErfuellungInsgesamt" : "SB_Urlauber_ErfuellungGleichzeitig").getText() +
         L" " + CHelfer::string2wstring(Int2String(wert)) + L" " + CUText(getKomfortSchluessel()).getText() +
         CUText(mInsgesamt ? "SB_Urlauber_Erfuellung2Insgesamt" : "SB_Urlauber_Erfuellung2Gleichzeitig").getText() +
         L" ";
}

std::istream & operator>>(std::istream & ein, CSiegBedingungUrlauber & bedingung)
{
  // The order has to match operator<<, since the values carry no names in the stream.
  lade(ein, bedingung.mAlleSpieler);
  // When the level cannot be read, the remaining two values are left unread, so they keep their
  // initial values in a newly built condition.
  if (leseZahlImBereich(ein, bedingung.mKomfortStufe, 0, 5, "Siegbedingung Urlauber: die Komfortstufe"))
  {
    lade(ein, bedingung.mInsgesamt);
    leseZahlImBereich(ein, bedingung.mAnzahl, 0, ASiegBedingung::mcGrenzeSiegAnzahl, "Siegbedingung Urlauber: die Anzahl");
  }
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSiegBedingungUrlauber & bedingung)
{
  // A goal for the player alone, level 4, in total, 500 guests is written as "N 4 J 500 ".
  speicher(aus, bedingung.mAlleSpieler);
  aus << bedingung.mKomfortStufe << ' ';
  speicher(aus, bedingung.mInsgesamt);
  return aus << bedingung.mAnzahl << ' ';
}
