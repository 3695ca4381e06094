#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/KAngestellte.h"

#include <iosfwd>
#include <string>

class CSpion;
class CAngestellter;

// Sends a spy to put another employee out of action; only an employee that waits can be ordered.
// The job carries its own price and is paid when the work begins; the command only checks that the
// employer can pay and hands the job to the spy. Executing, it refuses a spy of another player than
// the one it acts for; a spy or target that is not there orders nothing.
class NORVELT_API CSimulationsBefehlSpionSchaltetAngestelltenAus
  : public TSimulationsBefehl<CSimulationsBefehlSpionSchaltetAngestelltenAus>,
    public KAngestellte
{
public:
  CSimulationsBefehlSpionSchaltetAngestelltenAus() = default;
  explicit CSimulationsBefehlSpionSchaltetAngestelltenAus(const CKlassenName & name);
  // Acts for the spy's employer.
  CSimulationsBefehlSpionSchaltetAngestelltenAus(CSpion & spion, CAngestellter & angestellter);
  // The employee under the pointer, or null where none stands.
  CSimulationsBefehlSpionSchaltetAngestelltenAus(CSpion & spion, CAngestellter * angestellter);
  CSimulationsBefehlSpionSchaltetAngestelltenAus(const CSimulationsBefehlSpionSchaltetAngestelltenAus &) = default;
  CSimulationsBefehlSpionSchaltetAngestelltenAus &
  operator=(const CSimulationsBefehlSpionSchaltetAngestelltenAus &) = default;
  ~CSimulationsBefehlSpionSchaltetAngestelltenAus() override = default;

  // The target's rules first (another player's employee, no spy, waiting), then the employer must
  // afford the price (else "Nicht genug Geld") and a staff path must lead the spy there.
  bool istAusfuehrbar();
  // Why the target is wrong, for the player (Windows-1252); null when it is right.
  const char * warumNicht() const;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  // The price the check asks for and the job charges.
  static int getPreis();

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpionSchaltetAngestelltenAus mRegistriereDies;

private:
  // The spy reference, then the employee, then a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  CSpion * mpSpion = nullptr;                   // not owned
  CAngestellter * mpZielAngestellter = nullptr; // not owned
};
