#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBeraterBefehl.h"
#include "simulation/core/KAngestellte.h"

// An advisor raises a building's price level by one step (job 2). The job is free; the check only
// asks whether the owner could pay its listed price.
class NORVELT_API CSimulationsBefehlPreisNiveauHeben : public TBeraterBefehl<CSimulationsBefehlPreisNiveauHeben>, public KAngestellte
{
public:
  static constexpr bool mcJobImText = false;
  static constexpr int mcJob = PreisHeben;

  CSimulationsBefehlPreisNiveauHeben() = default;
  explicit CSimulationsBefehlPreisNiveauHeben(const CKlassenName & name) : TBeraterBefehl(name) {}
  CSimulationsBefehlPreisNiveauHeben(CBerater & berater, IGebaeude & gebaeude) : TBeraterBefehl(berater, gebaeude, PreisHeben) {}
  CSimulationsBefehlPreisNiveauHeben(const CSimulationsBefehlPreisNiveauHeben &) = default;
  ~CSimulationsBefehlPreisNiveauHeben() override = default;

  // Not a site, below the highest level, the owner can pay the listed price and is the employer. A refusal
  // leaves its reason as the error text.
  bool istAusfuehrbar();
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  static bool jederDarfAnDiesemGebaeudeArbeiten(const IGebaeude &) { return false; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlPreisNiveauHeben mRegistriereDies;
};
