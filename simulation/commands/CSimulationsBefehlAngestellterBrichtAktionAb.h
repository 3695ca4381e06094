#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <string>

class CAngestellter;

// An employee breaks off what it is doing, when its state allows it. The check runs again at
// execution: in a network game the employee may have finished or changed its action meanwhile.
class NORVELT_API CSimulationsBefehlAngestellterBrichtAktionAb
  : public TSimulationsBefehl<CSimulationsBefehlAngestellterBrichtAktionAb>
{
public:
  CSimulationsBefehlAngestellterBrichtAktionAb() = default;
  explicit CSimulationsBefehlAngestellterBrichtAktionAb(const CKlassenName & name);
  // Acts for the employee's employer.
  explicit CSimulationsBefehlAngestellterBrichtAktionAb(CAngestellter & angestellter);
  CSimulationsBefehlAngestellterBrichtAktionAb(const CSimulationsBefehlAngestellterBrichtAktionAb &) = default;
  CSimulationsBefehlAngestellterBrichtAktionAb &
  operator=(const CSimulationsBefehlAngestellterBrichtAktionAb &) = delete;
  ~CSimulationsBefehlAngestellterBrichtAktionAb() override = default;

  // The employee's kannAktionAbbrechen.
  bool istAusfuehrbar();
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlAngestellterBrichtAktionAb mRegistriereDies;

private:
  // The employee reference and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  CAngestellter * mpAngestellter = nullptr; // not owned
};
