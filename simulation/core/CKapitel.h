#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CText.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/CSzenarioBeschreibung.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

// One chapter of a campaign: a title, a text, a preview picture and its scenarios, numbered 0, 1, 2 ...
// in file order, each with its description and a fulfilment word: "Nicht" (locked), "Freigespielt"
// (open, not yet completed) or, once completed, the medal ("Gold", "SilberNuss", ...).
class NORVELT_API CKapitel
{
public:
  CKapitel() = default;
  explicit CKapitel(std::istream & ein);
  CKapitel(const CKapitel &) = default;
  CKapitel & operator=(const CKapitel &) = default;
  virtual ~CKapitel() = default;

  CDateiName & getVorschauBildName() { return mVorschauBildName; }
  CText & getNamen() { return mName; }
  CText & getBeschreibungsText() { return mBeschreibung; }

  std::uint32_t getAnzahlSzenarien() const { return static_cast<std::uint32_t>(mSzenarien.size()); }
  // A number without a scenario reads as a new description and as the empty fulfilment word; asking
  // never adds an entry.
  const CSzenarioBeschreibung & getSzenarioBeschreibung(int nummer) const;
  const CDateiName & getMapBildDateiName(int nummer) const;
  CDateiName getSzenarioBildName(int nummer) const;
  std::string getWieGutIstSzenarioErfuellt(int nummer) const;

  // Open: completed, the first of the chapter, or following one that is not locked.
  bool istSzenarioAnwaehlbar(int nummer) const;
  // True when the chapter has fewer than two scenarios, else when the one before is not locked.
  bool istLetzteAnwaehlbareSzenario(int nummer) const;
  // Both: no scenario of the chapter is locked.
  bool sindAlleSzenarienAnwaehlbar() const;
  bool sindAlleSzenarienFreigespielt() const;

  bool istSzenario(int nummer) const;
  bool istFreiesSpiel(int nummer) const;
  bool istMultiPlayerSpiel(int nummer) const;

  // Every scenario of that name gets the fulfilment word.
  void setzeErfuellungsGradDesSzenarios(std::string szenarioName, std::string erfuellung);

  // Whether a scenario file name of a campaign file may be opened: the scenario folder's variable
  // followed by a plain file name, nothing that leads out of the folder.
  static bool istErlaubterSzenarioDateiName(const std::string & name);
  // The words a chapter list may give a scenario: locked, open, or a medal won.
  static bool istErfuellungsWort(const std::string & wort);
  // The same for a preview picture, in the folder of the scenario pictures.
  static bool istErlaubterVorschauBildName(const std::string & name);

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CKapitel & kapitel);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKapitel & kapitel);

  bool istTyp(int nummer, const char * typ) const;
  bool istNicht(int nummer) const { return getWieGutIstSzenarioErfuellt(nummer) == "Nicht"; }

  CDateiName mVorschauBildName;
  CText mName;
  CText mBeschreibung;
  std::map<std::int32_t, CSzenarioBeschreibung> mSzenarien;
  std::map<std::int32_t, std::string> mErfuellung;
};

// The chapter text form: name, text, preview picture, then in braces one line per scenario with its
// file name and its fulfilment word. The reader opens every scenario file it lists. It leaves out, with
// the list's file and line, a file name outside the scenario folder, a fulfilment word it does not know
// and a scenario whose setting does not exist; a bracket or quote lost or doubled breaks the reading
// rule and ends the list after the scenarios read before it.
NORVELT_API std::istream & operator>>(std::istream & ein, CKapitel & kapitel);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKapitel & kapitel);
