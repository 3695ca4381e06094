#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBeraterBefehl.h"

// An advisor reopens a closed building of his employer (job 1).
class NORVELT_API CSimulationsBefehlGebaeudeStillegenAufheben : public TBeraterBefehl<CSimulationsBefehlGebaeudeStillegenAufheben>
{
public:
  static constexpr bool mcJobImText = false;
  static constexpr int mcJob = StilllegungAufheben;

  CSimulationsBefehlGebaeudeStillegenAufheben() = default;
  explicit CSimulationsBefehlGebaeudeStillegenAufheben(const CKlassenName & name) : TBeraterBefehl(name) {}
  CSimulationsBefehlGebaeudeStillegenAufheben(CBerater & berater, IGebaeude & gebaeude) : TBeraterBefehl(berater, gebaeude, StilllegungAufheben) {}
  CSimulationsBefehlGebaeudeStillegenAufheben(const CSimulationsBefehlGebaeudeStillegenAufheben &) = default;
  ~CSimulationsBefehlGebaeudeStillegenAufheben() override = default;

  // Only a closed building of the employer that is not a site; a refusal leaves its reason as the
  // error text.
  bool istAusfuehrbar();
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  static bool jederDarfAnDiesemGebaeudeArbeiten(const IGebaeude &) { return false; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlGebaeudeStillegenAufheben mRegistriereDies;
};
