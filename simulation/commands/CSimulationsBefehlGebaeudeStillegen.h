#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBeraterBefehl.h"

// An advisor closes one of his employer's buildings (job 0). An information office closes only while
// every building of its owner, the office itself included, lies in the catchment of another open
// office of that owner.
class NORVELT_API CSimulationsBefehlGebaeudeStillegen : public TBeraterBefehl<CSimulationsBefehlGebaeudeStillegen>
{
public:
  static constexpr bool mcJobImText = false;
  static constexpr int mcJob = Stilllegung;

  CSimulationsBefehlGebaeudeStillegen() = default;
  explicit CSimulationsBefehlGebaeudeStillegen(const CKlassenName & name) : TBeraterBefehl(name) {}
  CSimulationsBefehlGebaeudeStillegen(CBerater & berater, IGebaeude & gebaeude) : TBeraterBefehl(berater, gebaeude, Stilllegung) {}
  CSimulationsBefehlGebaeudeStillegen(const CSimulationsBefehlGebaeudeStillegen &) = default;
  ~CSimulationsBefehlGebaeudeStillegen() override = default;

  // Without owner or of another player than the advisor's employer, a site, closed, or the office
  // that the rule above keeps open: refused, with the reason as the error text.
  bool istAusfuehrbar();
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  static bool jederDarfAnDiesemGebaeudeArbeiten(const IGebaeude &) { return false; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlGebaeudeStillegen mRegistriereDies;
};
