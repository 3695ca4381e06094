#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/core/KAngestellte.h"

#include <iosfwd>
#include <string>

class CSpion;

// Sends a spy to put up a wandering building site on a field, in place of its road.
// The job carries its own price and is paid when the work begins; the command only checks that the
// employer can pay and hands the job to the spy. Executing, it refuses a spy of another player than
// the one it acts for; a spy or target that is not there orders nothing.
class NORVELT_API CSimulationsBefehlSpionErrichtetWanderbaustelle
  : public TSimulationsBefehl<CSimulationsBefehlSpionErrichtetWanderbaustelle>,
    public KAngestellte
{
public:
  CSimulationsBefehlSpionErrichtetWanderbaustelle() = default;
  explicit CSimulationsBefehlSpionErrichtetWanderbaustelle(const CKlassenName & name);
  // Acts for the spy's employer.
  CSimulationsBefehlSpionErrichtetWanderbaustelle(CSpion & spion, const CKoordinate & feld);
  CSimulationsBefehlSpionErrichtetWanderbaustelle(const CSimulationsBefehlSpionErrichtetWanderbaustelle &) = default;
  CSimulationsBefehlSpionErrichtetWanderbaustelle &
  operator=(const CSimulationsBefehlSpionErrichtetWanderbaustelle &) = default;
  ~CSimulationsBefehlSpionErrichtetWanderbaustelle() override = default;

  // The target's rule first (a player's road or footpath, never the map's road), then the employer
  // must afford the price (else "Nicht genug Geld") and a staff path must lead the spy there.
  bool istAusfuehrbar();
  // Why the field is wrong, for the player (Windows-1252); null when it is right.
  const char * warumNicht() const;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }
  // The price the check asks for and the job charges.
  static int getPreis();

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpionErrichtetWanderbaustelle mRegistriereDies;

private:
  // The spy reference, then the field, then a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  CSpion * mpSpion = nullptr; // not owned
  CKoordinate mZielKoordinate;
};
