/*
 * Ties a statistic to the simulation clock and the calendar, and carries its sampling rhythm
 * across a save. Registering stores the tact connection, its period and the calendar joined, and
 * deregistering and moving the phase work from these stored values. The step of the last sample,
 * or of the first one due while none has been taken, is written behind the week's count; after a
 * load the tact is moved to the phase that fits it. The running means weigh each new value by that
 * same count. In both step fields 0 stands for no step known.
 */
#include "simulation/statistics/AStatistik.h"

#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"

#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <string>

namespace
{
// Below the largest int, so that a mean cut to a whole number and a week's count raised by one fit.
constexpr double mcGroessterMittelwert = 1e9;
} // namespace

bool AStatistik::leseMittelwert(std::istream & ein, float & wert)
{
  return leseZahlImBereich(ein, wert, 0.0f, static_cast<float>(mcGroessterMittelwert), "Statistik: der Mittelwert");
}

bool AStatistik::leseMittelwert(std::istream & ein, TBeduerfnisse<float> & wert)
{
  return leseBeduerfnisWerte(ein, wert, 0.0f, static_cast<float>(mcGroessterMittelwert), "Statistik: der Mittelwert");
}

bool AStatistik::leseTakteDerWoche(std::istream & ein, std::int32_t & takte)
{
  return leseZahlImBereich(ein, takte, 0, std::numeric_limits<std::int32_t>::max() - 1, "Statistik: die Takte der Woche");
}

// Without a tact manager only the weekly connection is made; the period then keeps its old value
// and no first step is noted.
void AStatistik::anmeldenAnTaktUndWoche(CEreignisVerbindung0 * takt, std::uint32_t periode,
                                        CEreignisVerbindung0 * neueWoche, std::uint32_t phase)
{
  if (existiertTaktManager())
  {
    mpTaktVerbindung = takt;
    mTaktPeriode = periode;
    anmeldenAnTakt(takt, periode, phase);
    merkeErstenTakt(phase);
  }
  // Players are made before their game's simulation: they join the game calendar, which outlives
  // every game, so their weeks move on once the game runs.
  mpKalender = existiertSimulation() ? &getSimulation().getZeit() : &CSimulation::getSpielZeit();
  mpWochenVerbindung = neueWoche;
  mpKalender->anmeldenAnEreignisAnfangDerWoche(neueWoche);
}

// The stored calendar is only compared by address until its owner is known to be alive, and only
// then called. Both connections are null afterwards, so a second call does nothing.
void AStatistik::abmeldenVonTaktUndWoche()
{
  // The game calendar outlives every game, so players deleted after the simulation still reach it.
  const bool kalenderLebt = mpKalender == &CSimulation::getSpielZeit() ||
                            (existiertSimulation() && &getSimulation().getZeit() == mpKalender);
  if (mpKalender != nullptr && kalenderLebt)
    mpKalender->abmeldenVonEreignisAnfangDerWoche(mpWochenVerbindung);
  mpKalender = nullptr;
  mpWochenVerbindung = nullptr;
  if (mpTaktVerbindung != nullptr && existiertTaktManager())
    abmeldenVonTakt(mpTaktVerbindung, mTaktPeriode);
  mpTaktVerbindung = nullptr;
}

void AStatistik::verlegeTaktPhase(std::uint32_t phase)
{
  if (mpTaktVerbindung == nullptr || mTaktPeriode == 0 || !existiertTaktManager())
    return;
  // Deregistering takes the period used when registering; only the phase changes, and the period
  // stays the same.
  abmeldenVonTakt(mpTaktVerbindung, mTaktPeriode);
  anmeldenAnTakt(mpTaktVerbindung, mTaktPeriode, phase % mTaktPeriode);
  merkeErstenTakt(phase);
}

void AStatistik::merkeErstenTakt(std::uint32_t phase)
{
  // A save taken before the first call must still say when it is due: a load registers anew, and
  // counted from then the phase would move.
  if (mLetzteStichprobe == 0 && mTaktPeriode != 0)
    mErsteStichprobe = getSchrittDesErstenAufrufs(mTaktPeriode, phase);
}

// A sample taken at step 0 leaves the field at 0, which reads as no sample yet.
void AStatistik::merkeTaktSchritt()
{
  if (existiertSimulation())
    mLetzteStichprobe = getSimulation().getZeitInSchritten();
}

// Needs the tact registered beforehand, since moving the phase does nothing without a connection.
// The last sample goes before the first due step: with a last sample at step 130 and a period of
// 20, the phase is the one for step 150.
void AStatistik::richteTaktNachLadenAus()
{
  if (mTaktPeriode == 0)
    return;
  if (mLetzteStichprobe != 0)
    verlegeTaktPhase(getPhaseFuerSchritt(mLetzteStichprobe + mTaktPeriode, mTaktPeriode));
  else if (mErsteStichprobe != 0)
    verlegeTaktPhase(getPhaseFuerSchritt(mErsteStichprobe, mTaktPeriode));
}

void AStatistik::schreibeStichproben(std::ostream & aus) const { aus << "Stichproben " << *this; }

