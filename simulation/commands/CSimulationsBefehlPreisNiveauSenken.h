#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBeraterBefehl.h"
#include "simulation/core/KAngestellte.h"

// An advisor lowers a building's price level by one step (job 3). The job is free; the check only
// asks whether the owner could pay its listed price.
class NORVELT_API CSimulationsBefehlPreisNiveauSenken : public TBeraterBefehl<CSimulationsBefehlPreisNiveauSenken>, public KAngestellte
{
public:
  static constexpr bool mcJobImText = false;
  static constexpr int mcJob = PreisSenken;

  CSimulationsBefehlPreisNiveauSenken() = default;
  explicit CSimulationsBefehlPreisNiveauSenken(const CKlassenName & name) : TBeraterBefehl(name) {}
  CSimulationsBefehlPreisNiveauSenken(CBerater & berater, IGebaeude & gebaeude) : TBeraterBefehl(berater, gebaeude, PreisSenken) {}
  CSimulationsBefehlPreisNiveauSenken(const CSimulationsBefehlPreisNiveauSenken &) = default;
  ~CSimulationsBefehlPreisNiveauSenken() override = default;

  // Not a site, above the lowest level, the owner can pay the listed price and is the employer. A refusal
  // leaves its reason as the error text.
  bool istAusfuehrbar();
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  static bool jederDarfAnDiesemGebaeudeArbeiten(const IGebaeude &) { return false; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlPreisNiveauSenken mRegistriereDies;
};
