#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/KAngestellte.h"

#include <iosfwd>
#include <string>

class CSpion;
class CSchleuse;

// Sends a spy to repair a sabotaged lock.
// The job carries its own price and is paid when the work begins; the command only checks that the
// employer can pay and hands the job to the spy. Executing, it refuses a spy of another player than
// the one it acts for; a spy or target that is not there orders nothing.
class NORVELT_API CSimulationsBefehlSpionBehebtSabotageAnSchleuse
  : public TSimulationsBefehl<CSimulationsBefehlSpionBehebtSabotageAnSchleuse>,
    public ASchleusenVerwaltungKlient,
    public KAngestellte
{
public:
  CSimulationsBefehlSpionBehebtSabotageAnSchleuse() = default;
  explicit CSimulationsBefehlSpionBehebtSabotageAnSchleuse(const CKlassenName & name);
  // Acts for the spy's employer.
  CSimulationsBefehlSpionBehebtSabotageAnSchleuse(CSpion & spion, CSchleuse & schleuse);
  // The lock under the pointer, or null where none stands.
  CSimulationsBefehlSpionBehebtSabotageAnSchleuse(CSpion & spion, CSchleuse * schleuse);
  CSimulationsBefehlSpionBehebtSabotageAnSchleuse(const CSimulationsBefehlSpionBehebtSabotageAnSchleuse &) = default;
  CSimulationsBefehlSpionBehebtSabotageAnSchleuse &
  operator=(const CSimulationsBefehlSpionBehebtSabotageAnSchleuse &) = default;
  ~CSimulationsBefehlSpionBehebtSabotageAnSchleuse() override = default;

  // The target's rule first (a lock), then the employer must afford the price (else "Nicht genug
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
  static const CSimulationsBefehlSpionBehebtSabotageAnSchleuse mRegistriereDies;

private:
  // The spy reference, then the lock, then a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  CSpion * mpSpion = nullptr;       // not owned
  CSchleuse * mpSchleuse = nullptr; // not owned
};
