#pragma once

#include "simulation/players/ASiegBedingung.h"

#include <cstdint>
#include <iosfwd>

// Every finished animal building of the player keeps at least the animal quota (percent, as the
// buildings report it). A player without animal buildings meets it. Keeps the counts of its last
// test for the progress text.
class NORVELT_API CSiegBedingungTierQuoteJedesEigeneGebaeudes : public ASiegBedingung
{
public:
  CSiegBedingungTierQuoteJedesEigeneGebaeudes() = default;
  explicit CSiegBedingungTierQuoteJedesEigeneGebaeudes(float tierQuote) : mTierQuote(tierQuote) {}
  explicit CSiegBedingungTierQuoteJedesEigeneGebaeudes(std::istream & ein);
  CSiegBedingungTierQuoteJedesEigeneGebaeudes(const CSiegBedingungTierQuoteJedesEigeneGebaeudes &) = default;
  CSiegBedingungTierQuoteJedesEigeneGebaeudes & operator=(const CSiegBedingungTierQuoteJedesEigeneGebaeudes &) = default;
  ~CSiegBedingungTierQuoteJedesEigeneGebaeudes() override = default;

  ASiegBedingung * clone() const override { return new CSiegBedingungTierQuoteJedesEigeneGebaeudes(*this); }
  bool istErfuellt(ISpieler * spieler) override;
  std::string getName() const override { return "Tierquote"; }
  void speichern(std::ostream & aus) const override;
  std::wstring getSiegBedingungBeschreibung() const override;
  std::wstring getSiegBedingungErfuellung() const override;

  float getTierQuote() const { return mTierQuote; }
  std::int32_t getAnzahlUnterQuote() const { return mAnzahlUnterQuote; }
  std::int32_t getAnzahlGeprueft() const { return mAnzahlGeprueft; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungTierQuoteJedesEigeneGebaeudes & bedingung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus,
                                               const CSiegBedingungTierQuoteJedesEigeneGebaeudes & bedingung);

  float mTierQuote = 0.0f;
  std::int32_t mAnzahlUnterQuote = 0; // of the last test
  std::int32_t mAnzahlGeprueft = 0;   // animal buildings examined by the last test
};

// The quota in the stream's default number format and one blank.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungTierQuoteJedesEigeneGebaeudes & bedingung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungTierQuoteJedesEigeneGebaeudes & bedingung);
