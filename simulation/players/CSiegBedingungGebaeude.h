#pragma once

#include "foundation/CText.h"
#include "simulation/players/ASiegBedingung.h"

#include <cstdint>
#include <iosfwd>

// The player owns at least a number of buildings of one type, named exactly. Keeps the count of
// its last test, which the progress text shows (after a set's evaluation: the last player's).
class NORVELT_API CSiegBedingungGebaeude : public ASiegBedingung
{
public:
  CSiegBedingungGebaeude(const CText & gebaeudeTypName, std::int32_t anzahl);
  explicit CSiegBedingungGebaeude(std::istream & ein);
  CSiegBedingungGebaeude(const CSiegBedingungGebaeude &) = default;
  CSiegBedingungGebaeude & operator=(const CSiegBedingungGebaeude &) = default;
  ~CSiegBedingungGebaeude() override = default;

  ASiegBedingung * clone() const override { return new CSiegBedingungGebaeude(*this); }
  bool istErfuellt(ISpieler * spieler) override;
  std::string getName() const override { return "Gebaeude"; }
  void speichern(std::ostream & aus) const override;
  std::wstring getSiegBedingungBeschreibung() const override;
  std::wstring getSiegBedingungErfuellung() const override;

  std::int32_t getAnzahl() const { return mAnzahl; }
  std::int32_t getAnzahlVorhanden() const { return mAnzahlVorhanden; }
  const CText & getGebaeudeTypName() const { return mGebaeudeTypName; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungGebaeude & bedingung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungGebaeude & bedingung);

  std::int32_t mAnzahl = 0;
  std::int32_t mAnzahlVorhanden = 0; // found by the last test, for whichever player
  CText mGebaeudeTypName = CText("keinGebaeude");
};

// The quoted type name, one blank, the number, one blank.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungGebaeude & bedingung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungGebaeude & bedingung);