std::istream & AStatistik::leseStichprobenWoVorhanden(std::istream & ein)
{
  // The section is optional: with any other next character nothing is read and the fields keep
  // their values.
  if (schaueNaechstesZeichen(ein) != 'S')
    return ein;
  std::string wort;
  if (ein >> wort && wort != "Stichproben")
  {
    CLog::fehler("Statistik: \"Stichproben\" erwartet, \"" + wort + "\" gelesen");
    ein.setstate(std::ios::failbit);
    return ein;
  }
  return ein >> *this;
}

// The count must still be the number of values already in the mean, so it is raised only after
// this call. With 3 values, a mean of 10 and a new value of 15 the mean becomes 45 / 4 = 11.25;
// the result is true because the whole part went from 10 to 11. With a count of 0 the old mean
// drops out.
bool AStatistik::bildeNeuenDurchschnitt(float & durchschnitt, int neuerWert) const
{
  const int vorher = static_cast<int>(std::trunc(durchschnitt));
  const float n = static_cast<float>(mBisherigeTakteDieserWoche);
  durchschnitt = static_cast<float>((n * durchschnitt + static_cast<float>(neuerWert)) / (n + 1.0));
  return static_cast<int>(std::trunc(durchschnitt)) != vorher;
}

bool AStatistik::bildeNeuenDurchschnitt(TBeduerfnisse<float> & durchschnitt, TBeduerfnisse<int> neuerWert) const
{
  const float n = static_cast<float>(mBisherigeTakteDieserWoche);
  TBeduerfnisse<float> neu(0.0f, 100.0f);
  bool geaendert = false;
  for (int beduerfnis = 0; beduerfnis < TBeduerfnisse<float>::mcAnzahl; ++beduerfnis)
  {
    const float alt = durchschnitt.get(beduerfnis);
    const float wert =
      static_cast<float>((n * alt + static_cast<float>(neuerWert.get(beduerfnis))) / (n + 1.0));
    neu.set(beduerfnis, wert);
    // One need whose whole part changed is enough for true.
    geaendert = geaendert || static_cast<int>(std::trunc(alt)) != static_cast<int>(std::trunc(wert));
  }
  durchschnitt = neu;
  return geaendert;
}

// The values 3 and 5 give "[ 3 5  ]", an empty list "[  ]".
void AStatistik::schreibeIntListe(std::ostream & aus, const std::vector<int> & liste)
{
  aus << "[ ";
  for (int wert : liste)
    aus << wert << ' ';
  aus << " ]";
}

std::istream & AStatistik::leseIntListe(std::istream & ein, std::vector<int> & liste)
{
  liste.clear();
  char zeichen = 0;
  if (!(ein >> zeichen))
    return ein;
  while (ein >> zeichen)
  {
    if (zeichen == ']')
      return ein;
    // The character was taken only to look for the closing bracket; it may be a sign or first
    // digit, so it goes back before the number is read.
    ein.putback(zeichen);
    int wert = 0;
    if (!leseZahlImBereich(ein, wert, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                           "Statistik: ein Wert"))
      return ein;
    liste.push_back(wert);
  }
  // Reached only when the stream ends before the closing bracket; the stream has failed by then,
  // so the caller can tell a cut-off list from a whole one.
  return ein;
}

// A count of 5 is written as "5:130 " with a last sample at step 130, as "5;150 " with only a
// first one due at 150, and as "5 " with neither.
std::ostream & operator<<(std::ostream & aus, const AStatistik & statistik)
{
  aus << statistik.mBisherigeTakteDieserWoche;
  if (statistik.mLetzteStichprobe != 0)
    aus << ':' << statistik.mLetzteStichprobe;
  else if (statistik.mErsteStichprobe != 0)
    aus << ';' << statistik.mErsteStichprobe;
  return aus << ' ';
}

std::istream & operator>>(std::istream & ein, AStatistik & statistik)
{
  std::int32_t anzahl = 0;
  if (!AStatistik::leseTakteDerWoche(ein, anzahl))
    return ein;
  statistik.mBisherigeTakteDieserWoche = anzahl;
  std::uint32_t letzte = 0;
  std::uint32_t erste = 0;
  if (!AStatistik::leseStichprobenSchritt(ein, letzte, erste))
    return ein;
  // Both steps are replaced together, so a record without a step sets them back to 0.
  statistik.mLetzteStichprobe = letzte;
  statistik.mErsteStichprobe = erste;
  return ein;
}

// The mark must follow the count directly, because peek does not skip blanks. A blank there means
// no step was saved, which is valid and leaves both at 0.
bool AStatistik::leseStichprobenSchritt(std::istream & ein, std::uint32_t & letzte, std::uint32_t & erste)
{
  letzte = 0;
  erste = 0;
  constexpr std::uint32_t ckLetzterSchritt = std::numeric_limits<std::uint32_t>::max();
  if (ein.peek() == ':')
    return leseZahlImBereich(ein.ignore(), letzte, 0u, ckLetzterSchritt, "Statistik: der Schritt der letzten Stichprobe");
  if (ein.peek() == ';')
    return leseZahlImBereich(ein.ignore(), erste, 0u, ckLetzterSchritt, "Statistik: der Schritt der ersten Stichprobe");
  return true;
}
