#pragma once

#include "simulation/players/ASiegBedingung.h"

#include <cstdint>
#include <iosfwd>

// A number of guests of one comfort level (3, 4 or 5; any other level counts all), either lodged in
// the player's hotels right now or having stayed there since the game began; for the player alone
// or summed over all players, who then meet or miss the goal together.
class NORVELT_API CSiegBedingungUrlauber : public ASiegBedingung
{
public:
  CSiegBedingungUrlauber(bool alleSpieler, std::int32_t komfortStufe, bool insgesamt, std::int32_t anzahl);
  explicit CSiegBedingungUrlauber(std::istream & ein);
  CSiegBedingungUrlauber(const CSiegBedingungUrlauber &) = default;
  CSiegBedingungUrlauber & operator=(const CSiegBedingungUrlauber &) = default;
  ~CSiegBedingungUrlauber() override = default;

  ASiegBedingung * clone() const override { return new CSiegBedingungUrlauber(*this); }
  bool istErfuellt(ISpieler * spieler) override;
  std::string getName() const override { return "Urlauber"; }
  void speichern(std::ostream & aus) const override;
  std::wstring getSiegBedingungBeschreibung() const override;
  std::wstring getSiegBedingungErfuellung() const override;

  std::int32_t getAnzahl() const { return mAnzahl; }
  bool getInsgesamt() const { return mInsgesamt; }
  std::int32_t getKomfortStufe() const { return mKomfortStufe; }
  bool getAlleSpieler() const { return mAlleSpieler; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungUrlauber & bedingung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungUrlauber & bedingung);

  // The player's own count of the guests this condition asks for.
  std::int32_t getWert(const ISpieler & spieler) const;
  const char * getKomfortSchluessel() const;

  std::int32_t mAnzahl = 0;
  bool mInsgesamt = false;        // since the game began, else lodged now
  std::int32_t mKomfortStufe = -1; // 3, 4, 5; any other value: every level
  bool mAlleSpieler = false;      // summed over all players
};

// "J "/"N " all players, the level and one blank, "J "/"N " in total, the number and one blank.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungUrlauber & bedingung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungUrlauber & bedingung);
