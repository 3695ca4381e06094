/*
 * Defines the counterpart that lowers a guest need; entertainer, field and job go straight to
 * TBeduerfnisBefehl. What the class adds is its name, its sending right and a price constant
 * separate from the one for raising.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TBeduerfnisBefehl.h"

// An entertainer lowers one of the five guest needs at a field (jobs 6 to 10).
class NORVELT_API CSimulationsBefehlBeduerfnisSenkung : public TBeduerfnisBefehl<CSimulationsBefehlBeduerfnisSenkung>
{
public:
  CSimulationsBefehlBeduerfnisSenkung() = default;
  explicit CSimulationsBefehlBeduerfnisSenkung(const CKlassenName & name) : TBeduerfnisBefehl(name) {}
  CSimulationsBefehlBeduerfnisSenkung(CAnimateur & animateur, const CKoordinate & feld, TAnimateurJobs job)
    : TBeduerfnisBefehl(animateur, feld, job)
  {}
  CSimulationsBefehlBeduerfnisSenkung(const CSimulationsBefehlBeduerfnisSenkung &) = default;
  ~CSimulationsBefehlBeduerfnisSenkung() override = default;

  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  // Depends on neither job nor field, and needs no object, so it can be read before an order
  // exists.
  static int getPreis() { return mcKostenFuerBeduerfnisSenken; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBeduerfnisSenkung mRegistriereDies;
};
