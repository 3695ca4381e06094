#pragma once

#include "simulation/players/ASiegBedingung.h"

#include <cstdint>
#include <iosfwd>

// Met once the game has run the given number of weeks; the same for every player.
class NORVELT_API CSiegBedingungSpielZeit : public ASiegBedingung
{
public:
  explicit CSiegBedingungSpielZeit(std::uint32_t wochen);
  explicit CSiegBedingungSpielZeit(std::istream & ein);
  CSiegBedingungSpielZeit(const CSiegBedingungSpielZeit &) = default;
  CSiegBedingungSpielZeit & operator=(const CSiegBedingungSpielZeit &) = default;
  ~CSiegBedingungSpielZeit() override = default;

  ASiegBedingung * clone() const override { return new CSiegBedingungSpielZeit(*this); }
  bool istErfuellt(ISpieler * spieler) override;
  std::string getName() const override { return "Spielzeit"; }
  void speichern(std::ostream & aus) const override;
  std::wstring getSiegBedingungBeschreibung() const override;
  std::wstring getSiegBedingungErfuellung() const override;

  std::uint32_t getWochen() const { return mWochen; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungSpielZeit & bedingung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungSpielZeit & bedingung);

  std::uint32_t mWochen = 0;
};

// The parameter and one blank; reading sets the stream's failure state when the number does not fit.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungSpielZeit & bedingung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungSpielZeit & bedingung);
