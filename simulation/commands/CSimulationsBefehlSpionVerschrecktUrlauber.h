#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/KAngestellte.h"

#include <iosfwd>
#include <string>

class CSpion;
class IGebaeude;

// Sends a spy to scare the guests away from a building.
// The job carries its own price and is paid when the work begins; the command only checks that the
// employer can pay and hands the job to the spy. Executing, it refuses a spy of another player than
// the one it acts for; a spy or target that is not there orders nothing.
class NORVELT_API CSimulationsBefehlSpionVerschrecktUrlauber
  : public TSimulationsBefehl<CSimulationsBefehlSpionVerschrecktUrlauber>,
    public KAngestellte
{
public:
  CSimulationsBefehlSpionVerschrecktUrlauber() = default;
  explicit CSimulationsBefehlSpionVerschrecktUrlauber(const CKlassenName & name);
  // Acts for the spy's employer.
  CSimulationsBefehlSpionVerschrecktUrlauber(CSpion & spion, IGebaeude & gebaeude);
  CSimulationsBefehlSpionVerschrecktUrlauber(const CSimulationsBefehlSpionVerschrecktUrlauber &) = default;
  CSimulationsBefehlSpionVerschrecktUrlauber & operator=(const CSimulationsBefehlSpionVerschrecktUrlauber &) = default;
  ~CSimulationsBefehlSpionVerschrecktUrlauber() override = default;

  // The target's rule first (a building of another player, no construction site), then the employer must afford the price (else "Nicht genug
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
  static const CSimulationsBefehlSpionVerschrecktUrlauber mRegistriereDies;

private:
  // The spy reference, then the building, then a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  CSpion * mpSpion = nullptr;       // not owned
  IGebaeude * mpGebaeude = nullptr; // not owned
};
