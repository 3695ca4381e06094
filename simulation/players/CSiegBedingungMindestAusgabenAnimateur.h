#pragma once

#include "simulation/players/ASiegBedingung.h"

#include <cstdint>
#include <iosfwd>

// At least the amount spent on entertainment over the whole game.
class NORVELT_API CSiegBedingungMindestAusgabenAnimateur : public ASiegBedingung
{
public:
  CSiegBedingungMindestAusgabenAnimateur() = default;
  explicit CSiegBedingungMindestAusgabenAnimateur(std::istream & ein);
  CSiegBedingungMindestAusgabenAnimateur(const CSiegBedingungMindestAusgabenAnimateur &) = default;
  CSiegBedingungMindestAusgabenAnimateur & operator=(const CSiegBedingungMindestAusgabenAnimateur &) = default;
  ~CSiegBedingungMindestAusgabenAnimateur() override = default;

  ASiegBedingung * clone() const override { return new CSiegBedingungMindestAusgabenAnimateur(*this); }
  bool istErfuellt(ISpieler * spieler) override;
  std::string getName() const override { return "Mindestausgabenanimateur"; }
  void speichern(std::ostream & aus) const override;
  std::wstring getSiegBedingungBeschreibung() const override;
  std::wstring getSiegBedingungErfuellung() const override;

  std::int32_t getMindestAusgaben() const { return mMindestAusgaben; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungMindestAusgabenAnimateur & bedingung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungMindestAusgabenAnimateur & bedingung);

  // The measured value of a player, and of the local player (0 without one).
  static std::int32_t wert(const ISpieler & spieler);
  static std::int32_t lokalerWert();

  std::int32_t mMindestAusgaben = 0;
};

// The parameter and one blank; reading sets the stream's failure state when the number does not fit.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungMindestAusgabenAnimateur & bedingung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungMindestAusgabenAnimateur & bedingung);
