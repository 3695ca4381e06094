/*
 * Follows the guests booked into one player's hotels and keeps weekly means for all of them and
 * for each comfort class. Booking events add references to the sets, and check-out or destruction
 * takes them out. On the sampling tick the current sets are condensed into values and averaged
 * into entry 0 of each list, the running week; a new week shifts the lists back by one. The stream
 * operators write and read counters, sets and lists in one fixed order, so both must be changed
 * together. Listeners to the shared change event are told after bookings, departures, samples and
 * new weeks.
 */
#include "simulation/guests/CUrlauberStatistik.h"

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/statistics/AStatistik.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <string>

namespace
{
constexpr std::uint32_t ckUrlauberStatistikTakt = 20;

// Cuts towards zero and does not round: 74.9 gives 74, -2.9 gives -2.
int truncInt(float wert) { return static_cast<int>(std::trunc(wert)); }
} // namespace

CUrlauberStatistik::CUrlauberStatistik(const ISpieler * spieler) : mpSpieler(spieler)
{
  // The lists get their full length at once, because the sampling code writes to entry 0 without
  // checking that it exists.
  for (int gruppe = 0; gruppe < mcGruppen; ++gruppe)
  {
    const auto g = static_cast<std::size_t>(gruppe);
    mEingecheckt[g].assign(mcWochen, 0.0f);
    mZufriedenheit[g].assign(mcWochen, 0.0f);
    mHotelZufriedenheit[g].assign(mcWochen, 0.0f);
    mBeduerfnisWerte[g].assign(mcWochen, neuerBedarf());
  }
  mpHotelAenderungBehandler = std::make_unique<CEreignisBehandler1<CUrlauberStatistik, CUrlauber *>>(
    this, &CUrlauberStatistik::wennUrlauberHotelAendert);
  CUrlauber::anmeldenAnVeraenderungHotel(mpHotelAenderungBehandler.get());
  // One handler serves check-out and destruction. A guest who checks out and is destroyed later
  // passes through it twice; the second time there is nothing left to erase.
  mpVerschwindenBehandler = std::make_unique<CEreignisBehandler1<CUrlauberStatistik, CUrlauber *>>(
    this, &CUrlauberStatistik::wennUrlauberVerschwindet);
  CUrlauber::anmeldenAnChecktAus(mpVerschwindenBehandler.get());
  CUrlauber::anmeldenAnZerstoerung(mpVerschwindenBehandler.get());
  mpAktualisierungsTaktBehandler =
    std::make_unique<CEreignisBehandler0<CUrlauberStatistik>>(this, &CUrlauberStatistik::wennAktualisierungsTakt);
  mpNeueWocheBehandler =
    std::make_unique<CEreignisBehandler0<CUrlauberStatistik>>(this, &CUrlauberStatistik::wennNeueWoche);
  anmeldenAnTaktUndWoche(mpAktualisierungsTaktBehandler.get(), ckUrlauberStatistikTakt, mpNeueWocheBehandler.get());
}

// The guest events are class-wide and hold pointers to handlers that this object owns, so all of
// them are signed off before the members are destroyed.
CUrlauberStatistik::~CUrlauberStatistik()
{
  abmeldenVonTaktUndWoche();
  CUrlauber::abmeldenVonVeraenderungHotel(mpHotelAenderungBehandler.get());
  CUrlauber::abmeldenVonZerstoerung(mpVerschwindenBehandler.get());
  CUrlauber::abmeldenVonChecktAus(mpVerschwindenBehandler.get());
}

CEreignis1<const CUrlauberStatistik *> & CUrlauberStatistik::aenderung()
{
  static CEreignis1<const CUrlauberStatistik *> ereignis;
  return ereignis;
}

void CUrlauberStatistik::anmeldenAnEreignisAenderung(TVerbindung * verbindung) { aenderung().anmelden(verbindung); }

void CUrlauberStatistik::abmeldenVonEreignisAenderung(TVerbindung * verbindung) { aenderung().abmelden(verbindung); }

