#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/guests/TBeduerfnisse.h"
#include "simulation/statistics/AStatistik.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class IGebaeude;

class CEreignisVerbindung0;
class CGeld;
class ISpieler;

// The money figures of one player, despite the name: income of its hotels and attractions, its
// expenses by kind (upkeep, construction, entertainment, marketing, sabotage) for the running
// week, the last week and the whole game, and four weeks of balances per comfort class of the
// guests (attractions further by the guests' needs). Income is positive, every expense negative,
// so a balance is a plain sum; sums wrap round.
//
// The periods are the KStatistik balance periods; "Gesamt" answers the complete weeks plus the
// running week. Staff spending is booked as it happens; the building figures are re-read from the
// buildings' running-week accounts every 20 ticks and after every change of the player's own
// account. Never on a change of the local player's account: which player is local differs from
// machine to machine, and the figures are part of the game every machine of a network game holds
// alike.
class NORVELT_API CAngestelltenStatistik : public AStatistik
{
public:
  using TBedarf = TBeduerfnisse<int>;

  explicit CAngestelltenStatistik(const ISpieler * spieler);
  CAngestelltenStatistik(const CAngestelltenStatistik &) = delete;
  CAngestelltenStatistik & operator=(const CAngestelltenStatistik &) = delete;
  ~CAngestelltenStatistik() override;

  // Re-read the figures after every change of this account, the player's own; the player joins
  // it once, and the account outlives the statistics.
  void folgeKonto(CGeld & konto);

  static void anmeldenAnEreignisAenderung(CEreignisVerbindung1<const CAngestelltenStatistik *> * verbindung);
  static void abmeldenVonEreignisAenderung(CEreignisVerbindung1<const CAngestelltenStatistik *> * verbindung);

  // Period 0 to 2; other indices give 0.
  int getEinnahmenHotels(int zeitraum) const { return getBilanzWert(mEinnahmenHotels, zeitraum); }
  int getEinnahmenAttraktionen(int zeitraum) const { return getBilanzWert(mEinnahmenAttraktionen, zeitraum); }
  int getEinnahmen(int zeitraum) const;
  int getAusgabenUnterhalt(int zeitraum) const { return getBilanzWert(mAusgabenUnterhalt, zeitraum); }
  int getAusgabenBaukosten(int zeitraum) const { return getBilanzWert(mAusgabenBaukosten, zeitraum); }
  int getAusgabenAnimation(int zeitraum) const { return getBilanzWert(mAusgabenAnimation, zeitraum); }
  int getAusgabenMarketing(int zeitraum) const { return getBilanzWert(mAusgabenMarketing, zeitraum); }
  int getAusgabenSabotage(int zeitraum) const { return getBilanzWert(mAusgabenSabotage, zeitraum); }
  int getAusgaben(int zeitraum) const;
  int getBilanzSumme(int zeitraum) const;

  // Week 0 (running) to 3; other indices give 0 or an empty record.
  int getBilanzHotelsKomfort3(int woche) const { return getWoche(mBilanzHotelsKomfort3, woche); }
  int getBilanzHotelsKomfort4(int woche) const { return getWoche(mBilanzHotelsKomfort4, woche); }
  int getBilanzHotelsKomfort5(int woche) const { return getWoche(mBilanzHotelsKomfort5, woche); }
  TBedarf getBilanzAttraktionenKomfort3(int woche) const { return getWoche(mBilanzAttraktionenKomfort3, woche); }
  TBedarf getBilanzAttraktionenKomfort4(int woche) const { return getWoche(mBilanzAttraktionenKomfort4, woche); }
  TBedarf getBilanzAttraktionenKomfort5(int woche) const { return getWoche(mBilanzAttraktionenKomfort5, woche); }
  int getBilanzKomfort3(int woche) const;
  int getBilanzKomfort4(int woche) const;
  int getBilanzKomfort5(int woche) const;

