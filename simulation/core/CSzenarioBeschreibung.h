#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/KSpieler.h"
#include "simulation/guests/CUrlauberMixtur.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class CSpielEndeBedingungen;

// What one playable scenario is: its kind, name and texts, map and map picture, start money of the
// player seats, building restrictions, staff limits and tutorial, and (from the map file) its setting
// and the number of players. Each scenario lives in a file of its own that the campaign files list.
//
// It holds the guest mixture, a second mixture that replaces it from a given week on, and the
// end-of-game conditions of the scenario (an instance of their own, which the game copies at its start).
//
// File names in a scenario text (map file, map picture, tutorial) are plain names of files in the
// scenario folder "%Szenarien%"; the text may also spell them with that folder in front. Any other
// name (another folder, a path, "..") is refused with a log line and the field stays empty, so a
// scenario text cannot make the game open a file elsewhere.
class NORVELT_API CSzenarioBeschreibung : public KSpieler
{
public:
  // Stands for the empty file name in scenario and chapter texts, as in the file-name text form.
  static constexpr const char * mcLeererDateiName = "LeererDateiname";

  CSzenarioBeschreibung();
  explicit CSzenarioBeschreibung(std::istream & ein);
  // The mixtures and end conditions are copied into new objects; an absent second mixture stays absent.
  CSzenarioBeschreibung(const CSzenarioBeschreibung & andere);
  CSzenarioBeschreibung & operator=(const CSzenarioBeschreibung & andere);
  ~CSzenarioBeschreibung() override;

  // The folder of the files a scenario names, and whether a name from a scenario text may be used.
  static constexpr const char * mcSzenarioOrdner = "%Szenarien%";
  // The plain name of a file in the scenario folder ("insel.map" for "insel.map" and for
  // "%Szenarien%insel.map"), "" for the empty name, or false for a name that is neither.
  static bool getReinenSzenarioDateiNamen(const std::string & name, std::string & rein);

  // Equal when the names are.
  bool operator==(const CSzenarioBeschreibung & andere) const { return mName == andere.mName; }

  // The tutorial file in the scenario folder ("%Szenarien%..."), empty for none.
  std::string getTutorialDateiName() const;
  std::string getDateiName() const { return mDateiName; }
  void setDateiName(const std::string & dateiName) { mDateiName = dateiName; }
  void setSzenarioTyp(const std::string & typ) { mSzenarioTyp = typ; }
  const CDateiName & getMapBildDateiName() const { return mMapBildDatei; }
  const CText & getAufgabenText() const { return mAufgabenText; }
  const std::string & getSzenarioTyp() const { return mSzenarioTyp; }
  bool istMultiplayerTyp() const { return mSzenarioTyp == "TypMultiPlayer"; }
  bool istFreiesSpieleTyp() const { return mSzenarioTyp == "TypFreiesSpiel"; }
  const std::string & getUrlaubsWelt() const { return mUrlaubsWelt; }
  const CDateiName & getMapDateiName() const { return mMapDatei; }
  const CText & getName() const { return mName; }
  const CText & getBeschreibung() const { return mBeschreibung; }

  // Seats outside the table (at or above mcMaximaleSpielerAnzahl) read as 0 and are not stored (logged).
  int getStartGeld(std::uint32_t nummer) const;
  void setStartGeld(std::uint32_t nummer, int betrag);
  int getMaximaleSpielerAnzahl() const { return mMaximaleSpielerAnzahl; }
  void setMaximaleSpielerAnzahl(int anzahl) { mMaximaleSpielerAnzahl = anzahl; }

  bool getNurKomfortStufe3Baubar() const { return mNurKomfortStufe3Baubar; }
  bool getKomfortStufe3und4Baubar() const { return mKomfortStufe3und4Baubar; }
  bool getNichtWeltenspezifischBauen() const { return mNichtWeltenspezifischBauen; }

  // -1 where the scenario sets no limit.
  int getAnzahlBauarbeiterMin() const { return mAnzahlBauarbeiterMin; }
  int getAnzahlBauarbeiterMax() const { return mAnzahlBauarbeiterMax; }
  int getAnzahlAnimateureMin() const { return mAnzahlAnimateureMin; }
  int getAnzahlAnimateureMax() const { return mAnzahlAnimateureMax; }
  int getAnzahlBeraterMin() const { return mAnzahlBeraterMin; }
  int getAnzahlBeraterMax() const { return mAnzahlBeraterMax; }
  int getAnzahlSpioneMin() const { return mAnzahlSpioneMin; }
  int getAnzahlSpioneMax() const { return mAnzahlSpioneMax; }
  int getAnzahlAngestellteMax() const { return mAnzahlAngestellteMax; }

