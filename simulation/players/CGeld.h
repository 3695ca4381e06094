#pragma once

#include "foundation/CEreignis0.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

// A money account: everything ever earned and everything ever spent, each saturating at the largest
// unsigned 32-bit value; the balance is derived. Earning and spending tell the account's
// subscribers; assigning, adding up, setting and reading change the totals silently.
class NORVELT_API CGeld
{
public:
  CGeld();
  // Copies both totals; the copy has no subscribers.
  CGeld(const CGeld & anderes);
  virtual ~CGeld();

  void Ausgeben(std::uint32_t betrag);
  void Einnehmen(std::uint32_t betrag);
  // The payer spends, this account earns: first the payer's subscribers hear of it, then this one's.
  void Einnehmen(CGeld & zahler, std::uint32_t betrag);
  // Income minus expenses, within -2147483647 and 2147483647.
  int getSaldo() const;
  std::uint32_t getEinnahmen() const { return mEinnahmen; }
  std::uint32_t getAusgaben() const { return mAusgaben; }
  bool operator==(const int & wert) const { return getSaldo() == wert; }
  // Copies both totals; keeps this account's subscribers.
  void operator=(const CGeld & anderes);
  // Adds both totals, wrapping round.
  void operator+=(const CGeld & anderes);
  // Takes over the other account's totals and empties it; only this account tells its subscribers.
  void Ausgleichen(CGeld & anderes);
  // From 0 up the income, below 0 the expenses.
  void setStartGeld(int betrag);

  void anmeldenAnEreignisKontoVeraenderung(CEreignisVerbindung0 * verbindung);
  void abmeldenVonEreignisKontoVeraenderung(CEreignisVerbindung0 * verbindung);

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CGeld & geld);

private:
  void KontoVeraenderung();
  static void addiereBegrenzt(std::uint32_t & summe, std::uint32_t betrag);

  std::uint32_t mAusgaben = 0;
  std::uint32_t mEinnahmen = 0;
  std::unique_ptr<CEreignis0> mpEreignisKontoVeraenderung;
};

// "$" income " " "$" expenses " ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CGeld & geld);
// One character, the income, one character, the expenses; nothing is fired.
NORVELT_API std::istream & operator>>(std::istream & ein, CGeld & geld);
