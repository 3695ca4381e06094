/*
 * Defines the order that raises a guest need, adding only name, sending right and price to
 * TBeduerfnisBefehl. The class passes itself as template argument, so the base can reach these
 * static members without a virtual call.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBeduerfnisBefehl.h"

// An entertainer raises one of the five guest needs at a field (jobs 1 to 5).
class NORVELT_API CSimulationsBefehlBeduerfnisErhoehung : public TBeduerfnisBefehl<CSimulationsBefehlBeduerfnisErhoehung>
{
public:
  CSimulationsBefehlBeduerfnisErhoehung() = default;
  explicit CSimulationsBefehlBeduerfnisErhoehung(const CKlassenName & name) : TBeduerfnisBefehl(name) {}
  CSimulationsBefehlBeduerfnisErhoehung(CAnimateur & animateur, const CKoordinate & feld, TAnimateurJobs job)
    : TBeduerfnisBefehl(animateur, feld, job)
  {}
  CSimulationsBefehlBeduerfnisErhoehung(const CSimulationsBefehlBeduerfnisErhoehung &) = default;
  ~CSimulationsBefehlBeduerfnisErhoehung() override = default;

  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  // Static, so the price can be asked without an order at hand; it is the same for each job.
  static int getPreis() { return mcKostenFuerBeduerfnisHeben; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBeduerfnisErhoehung mRegistriereDies;
};