  // The week in which the second guest mixture takes over; 0 for never.
  int getUrlauberMixturWechselWoche() const { return mUrlauberMixturWechselWoche; }
  CUrlauberMixtur * getUrlauberMixtur() const { return mpUrlauberMixtur.get(); }
  // Null when the scenario names none.
  CUrlauberMixtur * getWeitereUrlauberMixtur() const { return mpWeitereUrlauberMixtur.get(); }
  // True during the whole change week (the calendar's week count); never for week 0. False while
  // no simulation runs.
  bool istEinUrlauberMixturWechsel() const;
  // A copy of the second mixture; an empty mixture (logged) when the scenario names none.
  CUrlauberMixtur getNeueUrlauberMixturWennZeitErreicht() const;
  // Applies the current mixture's growth step and returns the guests it adds.
  CUrlauberMixtur werteUrlauberWachstumAus();
  // The current mixture becomes a copy of the given one.
  void setNeueUrlauberMixtur(const CUrlauberMixtur & mixtur);

  // Never null.
  CSpielEndeBedingungen * getSpielEndeBedingungen() const { return mpSpielEndeBedingungen.get(); }
  // The end conditions become a copy of the given ones.
  void setNeueSpielEndeBedingungen(const CSpielEndeBedingungen & bedingungen);

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSzenarioBeschreibung & beschreibung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSzenarioBeschreibung & beschreibung);

  // Resolves the plain names of the map and its picture.
  void loeseDateiNamenAuf();
  // Reads one file name of the scenario text into a plain name (refused names leave it empty).
  static void leseSzenarioDateiNamen(std::istream & ein, std::string & rein, const std::string & was,
                                     const std::string & szenario);

  std::string mTutorialDateiName; // plain name in the scenario folder
  std::string mDateiName;
  std::string mMapBildDateiName; // plain name in the scenario folder
  CText mAufgabenText;
  std::string mSzenarioTyp = "TypSzenario";
  std::unique_ptr<CSpielEndeBedingungen> mpSpielEndeBedingungen;
  std::string mUrlaubsWelt = "StrandWelt";
  std::string mMapDateiName; // plain name in the scenario folder
  CDateiName mMapBildDatei;  // the two plain names resolved in the scenario folder
  CDateiName mMapDatei;
  CText mName;
  CText mBeschreibung;
  std::unique_ptr<CUrlauberMixtur> mpUrlauberMixtur;
  std::unique_ptr<CUrlauberMixtur> mpWeitereUrlauberMixtur; // null: none
  int mUrlauberMixturWechselWoche = 0;
  std::vector<int> mStartGeld;
  int mMaximaleSpielerAnzahl;
  bool mNurKomfortStufe3Baubar = false;
  bool mKomfortStufe3und4Baubar = false;
  bool mNichtWeltenspezifischBauen = false;
  int mAnzahlBauarbeiterMin = -1;
  int mAnzahlBauarbeiterMax = -1;
  int mAnzahlAnimateureMin = -1;
  int mAnzahlAnimateureMax = -1;
  int mAnzahlBeraterMin = -1;
  int mAnzahlBeraterMax = -1;
  int mAnzahlSpioneMin = -1;
  int mAnzahlSpioneMax = -1;
  int mAnzahlAngestellteMax = -1;
};

// The scenario file form. The reader validates no token: a broken file fails the stream and leaves
// the fields not yet read as they were. Last it opens the map file and takes the setting name and
// the number of players from its beginning.
NORVELT_API std::istream & operator>>(std::istream & ein, CSzenarioBeschreibung & beschreibung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSzenarioBeschreibung & beschreibung);

// A description that may be absent: "NULL " or "NICHTNULL " and the description.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSzenarioBeschreibung * beschreibung);
NORVELT_API std::istream & operator>>(std::istream & ein, std::unique_ptr<CSzenarioBeschreibung> & beschreibung);