// A week outside the list gives 0, which also covers lists emptied by clear().
int CUrlauberStatistik::wert(const TWerte & liste, int woche)
{
  return woche >= 0 && woche < static_cast<int>(liste.size()) ? truncInt(liste[static_cast<std::size_t>(woche)]) : 0;
}

// Cuts the limits and each need separately to whole numbers; a week outside the list gives a fresh
// value with the limits 0 and 100.
CUrlauberStatistik::TBedarf CUrlauberStatistik::wert(const TBedarfsWerte & liste, int woche)
{
  if (woche < 0 || woche >= static_cast<int>(liste.size()))
    return TBedarf(0, 100);
  const TBeduerfnisse<float> & eintrag = liste[static_cast<std::size_t>(woche)];
  TBedarf ergebnis(truncInt(eintrag.getUntereGrenze()), truncInt(eintrag.getObereGrenze()));
  for (int beduerfnis = 0; beduerfnis < TBedarf::mcAnzahl; ++beduerfnis)
    ergebnis.set(beduerfnis, truncInt(eintrag.get(beduerfnis)));
  return ergebnis;
}

void CUrlauberStatistik::wennUrlauberHotelAendert(CUrlauber * urlauber)
{
  // Every guest's change comes here: only this player's hotels count.
  if (urlauber == nullptr || urlauber->getHotel() == nullptr || mpSpieler == nullptr ||
      urlauber->getHotel()->getBesitzer() != mpSpieler)
    return;
  // The sets order references by identity text, so a guest who books again is found as already
  // present. A guest of class 4 booking twice raises the class counter and the total by 2, yet
  // stands once in the set for all and once in that for class 4.
  const CUrlauberReferenz referenz(urlauber);
  mEingecheckteUrlauber[mcAlle].insert(referenz);
  // The counters grow on every booking, also for a guest who is in the set already.
  switch (urlauber->getKomfortKlasse())
  {
  case 3:
    ++mAnzahlUrlauberDieImHotelWarenKomfort3;
    ++mAnzahlUrlauberDieImHotelWaren;
    mEingecheckteUrlauber[mcKomfort3].insert(referenz);
    break;
  case 4:
    ++mAnzahlUrlauberDieImHotelWarenKomfort4;
    ++mAnzahlUrlauberDieImHotelWaren;
    mEingecheckteUrlauber[mcKomfort4].insert(referenz);
    break;
  case 5:
    ++mAnzahlUrlauberDieImHotelWarenKomfort5;
    ++mAnzahlUrlauberDieImHotelWaren;
    mEingecheckteUrlauber[mcKomfort5].insert(referenz);
    break;
  // Other comfort classes stay in the set for all guests but raise no counter, not even the total.
  default:
    break;
  }
  aenderung().feuern(this);
}

void CUrlauberStatistik::wennUrlauberVerschwindet(CUrlauber * urlauber)
{
  if (urlauber != nullptr)
  {
    // Serves only as a search key: it compares equal to the stored reference because both carry
    // the same identity text. Erasing from a set without this guest does nothing, so the comfort
    // class need not be known here.
    const CUrlauberReferenz referenz(urlauber);
    for (TMenge & menge : mEingecheckteUrlauber)
      menge.erase(referenz);
  }
  aenderung().feuern(this);
}

// A reference whose guest has not been loaded yet counts in the number booked in, not in the means.
int CUrlauberStatistik::berechneZufriedenheit(int gruppe) const
{
  // Whole-number division drops the remainder: 70, 75 and 78 add up to 223, and 223 / 3 gives 74.
  // A group without loaded guests gives 0, which also avoids dividing by zero.
  int summe = 0;
  int anzahl = 0;
  for (const CUrlauberReferenz & referenz : mEingecheckteUrlauber[static_cast<std::size_t>(gruppe)])
    if (const CUrlauber * urlauber = referenz.get())
    {
      summe += urlauber->getZufriedenheit();
      ++anzahl;
    }
  return anzahl == 0 ? 0 : summe / anzahl;
}

