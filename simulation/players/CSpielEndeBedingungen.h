#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisVerbindung0.h"
#include "foundation/CEreignisVerbindung1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/players/ASpielEndeBedingungenKlient.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>

class CSiegBedingungen;
class CZeit;
class ISpieler;

// The victory conditions of one game in the medal categories "Gold", "Silber" and "Bronze". Once per
// game day the current instance (the one made last) checks the categories and announces a medal
// won, or that the next medal can no longer be reached (with no player). It also ranks the players.
// Scenario descriptions, start screens and presets keep instances of their own, which stay silent.
class NORVELT_API CSpielEndeBedingungen : public ASimulationsKlientIntern,
                                          public ASimulationsParameterKlient,
                                          public ALokalerSpielerKlient
{
public:
  // The event's argument is the player who met a category, null when none did.
  using TVerbindungErfuellt = CEreignisVerbindung1<const ISpieler *>;

  CSpielEndeBedingungen();
  CSpielEndeBedingungen(const CSpielEndeBedingungen & andere);
  explicit CSpielEndeBedingungen(std::istream & ein);
  // Own copies of the three sets and the source's flags; the target keeps its calendar subscription.
  CSpielEndeBedingungen & operator=(const CSpielEndeBedingungen & andere);
  // Leaves the current-instance pointer empty when it pointed here.
  ~CSpielEndeBedingungen() override;

  // The category's set decides; null for a name other than the three categories (logged).
  ISpieler * sindSiegbedingungenErfuellt(const std::string & kategorie);
  bool nichtMehrErreichbar(const std::string & kategorie);
  // The set itself; null for a name other than the three categories.
  CSiegBedingungen * getSiegBedingungen(const std::string & kategorie);
  // Replaces the category's set by a copy of the given one (the caller keeps it); the category's
  // own set may be given. Other names are refused with a log line.
  void setSiegBedingungen(const std::string & kategorie, const CSiegBedingungen * bedingungen);
  void loescheAlle();
  // The lead index of the Bronze set.
  int getPunktZahl(ISpieler * spieler);
  // The best score, ties to the later player; the local player when no one scores.
  ISpieler * getFuehrendenSpieler();
  // The one player who scores strictly more than every other; null when the best score is shared
  // (all at 0 at the start) or nobody plays; a seat closed from the start never leads. What a window
  // names as the leader.
  ISpieler * getAlleinFuehrendenSpieler();
  // How many players score at least as much, the player included.
  int getPlazierung(ISpieler * spieler);
  bool warGoldSchonMalerfuellt() const { return mWarGoldSchonMalErfuellt; }
  bool warSilberSchonMalerfuellt() const { return mWarSilberSchonMalErfuellt; }
  bool warBronzeSchonMalerfuellt() const { return mWarBronzeSchonMalErfuellt; }

  static void anmeldenAnSpielEndeBedingungenErfuellt(TVerbindungErfuellt * verbindung);
  static void abmeldenVonSpielEndeBedingungenErfuellt(TVerbindungErfuellt * verbindung);
  static void loeseSiegEndeBedingungenAus() {}
  // The instance the daily check runs on; null when none is (tests, the menus).
  static CSpielEndeBedingungen * getAktuelle() { return ASpielEndeBedingungenKlient::getSpielEndeBedingungenZeiger(); }
  // Every instance makes itself the current one when it is made, copies included. Code that makes
  // instances only as values to choose from (presets of the set-up screens) hands the place back to
  // the instance that was current before, which must still live (or null).
  static void stelleAktuelleWiederHer(CSpielEndeBedingungen * vorher)
  {
    ASpielEndeBedingungenKlient::setSpielEndeBedingungen(vorher);
  }

  static bool istKategorie(const std::string & kategorie);

private:
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSpielEndeBedingungen & bedingungen);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSpielEndeBedingungen & bedingungen);

  void meldeAnKalenderAn();
  void wennNeuerTagAngebrochen();
  // The players who met the category below the given one count its previous-category condition as
  // met from now on (in the per-player counts the victory views show).
  void merkeVorherigeKategorie(const std::string & hoehere);
  void pruefeFuerJedenSpieler(ISpieler * bronze, ISpieler * silber, ISpieler * gold);
  void pruefeFuerLokalenSpieler(ISpieler * bronze, ISpieler * silber, ISpieler * gold);
  static void verkuende(const ISpieler * spieler);
  static CEreignis1<const ISpieler *> & ereignisErfuellt();

  std::map<std::string, std::unique_ptr<CSiegBedingungen>> mSiegBedingungen; // "Gold", "Silber", "Bronze"
  std::unique_ptr<CEreignisVerbindung0> mpNeuerTagVerbindung;
  CZeit * mpKalender = nullptr; // the calendar subscribed to, null without a game
  bool mWarGoldSchonMalErfuellt = false;
  bool mWarSilberSchonMalErfuellt = false;
  bool mWarBronzeSchonMalErfuellt = false;
};

// Per category in the order Gold, Silber, Bronze: the name, a line end, the set, a line end.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSpielEndeBedingungen & bedingungen);
// Three times a category name and its set, in any order. A name other than the three categories is
// refused with a log line, its set read and dropped; a category the text lacks keeps an empty set.
// The flags keep their values.
NORVELT_API std::istream & operator>>(std::istream & ein, CSpielEndeBedingungen & bedingungen);
