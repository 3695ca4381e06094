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

// Sends a spy to sabotage a lock, which then lets the water through.
// The job carries its own price and is paid when the work begins; the command only checks that the
// employer can pay and hands the job to the spy. Executing, it refuses a spy of another player than
// the one it acts for; a spy or target that is not there orders nothing.
class NORVELT_API CSimulationsBefehlSpionSabotiertSchleuse
  : public TSimulationsBefehl<CSimulationsBefehlSpionSabotiertSchleuse>,
    public ASchleusenVerwaltungKlient,
    public KAngestellte
{
public:
  CSimulationsBefehlSpionSabotiertSchleuse() = default;
  explicit CSimulationsBefehlSpionSabotiertSchleuse(const CKlassenName & name);
  // Acts for the spy's employer.
  CSimulationsBefehlSpionSabotiertSchleuse(CSpion & spion, CSchleuse & schleuse);
  // The lock under the pointer, or null where none stands.
  CSimulationsBefehlSpionSabotiertSchleuse(CSpion & spion, CSchleuse * schleuse);
  CSimulationsBefehlSpionSabotiertSchleuse(const CSimulationsBefehlSpionSabotiertSchleuse &) = default;
  CSimulationsBefehlSpionSabotiertSchleuse & operator=(const CSimulationsBefehlSpionSabotiertSchleuse &) = default;
  ~CSimulationsBefehlSpionSabotiertSchleuse() override = default;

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
  static const CSimulationsBefehlSpionSabotiertSchleuse mRegistriereDies;

private:
  // The spy reference, then the lock, then a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  CSpion * mpSpion = nullptr;       // not owned
  CSchleuse * mpSchleuse = nullptr; // not owned
};
