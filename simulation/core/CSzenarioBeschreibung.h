#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/KSpieler.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

// What one playable scenario is: its kind, name and texts, map and map picture, start money of the
// player seats, building restrictions, staff limits and tutorial, and (from the map file) its setting
// and the number of players. Each scenario lives in a file of its own that the campaign files list.
//
// The guest mixtures and the end-of-game conditions are kept in their text form: they pass through
// reading and writing unchanged.
class NORVELT_API CSzenarioBeschreibung : public KSpieler
{
public:
  // Stands for the empty file name in scenario and chapter texts, as in the file-name text form.
  static constexpr const char * mcLeererDateiName = "LeererDateiname";

  CSzenarioBeschreibung();
  explicit CSzenarioBeschreibung(std::istream & ein);
  CSzenarioBeschreibung(const CSzenarioBeschreibung &) = default;
  CSzenarioBeschreibung & operator=(const CSzenarioBeschreibung &) = default;
  ~CSzenarioBeschreibung() override = default;

  // Equal when the names are.
  bool operator==(const CSzenarioBeschreibung & andere) const { return mName == andere.mName; }

  const std::string & getTutorialDateiName() const { return mTutorialDateiName; }
  std::string getDateiName() const { return mDateiName; }
  void setDateiName(const std::string & dateiName) { mDateiName = dateiName; }
  const CDateiName & getMapBildDateiName() const { return mMapBildDateiName; }
  const CText & getAufgabenText() const { return mAufgabenText; }
  const std::string & getSzenarioTyp() const { return mSzenarioTyp; }
  bool istMultiplayerTyp() const { return mSzenarioTyp == "TypMultiPlayer"; }
  bool istFreiesSpieleTyp() const { return mSzenarioTyp == "TypFreiesSpiel"; }
  const std::string & getUrlaubsWelt() const { return mUrlaubsWelt; }
  const CDateiName & getMapDateiName() const { return mMapDateiName; }
  const CText & getName() const { return mName; }
  const CText & getBeschreibung() const { return mBeschreibung; }

  // Seats outside the table read as 0 and are not stored (logged).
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

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSzenarioBeschreibung & beschreibung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSzenarioBeschreibung & beschreibung);

  std::string mTutorialDateiName;
  std::string mDateiName;
  CDateiName mMapBildDateiName;
  CText mAufgabenText;
  std::string mSzenarioTyp = "TypSzenario";
  std::string mSpielEndeBedingungen;
  std::string mUrlaubsWelt = "StrandWelt";
  CDateiName mMapDateiName;
  CText mName;
  CText mBeschreibung;
  std::string mUrlauberMixtur;
  std::string mWeitereUrlauberMixtur;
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
