#pragma once

#include "simulation/players/ASiegBedingung.h"

#include <cstdint>
#include <iosfwd>

// At least the amount spent on sabotage (the spies' work) over the whole game.
class NORVELT_API CSiegBedingungMindestAusgabenSpion : public ASiegBedingung
{
public:
  CSiegBedingungMindestAusgabenSpion() = default;
  explicit CSiegBedingungMindestAusgabenSpion(std::istream & ein);
  CSiegBedingungMindestAusgabenSpion(const CSiegBedingungMindestAusgabenSpion &) = default;
  CSiegBedingungMindestAusgabenSpion & operator=(const CSiegBedingungMindestAusgabenSpion &) = default;
  ~CSiegBedingungMindestAusgabenSpion() override = default;

  ASiegBedingung * clone() const override { return new CSiegBedingungMindestAusgabenSpion(*this); }
  bool istErfuellt(ISpieler * spieler) override;
  std::string getName() const override { return "Mindestausgabenspion"; }
  void speichern(std::ostream & aus) const override;
  std::wstring getSiegBedingungBeschreibung() const override;
  std::wstring getSiegBedingungErfuellung() const override;

  std::int32_t getMindestAusgaben() const { return mMindestAusgaben; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungMindestAusgabenSpion & bedingung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungMindestAusgabenSpion & bedingung);

  // The measured value of a player, and of the local player (0 without one).
  static std::int32_t wert(const ISpieler & spieler);
  static std::int32_t lokalerWert();

  std::int32_t mMindestAusgaben = 0;
};

// The parameter and one blank; reading sets the stream's failure state when the number does not fit.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungMindestAusgabenSpion & bedingung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungMindestAusgabenSpion & bedingung);
