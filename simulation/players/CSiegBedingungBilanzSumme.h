#pragma once

#include "simulation/players/ASiegBedingung.h"

#include <cstdint>
#include <iosfwd>

// The player's balance over the whole game reaches the amount.
class NORVELT_API CSiegBedingungBilanzSumme : public ASiegBedingung
{
public:
  explicit CSiegBedingungBilanzSumme(std::int32_t bilanzSumme);
  explicit CSiegBedingungBilanzSumme(std::istream & ein);
  CSiegBedingungBilanzSumme(const CSiegBedingungBilanzSumme &) = default;
  CSiegBedingungBilanzSumme & operator=(const CSiegBedingungBilanzSumme &) = default;
  ~CSiegBedingungBilanzSumme() override = default;

  ASiegBedingung * clone() const override { return new CSiegBedingungBilanzSumme(*this); }
  bool istErfuellt(ISpieler * spieler) override;
  std::string getName() const override { return "Bilanzsumme"; }
  void speichern(std::ostream & aus) const override;
  std::wstring getSiegBedingungBeschreibung() const override;
  std::wstring getSiegBedingungErfuellung() const override;

  std::int32_t getBilanzSumme() const { return mBilanzSumme; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungBilanzSumme & bedingung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungBilanzSumme & bedingung);

  // The measured value of a player, and of the local player (0 without one).
  static std::int32_t wert(const ISpieler & spieler);
  static std::int32_t lokalerWert();

  std::int32_t mBilanzSumme = 0;
};

// The parameter and one blank; reading sets the stream's failure state when the number does not fit.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungBilanzSumme & bedingung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungBilanzSumme & bedingung);