  // The spending of an employee of the given kind ("Animateur", "Bauarbeiter", "Berater", "Spion");
  // booked only when the employer is this statistics' player. Fires nothing: the change shows with
  // the next update. The staff's money event calls it.
  void bucheAusgabeAngestellter(const ISpieler * arbeitgeber, const std::string & typNamen, std::uint32_t betrag);

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAngestelltenStatistik & statistik);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CAngestelltenStatistik & statistik);

private:
  using TPeriodenListe = std::vector<int>;
  using TBedarfsListe = std::vector<TBedarf>;

  static constexpr int mcWochen = 4;

  // The clock's call, which also remembers its step; a change of the money updates the same way.
  void wennFinanzTakt();
  void wennAktualisierungsTakt();
  void wennNeueWoche();
  // A building of the player that goes takes its account along: what it earned and spent this
  // week is kept here, or the week's figures (and so the balance) would lose it.
  void wennGebaeudeWirdRecycled(IGebaeude & gebaeude);
  void aktualisiereEinnahmenUndAusgabenDerGebaeude();
  static void setzeBilanzEineWocheWeiter(TPeriodenListe & liste);
  static void setzeWochenSummenEineWocheWeiter(TPeriodenListe & liste);
  static void setzeWochenSummenEineWocheWeiter(TBedarfsListe & liste);
  int getBilanzWert(const TPeriodenListe & liste, int zeitraum) const;
  static int getBilanzSummeKomfort(int hotels, const TBedarf & attraktionen);
  static int getWoche(const TPeriodenListe & liste, int woche);
  static TBedarf getWoche(const TBedarfsListe & liste, int woche);
  static TBedarf neuerBedarf() { return TBedarf(0, 100); }
  static CEreignis1<const CAngestelltenStatistik *> & aenderung();

  const ISpieler * mpSpieler;
  TPeriodenListe mEinnahmenHotels;
  TPeriodenListe mEinnahmenAttraktionen;
  TPeriodenListe mAusgabenUnterhalt;
  TPeriodenListe mAusgabenBaukosten;
  TPeriodenListe mAusgabenAnimation;
  TPeriodenListe mAusgabenMarketing;
  TPeriodenListe mAusgabenSabotage;
  TPeriodenListe mBilanzHotelsKomfort3;
  TPeriodenListe mBilanzHotelsKomfort4;
  TPeriodenListe mBilanzHotelsKomfort5;
  TBedarfsListe mBilanzAttraktionenKomfort3;
  TBedarfsListe mBilanzAttraktionenKomfort4;
  TBedarfsListe mBilanzAttraktionenKomfort5;
  std::unique_ptr<CEreignisVerbindung0> mpBehandlerAktualisierungsTakt;
  std::unique_ptr<CEreignisVerbindung0> mpBehandlerNeueWoche;
  std::unique_ptr<CEreignisVerbindung0> mpBehandlerKontoVeraenderung;
  std::unique_ptr<CEreignisVerbindung1<IGebaeude &>> mpBehandlerGebaeudeRecycled;
  CGeld * mpKonto = nullptr;
  // This week's figures of the player's buildings that went; saved in a week that has any.
  std::uint32_t mWocheAbgerissenEinnahmenHotels = 0;
  std::uint32_t mWocheAbgerissenEinnahmenAttraktionen = 0;
  std::uint32_t mWocheAbgerissenAusgabenUnterhalt = 0;
};

// Ten lists "[ " values " ]" and three lists of records "{ " five values "}", each list followed
// by a blank; then "Stichproben " with the samples, and in a week in which a building went
// "Abgerissen " and what the gone buildings earned (hotels, attractions) and paid in upkeep.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAngestelltenStatistik & statistik);
// Replaces all thirteen lists. A list of another length than its period or week count, or a text
// that ends early, fails the stream and leaves the statistics as they were. Fires nothing.
NORVELT_API std::istream & operator>>(std::istream & ein, CAngestelltenStatistik & statistik);
