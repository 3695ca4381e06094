#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>

class CBauarbeiter;
class CBaustelle;

// A builder's order to resume work on a construction site that lies fallow. The check sets the last
// error number: 1 for a site somebody works on, 2 for an information office's site on a conflict
// field while the employer takes part in a conflict, 0 when the order may run.
class NORVELT_API CSimulationsBefehlBauarbeiterBautGebaeudeWeiter
  : public TSimulationsBefehl<CSimulationsBefehlBauarbeiterBautGebaeudeWeiter>
{
public:
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter() = default;
  explicit CSimulationsBefehlBauarbeiterBautGebaeudeWeiter(const CKlassenName & name);
  // Acts for the builder's employer.
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter(CBauarbeiter & bauarbeiter, CBaustelle & baustelle);
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter(const CSimulationsBefehlBauarbeiterBautGebaeudeWeiter &) = default;
  CSimulationsBefehlBauarbeiterBautGebaeudeWeiter &
  operator=(const CSimulationsBefehlBauarbeiterBautGebaeudeWeiter &) = delete;
  ~CSimulationsBefehlBauarbeiterBautGebaeudeWeiter() override = default;

  // A site that no longer exists, or a builder without employer, is refused.
  bool istAusfuehrbar() const;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlBauarbeiterBautGebaeudeWeiter mRegistriereDies;

private:
  // The builder, then the site ("#0 " for a site that no longer exists).
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  // No builder of the same player works on the site already, and the site is the employer's.
  bool istBauarbeiterFuerBaustelleZustaendig() const;

  CBauarbeiter * mpBauarbeiter = nullptr; // not owned
  CBaustelle * mpBaustelle = nullptr;     // not owned
};