int CUrlauberStatistik::berechneHotelZufriedenheit(int gruppe) const
{
  // Sums in float and cuts only the finished mean: 70.5 and 71.0 add up to 141.5, the mean is
  // 70.75 and the result 70.
  float summe = 0.0f;
  int anzahl = 0;
  for (const CUrlauberReferenz & referenz : mEingecheckteUrlauber[static_cast<std::size_t>(gruppe)])
    if (const CUrlauber * urlauber = referenz.get())
    {
      summe += urlauber->getHotelZufriedenheit();
      ++anzahl;
    }
  return anzahl == 0 ? 0 : truncInt(summe / static_cast<float>(anzahl));
}

CUrlauberStatistik::TBedarf CUrlauberStatistik::berechneBeduerfnisWerte(int gruppe) const
{
  TBeduerfnisse<float> summe = neuerBedarf();
  int anzahl = 0;
  for (const CUrlauberReferenz & referenz : mEingecheckteUrlauber[static_cast<std::size_t>(gruppe)])
    if (const CUrlauber * urlauber = referenz.get())
    {
      for (int beduerfnis = 0; beduerfnis < TBedarf::mcAnzahl; ++beduerfnis)
        summe.set(beduerfnis, summe.get(beduerfnis) + urlauber->getBeduerfnisWerte().get(beduerfnis));
      ++anzahl;
    }
  // This value is returned as it stands when no guest of the group is loaded; otherwise each need
  // is replaced by its mean, cut to a whole number.
  TBedarf ergebnis(0, 100);
  if (anzahl > 0)
    for (int beduerfnis = 0; beduerfnis < TBedarf::mcAnzahl; ++beduerfnis)
      ergebnis.set(beduerfnis, truncInt(summe.get(beduerfnis) / static_cast<float>(anzahl)));
  return ergebnis;
}

// Takes one sample for each group and blends it into the running week. The count of this week's
// ticks moves on only after the last average, so that all groups and values of a sample are worked
// out with the same count.
void CUrlauberStatistik::wennAktualisierungsTakt()
{
  merkeTaktSchritt();
  for (int gruppe = 0; gruppe < mcGruppen; ++gruppe)
    bildeNeuenDurchschnitt(mEingecheckt[static_cast<std::size_t>(gruppe)][0], anzahl(gruppe));
  for (int gruppe = 0; gruppe < mcGruppen; ++gruppe)
    bildeNeuenDurchschnitt(mZufriedenheit[static_cast<std::size_t>(gruppe)][0], berechneZufriedenheit(gruppe));
  for (int gruppe = 0; gruppe < mcGruppen; ++gruppe)
    bildeNeuenDurchschnitt(mHotelZufriedenheit[static_cast<std::size_t>(gruppe)][0], berechneHotelZufriedenheit(gruppe));
  for (int gruppe = 0; gruppe < mcGruppen; ++gruppe)
  {
    TBeduerfnisse<float> & woche = mBeduerfnisWerte[static_cast<std::size_t>(gruppe)][0];
    const TBedarf aktuell = berechneBeduerfnisWerte(gruppe);
    for (int beduerfnis = 0; beduerfnis < TBedarf::mcAnzahl; ++beduerfnis)
    {
      // The average is formed in a local float and written back, since the needs are reached
      // through get and set.
      float mittel = woche.get(beduerfnis);
      bildeNeuenDurchschnitt(mittel, aktuell.get(beduerfnis));
      woche.set(beduerfnis, mittel);
    }
  }
  incBisherigeTakteDieserWoche();
  aenderung().feuern(this);
}

// Overwrites the running week with the momentary values instead of averaging. Each list must hold
// at least one entry, as after construction or a completed read; after clear() there is no entry 0
// to write to.
void CUrlauberStatistik::setzeAufAktuelleWerte()
{
  for (int gruppe = 0; gruppe < mcGruppen; ++gruppe)
  {
    const auto g = static_cast<std::size_t>(gruppe);
    mEingecheckt[g][0] = static_cast<float>(anzahl(gruppe));
    mZufriedenheit[g][0] = static_cast<float>(berechneZufriedenheit(gruppe));
    mHotelZufriedenheit[g][0] = static_cast<float>(berechneHotelZufriedenheit(gruppe));
    const TBedarf aktuell = berechneBeduerfnisWerte(gruppe);
    TBeduerfnisse<float> woche = neuerBedarf();
    for (int beduerfnis = 0; beduerfnis < TBedarf::mcAnzahl; ++beduerfnis)
      woche.set(beduerfnis, static_cast<float>(aktuell.get(beduerfnis)));
    mBeduerfnisWerte[g][0] = woche;
  }
}

