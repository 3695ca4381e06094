#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/guests/CUrlauberReferenz.h"
#include "simulation/guests/TBeduerfnisse.h"
#include "simulation/statistics/AStatistik.h"

#include <array>
#include <iosfwd>
#include <memory>
#include <set>
#include <vector>

class CEreignisVerbindung0;
class CUrlauber;
class ISpieler;

// What a player's guests make of its hotels: who is booked in now, how content they are and what
// they need, in total and per comfort class 3, 4 and 5; how many check-ins there have been; and the
// weekly means of the current values, sampled every 20 steps, for this week and the three before.
//
// The groups always come in the order all, 3, 4, 5 (index 0 to 3 below). The all-guests check-in
// counter counts classes 3, 4 and 5 only.
class NORVELT_API CUrlauberStatistik : public AStatistik
{
public:
  using TBedarf = TBeduerfnisse<int>;
  using TVerbindung = CEreignisVerbindung1<const CUrlauberStatistik *>;

  static constexpr int mcWochen = 4;

  explicit CUrlauberStatistik(const ISpieler * spieler);
  CUrlauberStatistik(const CUrlauberStatistik &) = delete;
  CUrlauberStatistik & operator=(const CUrlauberStatistik &) = delete;
  ~CUrlauberStatistik() override;

  static void anmeldenAnEreignisAenderung(TVerbindung * verbindung);
  static void abmeldenVonEreignisAenderung(TVerbindung * verbindung);

  int getAktuellEingecheckteUrlauber() const { return anzahl(mcAlle); }
  int getAktuellEingecheckteUrlauberKomfort3() const { return anzahl(mcKomfort3); }
  int getAktuellEingecheckteUrlauberKomfort4() const { return anzahl(mcKomfort4); }
  int getAktuellEingecheckteUrlauberKomfort5() const { return anzahl(mcKomfort5); }

  int getAnzahlUrlauberDieImHotelWaren() const { return mAnzahlUrlauberDieImHotelWaren; }
  int getAnzahlUrlauberDieImHotelWarenKomfort3() const { return mAnzahlUrlauberDieImHotelWarenKomfort3; }
  int getAnzahlUrlauberDieImHotelWarenKomfort4() const { return mAnzahlUrlauberDieImHotelWarenKomfort4; }
  int getAnzahlUrlauberDieImHotelWarenKomfort5() const { return mAnzahlUrlauberDieImHotelWarenKomfort5; }

  // Means over the guests booked in now, the fraction dropped; 0 for nobody.
  int getAktuelleZufriedenheit() const { return berechneZufriedenheit(mcAlle); }
  int getAktuelleZufriedenheitKomfort3() const { return berechneZufriedenheit(mcKomfort3); }
  int getAktuelleZufriedenheitKomfort4() const { return berechneZufriedenheit(mcKomfort4); }
  int getAktuelleZufriedenheitKomfort5() const { return berechneZufriedenheit(mcKomfort5); }
  int getAktuelleHotelZufriedenheit() const { return berechneHotelZufriedenheit(mcAlle); }
  int getAktuelleHotelZufriedenheitKomfort3() const { return berechneHotelZufriedenheit(mcKomfort3); }
  int getAktuelleHotelZufriedenheitKomfort4() const { return berechneHotelZufriedenheit(mcKomfort4); }
  int getAktuelleHotelZufriedenheitKomfort5() const { return berechneHotelZufriedenheit(mcKomfort5); }
  TBedarf getAktuelleBeduerfnisWerte() const { return berechneBeduerfnisWerte(mcAlle); }
  TBedarf getAktuelleBeduerfnisWerteKomfort3() const { return berechneBeduerfnisWerte(mcKomfort3); }
  TBedarf getAktuelleBeduerfnisWerteKomfort4() const { return berechneBeduerfnisWerte(mcKomfort4); }
  TBedarf getAktuelleBeduerfnisWerteKomfort5() const { return berechneBeduerfnisWerte(mcKomfort5); }

