#pragma once

#include "simulation/players/ASiegBedingung.h"

#include <cstdint>
#include <iosfwd>

// At least the amount spent on marketing (the advisors' work) over the whole game.
class NORVELT_API CSiegBedingungMindestAusgabenBerater : public ASiegBedingung
{
public:
  CSiegBedingungMindestAusgabenBerater() = default;
  explicit CSiegBedingungMindestAusgabenBerater(std::istream & ein);
  CSiegBedingungMindestAusgabenBerater(const CSiegBedingungMindestAusgabenBerater &) = default;
  CSiegBedingungMindestAusgabenBerater & operator=(const CSiegBedingungMindestAusgabenBerater &) = default;
  ~CSiegBedingungMindestAusgabenBerater() override = default;

  ASiegBedingung * clone() const override { return new CSiegBedingungMindestAusgabenBerater(*this); }
  bool istErfuellt(ISpieler * spieler) override;
  std::string getName() const override { return "Mindestausgabenberater"; }
  void speichern(std::ostream & aus) const override;
  std::wstring getSiegBedingungBeschreibung() const override;
  std::wstring getSiegBedingungErfuellung() const override;

  std::int32_t getMindestAusgaben() const { return mMindestAusgaben; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungMindestAusgabenBerater & bedingung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungMindestAusgabenBerater & bedingung);

  // The measured value of a player, and of the local player (0 without one).
  static std::int32_t wert(const ISpieler & spieler);
  static std::int32_t lokalerWert();

  std::int32_t mMindestAusgaben = 0;
};

// The parameter and one blank; reading sets the stream's failure state when the number does not fit.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungMindestAusgabenBerater & bedingung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungMindestAusgabenBerater & bedingung);
