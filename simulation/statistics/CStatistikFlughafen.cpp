/*
 * Counts the guests who leave without a hotel, per guest type, and writes and reads these counts
 * as text. The counter object subscribes to the guests' hotel decisions and to the calendar's end
 * of the week, and passes both on to the record it was given. A decision raises the running week
 * and the total together, while the end of the week touches only the two weekly maps. Writing and
 * reading go through the four maps in the same order, which alone tells them apart in the text.
 */
#include "simulation/statistics/CStatistikFlughafen.h"

#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CZeit.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberTyp.h"

#include <istream>
#include <limits>
#include <ostream>

CStatistikFlughafen::CStatistikFlughafen(std::istream & ein) { ein >> *this; }

void CStatistikFlughafen::zaehleAbreise(const std::string & urlauberTyp, int komfortStufe)
{
  // The class is overwritten at each departure, so the latest one stands for the type; the counts
  // start at 0 because operator[] adds a missing key with 0.
  mKomfortStufen[urlauberTyp] = komfortStufe;
  ++mAbreiseUrlauberDieseWoche[urlauberTyp];
  ++mAbreiseUrlauberGesammt[urlauberTyp];
}

void CStatistikFlughafen::setzeWocheWeiter()
{
  // A type stays in the map with 0, so a week without departures also overwrites its old figure: 5
  // departures give last week 5, and an empty week after that gives last week 0.
  for (auto & [typ, anzahl] : mAbreiseUrlauberDieseWoche)
  {
    mAbreiseUrlauberLetzteWoche[typ] = anzahl;
    anzahl = 0;
  }
}

namespace
{
void schreibeAbreiseKarte(std::ostream & aus, const CStatistikFlughafen::TKarte & karte)
{
  aus << "[ ";
  // Names are read back with >>, which stops at whitespace, so a type name has to be a single
  // word.
  for (const auto & [typ, anzahl] : karte)
    aus << typ << " -> " << anzahl << ' ';
  aus << " ]\n";
}

bool leseAbreiseKarte(std::istream & ein, CStatistikFlughafen::TKarte & karte)
{
  const EListenEnde ende = leseKlammerListe(
    ein,
    [&]() {
      std::string typ, pfeil;
      std::int32_t anzahl = 0;
      if (!(ein >> typ >> pfeil) ||
          !leseZahlImBereich(ein, anzahl, 0, std::numeric_limits<std::int32_t>::max(),
                             "Flughafenstatistik: eine Anzahl Abreisen"))
        return false;
      karte.emplace(typ, anzahl);
      return true;
    },
    ']');
  // Only a list that reached its closing bracket counts as read; entries taken before a failure
  // stay in the map.
  return ende == EListenEnde::Geschlossen;
}
} // namespace

std::ostream & operator<<(std::ostream & aus, const CStatistikFlughafen & statistik)
{
  schreibeAbreiseKarte(aus, statistik.mAbreiseUrlauberDieseWoche);
  schreibeAbreiseKarte(aus, statistik.mAbreiseUrlauberLetzteWoche);
  schreibeAbreiseKarte(aus, statistik.mAbreiseUrlauberGesammt);
  schreibeAbreiseKarte(aus, statistik.mKomfortStufen);
  return aus;
}

std::istream & operator>>(std::istream & ein, CStatistikFlughafen & statistik)
{
  // The order has to match operator<<, since the text carries no map names; the first map that
  // fails ends the reading and leaves the later ones untouched.
  for (CStatistikFlughafen::TKarte * karte :
       {&statistik.mAbreiseUrlauberDieseWoche, &statistik.mAbreiseUrlauberLetzteWoche,
        &statistik.mAbreiseUrlauberGesammt, &statistik.mKomfortStufen})
    if (!leseAbreiseKarte(ein, *karte))
    {
      ein.setstate(std::ios::failbit);
      break;
    }
  return ein;
}

CAbreiseZaehler::CAbreiseZaehler(CStatistikFlughafen & statistik)
  : mStatistik(statistik), mHotelEntscheidung(this, &CAbreiseZaehler::wennFuerEinHotelEntschieden),
    mWochenEnde(this, &CAbreiseZaehler::wennEndeDerWoche)
{
  CUrlauber::anmeldenAnFuerEinHotelEntschieden(&mHotelEntscheidung);
  CSimulation::getSpielZeit().anmeldenAnEreignisEndeDerWoche(&mWochenEnde);
}

CAbreiseZaehler::~CAbreiseZaehler()
{
  CSimulation::getSpielZeit().abmeldenVonEreignisEndeDerWoche(&mWochenEnde);
  CUrlauber::abmeldenVonFuerEinHotelEntschieden(&mHotelEntscheidung);
}

void CAbreiseZaehler::wennFuerEinHotelEntschieden(CUrlauber * urlauber)
{
  // A guest who takes no hotel goes home by air.
  if (urlauber != nullptr && urlauber->getHotel() == nullptr)
    mStatistik.zaehleAbreise(urlauber->getUrlauberTyp().getName(), urlauber->getKomfortKlasse());
}

void CAbreiseZaehler::wennEndeDerWoche() { mStatistik.setzeWocheWeiter(); }