void CUrlauberStatistik::wennNeueWoche()
{
  resetBisherigeTakteDieserWoche();
  // Runs from the back so that each value is moved before it is overwritten: 5, 3, 1 becomes 5, 5,
  // 3, and the oldest week drops out. From the front, the 5 would spread through the whole list.
  // Entry 0 keeps its old value until setzeAufAktuelleWerte replaces it. Lists with fewer than two
  // entries are left alone.
  const auto schiebe = [](auto & liste) {
    for (std::size_t woche = liste.size(); woche-- > 1;)
      liste[woche] = liste[woche - 1];
  };
  for (int gruppe = 0; gruppe < mcGruppen; ++gruppe)
  {
    const auto g = static_cast<std::size_t>(gruppe);
    schiebe(mEingecheckt[g]);
    schiebe(mZufriedenheit[g]);
    schiebe(mHotelZufriedenheit[g]);
    schiebe(mBeduerfnisWerte[g]);
  }
  // Weighs nothing: the first sample of the week replaces it.
  setzeAufAktuelleWerte();
  aenderung().feuern(this);
}

// Empties the sets and lists but leaves the booking counters. The lists end up with length 0, not
// with zeroed weeks, so they must be refilled before the next sample or new week; operator>> does
// so right after calling this.
void CUrlauberStatistik::clear()
{
  for (int gruppe = 0; gruppe < mcGruppen; ++gruppe)
  {
    const auto g = static_cast<std::size_t>(gruppe);
    mEingecheckteUrlauber[g].clear();
    mEingecheckt[g].clear();
    mZufriedenheit[g].clear();
    mHotelZufriedenheit[g].clear();
    mBeduerfnisWerte[g].clear();
  }
}

std::ostream & operator<<(std::ostream & aus, const CUrlauberStatistik & s)
{
  // The counters go out from class 5 down to class 3, then the total; operator>> assigns them by
  // this position.
  aus << s.mAnzahlUrlauberDieImHotelWarenKomfort5 << ' ' << s.mAnzahlUrlauberDieImHotelWarenKomfort4 << ' '
      << s.mAnzahlUrlauberDieImHotelWarenKomfort3 << ' ' << s.mAnzahlUrlauberDieImHotelWaren << ' ';
  for (const CUrlauberStatistik::TMenge & menge : s.mEingecheckteUrlauber)
  {
    aus << "{ ";
    for (const CUrlauberReferenz & referenz : menge)
      aus << referenz << ' ';
    aus << " } ";
  }
  // The order of these three decides which list becomes werte[0], werte[1] and werte[2] when
  // reading.
  for (const auto * listen : {&s.mEingecheckt, &s.mZufriedenheit, &s.mHotelZufriedenheit})
    for (const CUrlauberStatistik::TWerte & liste : *listen)
    {
      aus << "[ ";
      for (float wert : liste)
        aus << wert << ' ';
      aus << " ] ";
    }
  for (const CUrlauberStatistik::TBedarfsWerte & liste : s.mBeduerfnisWerte)
  {
    aus << "[ ";
    for (const TBeduerfnisse<float> & eintrag : liste)
      aus << eintrag << ' ';
    aus << " ] ";
  }
  // Not part of the older text: when the next sample falls and what it weighs.
  s.schreibeStichproben(aus);
  return aus;
}

