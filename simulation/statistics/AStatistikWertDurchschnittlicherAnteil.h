#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/ZufallSimu.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/statistics/AStatistik.h"

#include <cstdint>
#include <istream>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

class ISpieler;

// What one average of an answer type is: a float for a whole number, a record of float means for a
// need record.
template <typename T>
struct TDurchschnittVon;

template <>
struct TDurchschnittVon<int>
{
  using Typ = float;
  static Typ aus(int wert) { return static_cast<float>(wert); }
};

template <>
struct TDurchschnittVon<TBeduerfnisse<int>>
{
  using Typ = TBeduerfnisse<float>;
  static Typ aus(const TBeduerfnisse<int> & wert)
  {
    Typ durchschnitt(0.0f, 100.0f);
    for (int beduerfnis = 0; beduerfnis < Typ::mcAnzahl; ++beduerfnis)
      durchschnitt.set(beduerfnis, static_cast<float>(wert.get(beduerfnis)));
    return durchschnitt;
  }
};

// A statistic that answers a fixed set of numbered questions (its categories) about the present
// moment. Every 20 simulation ticks it asks its concrete class for each answer and folds it into
// the running mean of the week; at every start of a week it moves the history one week back.
// After every sample and every shift the concrete class announces a change.
//
// mWochenDurchschnitte[category][week]: week 0 the running mean of this week, 1 to 3 the means of
// the weeks before. Views read it directly and cut a mean to a whole number.
//
// The subscriptions are made once, by the subscribing constructor, and undone with the period and
// calendar they were made with; a period read from a save changes what is written, never what is
// unsubscribed.
template <typename T>
class AStatistikWertDurchschnittlicherAnteil : public AStatistik
{
public:
  using TDurchschnitt = typename TDurchschnittVon<T>::Typ;
  using TZeile = std::vector<TDurchschnitt>;

  static constexpr int mcWochen = 4;

  AStatistikWertDurchschnittlicherAnteil(const AStatistikWertDurchschnittlicherAnteil &) = delete;
  AStatistikWertDurchschnittlicherAnteil & operator=(const AStatistikWertDurchschnittlicherAnteil &) = delete;

  ~AStatistikWertDurchschnittlicherAnteil() override { abmeldenVonTaktUndWoche(); }

  // The present answer for a category; never cached.
  virtual T getAktuellenWert(int kategorie) = 0;

  int getAnzahlKategorien() const { return mAnzahlKategorien; }
  int getTakt() const { return mTakt; }

  std::vector<TZeile> mWochenDurchschnitte;

protected:
  // Subscribes at once: to the simulation clock every 20 ticks, at a phase drawn from the named
  // stream, and to the calendar's start of week when a game runs.
  AStatistikWertDurchschnittlicherAnteil(const ISpieler * spieler, int anzahlKategorien)
    : mAnzahlKategorien(anzahlKategorien), mTakt(mcStandardTakt), mpSpieler(spieler)
  {
    mWochenDurchschnitte.assign(static_cast<std::size_t>(anzahlKategorien > 0 ? anzahlKategorien : 0),
                                TZeile(mcWochen, TDurchschnittVon<T>::aus(T())));
    mpBehandlerAktualisierungsTakt = std::make_unique<CEreignisBehandler0<AStatistikWertDurchschnittlicherAnteil>>(
      this, &AStatistikWertDurchschnittlicherAnteil::wennAktualisierungsTakt);
    const int phase = ziehePhase(mTakt);
    mpBehandlerNeueWoche = std::make_unique<CEreignisBehandler0<AStatistikWertDurchschnittlicherAnteil>>(
      this, &AStatistikWertDurchschnittlicherAnteil::wennNeueWoche);
    anmeldenAnTaktUndWoche(mpBehandlerAktualisierungsTakt.get(), static_cast<std::uint32_t>(mTakt),
                           mpBehandlerNeueWoche.get(), static_cast<std::uint32_t>(phase));
  }

  // Reads its text afterwards; holds no subscriptions.
  AStatistikWertDurchschnittlicherAnteil() = default;

public:
  // Draws the phase once more from the same stream and moves the clock subscription there. The
  // machines of a network game build their players in the order the players joined each of them,
  // so the phases drawn then differ from machine to machine; at the start of the game every
  // machine draws again for its players' values in seat order, and they agree.
  void zieheTaktPhaseNeu() { verlegeTaktPhase(static_cast<std::uint32_t>(ziehePhase(mcStandardTakt))); }

protected:

  virtual void loeseAenderungAus() = 0;

  const ISpieler * getSpieler() const { return mpSpieler; }

  // The text of the table: count (with ":" and the step of the last sample, or ";" and that of the first
  // one still due), categories, period, "[ " rows " ]" (each row "[ " means " ]").
  void schreibeWerte(std::ostream & aus) const
  {
    aus << static_cast<const AStatistik &>(*this) << mAnzahlKategorien << ' ' << mTakt << ' ' << "[ ";
    for (const TZeile & zeile : mWochenDurchschnitte)
    {
      aus << "[ ";
      for (const TDurchschnitt & wert : zeile)
        aus << wert << ' ';
      aus << " ] ";
    }
    aus << " ]";
  }