  // Week 0 (the running one) to 3, truncated toward zero; other weeks give 0 or an empty record.
  int getDurchschnittlichEingecheckteUrlauber(int woche) const { return wert(mEingecheckt[mcAlle], woche); }
  int getDurchschnittlichEingecheckteUrlauberKomfort3(int woche) const { return wert(mEingecheckt[mcKomfort3], woche); }
  int getDurchschnittlichEingecheckteUrlauberKomfort4(int woche) const { return wert(mEingecheckt[mcKomfort4], woche); }
  int getDurchschnittlichEingecheckteUrlauberKomfort5(int woche) const { return wert(mEingecheckt[mcKomfort5], woche); }
  int getDurchschnittlicheZufriedenheit(int woche) const { return wert(mZufriedenheit[mcAlle], woche); }
  int getDurchschnittlicheZufriedenheitKomfort3(int woche) const { return wert(mZufriedenheit[mcKomfort3], woche); }
  int getDurchschnittlicheZufriedenheitKomfort4(int woche) const { return wert(mZufriedenheit[mcKomfort4], woche); }
  int getDurchschnittlicheZufriedenheitKomfort5(int woche) const { return wert(mZufriedenheit[mcKomfort5], woche); }
  int getDurchschnittlicheHotelZufriedenheit(int woche) const { return wert(mHotelZufriedenheit[mcAlle], woche); }
  int getDurchschnittlicheHotelZufriedenheitKomfort3(int woche) const
  {
    return wert(mHotelZufriedenheit[mcKomfort3], woche);
  }
  int getDurchschnittlicheHotelZufriedenheitKomfort4(int woche) const
  {
    return wert(mHotelZufriedenheit[mcKomfort4], woche);
  }
  int getDurchschnittlicheHotelZufriedenheitKomfort5(int woche) const
  {
    return wert(mHotelZufriedenheit[mcKomfort5], woche);
  }
  TBedarf getDurchschnittlicheBeduerfnisWerte(int woche) const { return wert(mBeduerfnisWerte[mcAlle], woche); }
  TBedarf getDurchschnittlicheBeduerfnisWerteKomfort3(int woche) const
  {
    return wert(mBeduerfnisWerte[mcKomfort3], woche);
  }
  TBedarf getDurchschnittlicheBeduerfnisWerteKomfort4(int woche) const
  {
    return wert(mBeduerfnisWerte[mcKomfort4], woche);
  }
  TBedarf getDurchschnittlicheBeduerfnisWerteKomfort5(int woche) const
  {
    return wert(mBeduerfnisWerte[mcKomfort5], woche);
  }

  // Empties the sets and every weekly list; counters and the sample count stay. Only the reader
  // uses it, and refills everything at once.
  void clear();

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberStatistik & statistik);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberStatistik & statistik);

private:
  using TMenge = std::set<CUrlauberReferenz>;
  using TWerte = std::vector<float>;
  using TBedarfsWerte = std::vector<TBeduerfnisse<float>>;

  static constexpr int mcAlle = 0;
  static constexpr int mcKomfort3 = 1;
  static constexpr int mcKomfort4 = 2;
  static constexpr int mcKomfort5 = 3;
  static constexpr int mcGruppen = 4;

  static CEreignis1<const CUrlauberStatistik *> & aenderung();
  static TBeduerfnisse<float> neuerBedarf() { return TBeduerfnisse<float>(0.0f, 100.0f); }
  static int wert(const TWerte & liste, int woche);
  static TBedarf wert(const TBedarfsWerte & liste, int woche);

  void wennUrlauberHotelAendert(CUrlauber * urlauber);
  void wennUrlauberVerschwindet(CUrlauber * urlauber);
  void wennAktualisierungsTakt();
  void wennNeueWoche();

  int anzahl(int gruppe) const { return static_cast<int>(mEingecheckteUrlauber[static_cast<std::size_t>(gruppe)].size()); }
  int berechneZufriedenheit(int gruppe) const;
  int berechneHotelZufriedenheit(int gruppe) const;
  TBedarf berechneBeduerfnisWerte(int gruppe) const;
  void setzeAufAktuelleWerte();

  int mAnzahlUrlauberDieImHotelWarenKomfort5 = 0;
  int mAnzahlUrlauberDieImHotelWarenKomfort4 = 0;
  int mAnzahlUrlauberDieImHotelWarenKomfort3 = 0;
  int mAnzahlUrlauberDieImHotelWaren = 0;
  const ISpieler * mpSpieler;
  std::array<TMenge, mcGruppen> mEingecheckteUrlauber;
  std::array<TWerte, mcGruppen> mEingecheckt;
  std::array<TWerte, mcGruppen> mZufriedenheit;
  std::array<TWerte, mcGruppen> mHotelZufriedenheit;
  std::array<TBedarfsWerte, mcGruppen> mBeduerfnisWerte;
  std::unique_ptr<CEreignisVerbindung1<CUrlauber *>> mpHotelAenderungBehandler;
  std::unique_ptr<CEreignisVerbindung1<CUrlauber *>> mpVerschwindenBehandler;
  std::unique_ptr<CEreignisVerbindung0> mpAktualisierungsTaktBehandler;
  std::unique_ptr<CEreignisVerbindung0> mpNeueWocheBehandler;
};

// The check-in counters (classes 5, 4, 3, all), the four sets "{ " references " }", the twelve lists
// of means "[ " values " ]" and the four lists of need records, each item followed by a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CUrlauberStatistik & statistik);
// Replaces counters, sets and lists; the sample count stays. A list of another length than four
// weeks, or a text that ends early, fails the stream and leaves the statistics as they were.
NORVELT_API std::istream & operator>>(std::istream & ein, CUrlauberStatistik & statistik);