// Reads counters, sets and lists into locals and takes them over only when all have the right
// form, so a failure up to that point leaves the statistics as they were.
std::istream & operator>>(std::istream & ein, CUrlauberStatistik & s)
{
  int zaehler[4] = {};
  if (!(ein >> zaehler[0] >> zaehler[1] >> zaehler[2] >> zaehler[3]))
  {
    CLog::fehler("Urlauberstatistik: die Zaehler fehlen");
    return ein;
  }
  // The upper limit is one below the largest int, so the next booking can still raise a loaded
  // counter without overflow.
  for (const int anzahl : zaehler)
    if (!pruefeLeseBereich(ein, anzahl, 0, std::numeric_limits<int>::max() - 1, "Urlauberstatistik: ein Zaehler"))
      return ein;
  // Sets failbit itself, because a list with the wrong number of weeks can read without any stream
  // error, and the caller would take the load for a success.
  const auto scheitere = [&ein](const std::string & was) -> std::istream & {
    CLog::fehler("Urlauberstatistik: " + was + " ist unvollstaendig oder hat nicht " +
                 std::to_string(CUrlauberStatistik::mcWochen) + " Wochen");
    ein.setstate(std::ios::failbit);
    return ein;
  };

  std::array<CUrlauberStatistik::TMenge, CUrlauberStatistik::mcGruppen> mengen;
  for (CUrlauberStatistik::TMenge & menge : mengen)
  {
    const EListenEnde ende = leseKlammerListe(ein, [&]() {
      // The local reference is registered only while this entry is read; the copy inserted into
      // the set registers itself and stays open to a guest who is loaded later.
      CUrlauberReferenz referenz;
      if (!(ein >> referenz))
        return false;
      menge.insert(referenz);
      return true;
    });
    if (ende != EListenEnde::Geschlossen)
      return scheitere("eine Gaesteliste");
  }

  // One reader for plain means and for needs: neu supplies the start value of the matching type.
  // The list must close with its bracket and hold exactly mcWochen entries; one more or one less
  // makes the whole read fail.
  const auto leseWochen = [&ein](auto & liste, auto neu) {
    const EListenEnde ende = leseKlammerListe(
      ein,
      [&]() {
        auto eintrag = neu();
        if (!AStatistik::leseMittelwert(ein, eintrag))
          return false;
        liste.push_back(eintrag);
        return true;
      },
      ']');
    return ende == EListenEnde::Geschlossen && liste.size() == static_cast<std::size_t>(CUrlauberStatistik::mcWochen);
  };
  std::array<std::array<CUrlauberStatistik::TWerte, CUrlauberStatistik::mcGruppen>, 3> werte;
  for (auto & listen : werte)
    for (CUrlauberStatistik::TWerte & liste : listen)
      if (!leseWochen(liste, [] { return 0.0f; }))
        return scheitere("eine Liste der Mittelwerte");
  std::array<CUrlauberStatistik::TBedarfsWerte, CUrlauberStatistik::mcGruppen> bedarfe;
  for (CUrlauberStatistik::TBedarfsWerte & liste : bedarfe)
    if (!leseWochen(liste, [] { return CUrlauberStatistik::neuerBedarf(); }))
      return scheitere("eine Liste der Beduerfnisse");

  // From here on the old state is given up. clear() destroys the old references, which thereby
  // leave the registry.
  s.clear();
  s.mAnzahlUrlauberDieImHotelWarenKomfort5 = zaehler[0];
  s.mAnzahlUrlauberDieImHotelWarenKomfort4 = zaehler[1];
  s.mAnzahlUrlauberDieImHotelWarenKomfort3 = zaehler[2];
  s.mAnzahlUrlauberDieImHotelWaren = zaehler[3];
  // Moving a set hands over its nodes, so the references keep the addresses under which they are
  // registered.
  s.mEingecheckteUrlauber = std::move(mengen);
  s.mEingecheckt = std::move(werte[0]);
  s.mZufriedenheit = std::move(werte[1]);
  s.mHotelZufriedenheit = std::move(werte[2]);
  s.mBeduerfnisWerte = std::move(bedarfe);
  // The tick is realigned only when the text carries sampling data. The values above are already
  // in place, whatever this call returns.
  if (s.leseStichprobenWoVorhanden(ein))
    s.richteTaktNachLadenAus();
  return ein;
}
