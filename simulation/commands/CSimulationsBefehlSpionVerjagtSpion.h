#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/KAngestellte.h"

#include <iosfwd>
#include <string>

class CAngestellter;
class CSpion;

// Sends a spy to chase another spy away.
// The job carries its own price and is paid when the work begins; the command only checks that the
// employer can pay and hands the job to the spy. Executing, it refuses a spy of another player than
// the one it acts for; a spy or target that is not there orders nothing.
class NORVELT_API CSimulationsBefehlSpionVerjagtSpion : public TSimulationsBefehl<CSimulationsBefehlSpionVerjagtSpion>,
                                                        public KAngestellte
{
public:
  CSimulationsBefehlSpionVerjagtSpion() = default;
  explicit CSimulationsBefehlSpionVerjagtSpion(const CKlassenName & name);
  // Acts for the spy's employer.
  CSimulationsBefehlSpionVerjagtSpion(CSpion & spion, CSpion & anderer);
  // The employee under the pointer, or null where none stands; one who is no spy is no target.
  CSimulationsBefehlSpionVerjagtSpion(CSpion & spion, CAngestellter * anderer);
  CSimulationsBefehlSpionVerjagtSpion(const CSimulationsBefehlSpionVerjagtSpion &) = default;
  CSimulationsBefehlSpionVerjagtSpion & operator=(const CSimulationsBefehlSpionVerjagtSpion &) = default;
  ~CSimulationsBefehlSpionVerjagtSpion() override = default;

  // The target's rules first (another player's spy, standing in the catchment of the employer's
  // information offices, and at work where the ground is contested), then the employer must afford
  // the price (else "Nicht genug Geld") and a staff path must lead the spy there.
  bool istAusfuehrbar();
  // Why the target is wrong, for the player (Windows-1252); null when it is right.
  const char * warumNicht() const;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  // The price the check asks for and the job charges.
  static int getPreis();

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpionVerjagtSpion mRegistriereDies;

private:
  // The spy reference, then the spy, then a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  CSpion * mpSpion = nullptr;     // not owned
  CSpion * mpZielSpion = nullptr; // not owned
};
