#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/KStatistik.h"
#include "simulation/guests/TBeduerfnisse.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

class CEreignisVerbindung0;
class CZeit;

// The root of every statistic sampled on the simulation clock: the services a statistic needs,
// the number of samples taken in the running week and the running-mean step. What is sampled and
// when belongs to the concrete statistics.
//
// The list readers below stop at the closing "]", at the end of the input or at the first item
// that cannot be read (the stream is then failed); they never wait for a closing mark.
class NORVELT_API AStatistik : public ALokalerSpielerKlient,
                               public ASimulationsKlientIntern,
                               public ASimulationsTaktKlient,
                               public KStatistik
{
public:
  ~AStatistik() override = default;

  int getBisherigeTakteDieserWoche() const { return mBisherigeTakteDieserWoche; }

  // After a load, once the game's calendar is read: moves the clock subscription so that the
  // samples fall in the steps they fell in before the save (one period after the last one).
  // Without a sample read from the save it leaves the subscription where it is.
  void richteTaktNachLadenAus();

  // The text of the sample count and the step of the last sample, for the statistics whose own
  // text left them out: "Stichproben " and the base's text. The reader takes it only where it
  // stands, so that saves written without it still load.
  void schreibeStichproben(std::ostream & aus) const;
  std::istream & leseStichprobenWoVorhanden(std::istream & ein);

  // "[ " each value and a blank " ]".
  static void schreibeIntListe(std::ostream & aus, const std::vector<int> & liste);
  // Replaces the list by the values of the text.
  static std::istream & leseIntListe(std::istream & ein, std::vector<int> & liste);

  // What a save may hold, held to it as it is read (a value outside breaks a reading rule,
  // foundation/LeseRegel.h): a mean of shares or counts, which views cut to a whole number, lies
  // between 0 and what the cut holds; the samples of a week are not below 0. A value is taken only
  // when it keeps the rule.
  static bool leseMittelwert(std::istream & ein, float & wert);
  static bool leseMittelwert(std::istream & ein, TBeduerfnisse<float> & wert);
  static bool leseTakteDerWoche(std::istream & ein, std::int32_t & takte);

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const AStatistik & statistik);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, AStatistik & statistik);

protected:
  AStatistik() = default;
  AStatistik(const AStatistik &) = default;
  AStatistik & operator=(const AStatistik &) = default;

  void resetBisherigeTakteDieserWoche() { mBisherigeTakteDieserWoche = 0; }
  void incBisherigeTakteDieserWoche() { ++mBisherigeTakteDieserWoche; }
  // Called by the clock's handler: remembers the step it was called in.
  void merkeTaktSchritt();
  // Joins the simulation clock (at the phase) where a clock exists, and the start of the week of the
  // simulation's calendar, else of the game calendar; abmeldenVonTaktUndWoche leaves both with what was joined, so a period
  // read or changed later cannot leave a connection behind.
  void anmeldenAnTaktUndWoche(CEreignisVerbindung0 * takt, std::uint32_t periode, CEreignisVerbindung0 * neueWoche,
                              std::uint32_t phase = 0);
  void abmeldenVonTaktUndWoche();
  // Moves a clock subscription made above to the phase (taken modulo its period), counted from the
  // clock's present slot; without one it does nothing.
  void verlegeTaktPhase(std::uint32_t phase);
  // Before the first call: remembers the step a subscription at that phase is first called in.
  void merkeErstenTakt(std::uint32_t phase);

  // One step of the week's running mean with the samples so far; true when the mean cut to a
  // whole number changed.
  bool bildeNeuenDurchschnitt(float & durchschnitt, int neuerWert) const;
  // The same step for each of the five needs; the mean record's bounds become 0 and 100. True when
  // any need's mean cut to a whole number changed.
  bool bildeNeuenDurchschnitt(TBeduerfnisse<float> & durchschnitt, TBeduerfnisse<int> neuerWert) const;

  std::int32_t mBisherigeTakteDieserWoche = 0; // samples since the week began
  std::uint32_t mLetzteStichprobe = 0;         // the step the clock last called in; 0 before the first call
  std::uint32_t mErsteStichprobe = 0;          // before the first call: the step it is due in; 0 unknown
  // Reads what follows the sample count: ":" and the last sample's step, or ";" and the first one's
  // (older saves have neither).
  static bool leseStichprobenSchritt(std::istream & ein, std::uint32_t & letzte, std::uint32_t & erste);

private:
  CEreignisVerbindung0 * mpTaktVerbindung = nullptr; // joined to the clock, not owned
  std::uint32_t mTaktPeriode = 0;
  CEreignisVerbindung0 * mpWochenVerbindung = nullptr; // joined to mpKalender, not owned
  CZeit * mpKalender = nullptr;
};

// The sample count, ":" and the step of the last sample where there was one, and one blank. The
// reader takes a count without the step, as older saves wrote it.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const AStatistik & statistik);
NORVELT_API std::istream & operator>>(std::istream & ein, AStatistik & statistik);
