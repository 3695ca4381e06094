#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/KAngestellte.h"

#include <iosfwd>
#include <string>

class CSpion;
class IGebaeude;

// Sends a spy to repair sabotage at a building: a scare, a spying, or a wandering site that stands
// where a road was.
// The job carries its own price and is paid when the work begins; the command only checks that the
// employer can pay and hands the job to the spy. Executing, it refuses a spy of another player than
// the one it acts for; a spy or target that is not there orders nothing.
class NORVELT_API CSimulationsBefehlSpionBehebtSabotage
  : public TSimulationsBefehl<CSimulationsBefehlSpionBehebtSabotage>,
    public KAngestellte
{
public:
  CSimulationsBefehlSpionBehebtSabotage() = default;
  explicit CSimulationsBefehlSpionBehebtSabotage(const CKlassenName & name);
  // Acts for the spy's employer.
  CSimulationsBefehlSpionBehebtSabotage(CSpion & spion, IGebaeude & gebaeude);
  CSimulationsBefehlSpionBehebtSabotage(const CSimulationsBefehlSpionBehebtSabotage &) = default;
  CSimulationsBefehlSpionBehebtSabotage & operator=(const CSimulationsBefehlSpionBehebtSabotage &) = default;
  ~CSimulationsBefehlSpionBehebtSabotage() override = default;

  // The target's rule first (a building, of any player), then the employer must afford the price (else "Nicht genug
  // Geld") and a staff path must lead the spy there.
  bool istAusfuehrbar();
  // Why the target is wrong, for the player (Windows-1252); null when it is right.
  const char * warumNicht() const;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  // The price the check asks for and the job charges.
  static int getPreis();

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpionBehebtSabotage mRegistriereDies;

private:
  // The spy reference, then the building, then a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  IGebaeude * mpGebaeude = nullptr; // not owned
  CSpion * mpSpion = nullptr;       // not owned
};
