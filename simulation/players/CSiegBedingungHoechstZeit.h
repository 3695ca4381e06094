#pragma once

#include "simulation/players/ASiegBedingung.h"

#include <cstdint>
#include <iosfwd>

// A time limit: met up to and including its last week, for every player alike, and out of reach after it.
// In a set it means that the other goals must be reached by then.
class NORVELT_API CSiegBedingungHoechstZeit : public ASiegBedingung
{
public:
  explicit CSiegBedingungHoechstZeit(std::uint32_t wochen);
  explicit CSiegBedingungHoechstZeit(std::istream & ein);
  CSiegBedingungHoechstZeit(const CSiegBedingungHoechstZeit &) = default;
  CSiegBedingungHoechstZeit & operator=(const CSiegBedingungHoechstZeit &) = default;
  ~CSiegBedingungHoechstZeit() override = default;

  ASiegBedingung * clone() const override { return new CSiegBedingungHoechstZeit(*this); }
  bool istErfuellt(ISpieler * spieler) override;
  bool kannNichtMehrErfuelltWerden() override { return getAktuelleWoche() > mWochen; }
  std::string getName() const override { return "Hoechstzeit"; }
  void speichern(std::ostream & aus) const override;
  std::wstring getSiegBedingungBeschreibung() const override;
  std::wstring getSiegBedingungErfuellung() const override;

  std::uint32_t getWochen() const { return mWochen; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungHoechstZeit & bedingung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungHoechstZeit & bedingung);

  std::uint32_t mWochen = 0;
};

// The parameter and one blank; reading sets the stream's failure state when the number does not fit.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungHoechstZeit & bedingung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungHoechstZeit & bedingung);
