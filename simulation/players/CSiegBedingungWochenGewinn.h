#pragma once

#include "simulation/players/ASiegBedingung.h"

#include <cstdint>
#include <iosfwd>

// The profit of a whole week reaches the amount. Construction costs are taken back out, so building
// never lowers the weekly profit. Only complete weeks are judged: the last week that ended, so a
// week just begun (nothing earned, nothing paid yet) never meets a goal that its days then miss; in
// the first week there is nothing to judge.
class NORVELT_API CSiegBedingungWochenGewinn : public ASiegBedingung
{
public:
  explicit CSiegBedingungWochenGewinn(std::int32_t wochenGewinn);
  explicit CSiegBedingungWochenGewinn(std::istream & ein);
  CSiegBedingungWochenGewinn(const CSiegBedingungWochenGewinn &) = default;
  CSiegBedingungWochenGewinn & operator=(const CSiegBedingungWochenGewinn &) = default;
  ~CSiegBedingungWochenGewinn() override = default;

  ASiegBedingung * clone() const override { return new CSiegBedingungWochenGewinn(*this); }
  bool istErfuellt(ISpieler * spieler) override;
  std::string getName() const override { return "Wochengewinn"; }
  void speichern(std::ostream & aus) const override;
  std::wstring getSiegBedingungBeschreibung() const override;
  std::wstring getSiegBedingungErfuellung() const override;

  std::int32_t getWochenGewinn() const { return mWochenGewinn; }

private:
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungWochenGewinn & bedingung);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungWochenGewinn & bedingung);

  // The measured value of a player, and of the local player (0 without one).
  static std::int32_t wert(const ISpieler & spieler);
  static std::int32_t lokalerWert();

  std::int32_t mWochenGewinn = 0;
};

// The parameter and one blank; reading sets the stream's failure state when the number does not fit.
NORVELT_API std::istream & operator>>(std::istream & ein, CSiegBedingungWochenGewinn & bedingung);
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSiegBedingungWochenGewinn & bedingung);
