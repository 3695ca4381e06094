#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/KStatistik.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

class CGebaeude;
class ISpieler;

// One measurable goal of a medal category: tests a player, writes its parameters and builds the
// two texts of the victory windows. The sets of conditions own them and make them from text; a
// condition holds nothing that survives between games beyond its parameters.
class NORVELT_API ASiegBedingung : public ASimulationsKlientIntern, public KStatistik, public ALokalerSpielerKlient
{
public:
  ASiegBedingung(const ASiegBedingung & andere) = default;
  ASiegBedingung & operator=(const ASiegBedingung &) { return *this; }
  ~ASiegBedingung() override = default;

  // The bounds a condition's numbers are read in: money as a building's price (sums of a game keep the
  // arithmetic in range), counts of guests or buildings, weeks into a game (a century of play).
  static constexpr std::int32_t mcGrenzeSiegGeld = 100'000'000;
  static constexpr std::int32_t mcGrenzeSiegAnzahl = 1'000'000;
  static constexpr std::uint32_t mcGrenzeSiegWochen = 5'200;

  // A new condition of the same kind and parameters; the caller owns it.
  virtual ASiegBedingung * clone() const = 0;
  virtual bool istErfuellt(ISpieler * spieler) = 0;
  // Only a time limit can run out.
  virtual bool kannNichtMehrErfuelltWerden() { return false; }
  // The kind name of the text form ("Spielzeit").
  virtual std::string getName() const = 0;
  // The parameters, each followed by its separator.
  virtual void speichern(std::ostream & aus) const = 0;
  virtual std::wstring getSiegBedingungBeschreibung() const = 0;
  virtual std::wstring getSiegBedingungErfuellung() const = 0;

protected:
  ASiegBedingung() = default;

  // The game week of the simulation's calendar; 0 without a game.
  static std::uint32_t getAktuelleWoche();
  // "key1 value key2" with single blanks, the keys translated; no blank before a second part that
  // starts with a punctuation mark.
  static std::wstring baueText(const char * schluessel1, const std::wstring & wert, const char * schluessel2);
  // An amount with the thousands marks of money but without the currency, which the texts carry.
  static std::wstring betragText(std::int32_t betrag);
  // The player's buildings in the order of their identities; empty without a game or player.
  static std::vector<const CGebaeude *> getGebaeudeDesSpielers(const ISpieler * spieler);
};

// The kind name, " = " and the parameters. The pointer must not be null.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const ASiegBedingung * bedingung);
// Reads the kind name, the "=" and an optional "#", then makes the condition of that kind from the
// stream; the caller owns it. An unknown kind makes nothing: the pointer stays as it was, the
// kind's parameters stay in the stream, and a line goes to the log.
NORVELT_API std::istream & operator>>(std::istream & ein, ASiegBedingung *& bedingung);