  // Reads that text. A table that is not categories times four weeks, or a text that ends or breaks
  // off, fails the stream and leaves the table, count, categories and period as they were, because
  // sampling indexes every row by category and week. Subscriptions are not touched.
  std::istream & leseWerte(std::istream & ein)
  {
    std::int32_t zaehler = 0, anzahlKategorien = 0, takt = 0;
    std::uint32_t letzteStichprobe = 0; // older saves leave both out
    std::uint32_t ersteStichprobe = 0;
    if (!leseTakteDerWoche(ein, zaehler))
      return ein;
    if (!leseStichprobenSchritt(ein, letzteStichprobe, ersteStichprobe))
      return ein;
    if (!leseZahlImBereich(ein, anzahlKategorien, 0, std::numeric_limits<std::int32_t>::max(),
                           "Statistik: die Anzahl der Kategorien") ||
        !leseZahlImBereich(ein, takt, 1, std::numeric_limits<std::int32_t>::max(), "Statistik: der Takt"))
      return ein;
    std::vector<TZeile> tabelle;
    if (!leseTabelle(ein, tabelle))
    {
      ein.setstate(std::ios::failbit);
      return ein;
    }
    // The count announces the rows that follow: a row lost or doubled is refused, not sampled askew.
    if (tabelle.size() != static_cast<std::size_t>(anzahlKategorien))
    {
      verletzeLeseRegel(ein, "Statistik: " + std::to_string(tabelle.size()) + " Zeilen gelesen, angekuendigt sind " +
                               std::to_string(anzahlKategorien) + " Kategorien; die Werte werden nicht uebernommen");
      return ein;
    }
    for (const TZeile & zeile : tabelle)
      if (zeile.size() != mcWochen)
      {
        verletzeLeseRegel(ein, "Statistik: eine Zeile hat " + std::to_string(zeile.size()) +
                                 " Wochen statt 4; die Werte werden nicht uebernommen");
        return ein;
      }
    mBisherigeTakteDieserWoche = zaehler;
    mLetzteStichprobe = letzteStichprobe;
    mErsteStichprobe = ersteStichprobe;
    mAnzahlKategorien = anzahlKategorien;
    mTakt = takt;
    mWochenDurchschnitte = std::move(tabelle);
    richteTaktNachLadenAus();
    return ein;
  }

private:
  static constexpr int mcStandardTakt = 20;

  static int ziehePhase(int takt)
  {
    const int zufall = getNaechsterZufallSimu("AStatistikWertDurchschnittlicherAnteil");
    return ((zufall % takt) + takt) % takt;
  }

  void wennAktualisierungsTakt()
  {
    merkeTaktSchritt();
    for (int kategorie = 0; kategorie < mAnzahlKategorien; ++kategorie)
      bildeNeuenDurchschnitt(mWochenDurchschnitte[static_cast<std::size_t>(kategorie)][0], getAktuellenWert(kategorie));
    incBisherigeTakteDieserWoche();
    loeseAenderungAus();
  }

  void wennNeueWoche()
  {
    resetBisherigeTakteDieserWoche();
    for (int kategorie = 0; kategorie < mAnzahlKategorien; ++kategorie)
    {
      TZeile & zeile = mWochenDurchschnitte[static_cast<std::size_t>(kategorie)];
      for (int woche = mcWochen - 1; woche >= 1; --woche)
        zeile[static_cast<std::size_t>(woche)] = zeile[static_cast<std::size_t>(woche - 1)];
      zeile[0] = TDurchschnittVon<T>::aus(getAktuellenWert(kategorie));
    }
    loeseAenderungAus();
  }

  // "[ " rows " ]"; false when the text ends or breaks off before the last "]".
  static bool leseTabelle(std::istream & ein, std::vector<TZeile> & tabelle)
  {
    const auto liesZeile = [&]() {
      TZeile zeile;
      const auto liesWert = [&]() {
        TDurchschnitt wert{};
        if (!leseMittelwert(ein, wert))
          return false;
        zeile.push_back(wert);
        return true;
      };
      if (leseKlammerListe(ein, liesWert, ']') != EListenEnde::Geschlossen)
        return false;
      tabelle.push_back(std::move(zeile));
      return true;
    };
    return leseKlammerListe(ein, liesZeile, ']', EListenEintraege::Listen) == EListenEnde::Geschlossen;
  }

  std::int32_t mAnzahlKategorien = 0;
  std::int32_t mTakt = 0; // sampling period in ticks as written in the save
  const ISpieler * mpSpieler = nullptr;
  std::unique_ptr<CEreignisVerbindung0> mpBehandlerAktualisierungsTakt;
  std::unique_ptr<CEreignisVerbindung0> mpBehandlerNeueWoche;
};
