#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <string>

class CAngestellter;
class ISpieler;

// Dismisses an employee: it leaves its employer's pool and walks to its kind's sink. Only the
// employer can dismiss: the command acts for the player it names, and that player must be the
// employee's employer.
class NORVELT_API CSimulationsBefehlAngestelltenEntlassen
  : public TSimulationsBefehl<CSimulationsBefehlAngestelltenEntlassen>
{
public:
  CSimulationsBefehlAngestelltenEntlassen() = default;
  explicit CSimulationsBefehlAngestelltenEntlassen(const CKlassenName & name);
  CSimulationsBefehlAngestelltenEntlassen(ISpieler * spieler, CAngestellter * angestellter);
  CSimulationsBefehlAngestelltenEntlassen(const CSimulationsBefehlAngestelltenEntlassen &) = default;
  CSimulationsBefehlAngestelltenEntlassen & operator=(const CSimulationsBefehlAngestelltenEntlassen &) = delete;
  ~CSimulationsBefehlAngestelltenEntlassen() override = default;

  bool istAusfuehrbar() { return true; }
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlAngestelltenEntlassen mRegistriereDies;

private:
  // The player reference, then the employee reference and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  ISpieler * mpSpieler = nullptr;          // not owned
  CAngestellter * mpAngestellter = nullptr; // not owned
};
