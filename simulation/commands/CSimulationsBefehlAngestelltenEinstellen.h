#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <string>

class ISpieler;

// Hires an employee of a staff kind for a player: the player's pool decides and the player becomes
// the employer. Costs nothing by itself; a refused hire does nothing further.
//
// The kind is checked against the four kind names when the text is read and again at execution, so
// an unknown kind never reaches a lookup; the command acts only for the player it names.
class NORVELT_API CSimulationsBefehlAngestelltenEinstellen
  : public TSimulationsBefehl<CSimulationsBefehlAngestelltenEinstellen>
{
public:
  CSimulationsBefehlAngestelltenEinstellen() = default;
  explicit CSimulationsBefehlAngestelltenEinstellen(const CKlassenName & name);
  CSimulationsBefehlAngestelltenEinstellen(ISpieler * spieler, const std::string & art);
  CSimulationsBefehlAngestelltenEinstellen(const CSimulationsBefehlAngestelltenEinstellen &) = default;
  CSimulationsBefehlAngestelltenEinstellen & operator=(const CSimulationsBefehlAngestelltenEinstellen &) = delete;
  ~CSimulationsBefehlAngestelltenEinstellen() override = default;

  bool istAusfuehrbar() { return true; }
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  const std::string & getAngestelltenArt() const { return mAngestelltenArt; }
  ISpieler * getSpieler() const { return mpSpieler; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlAngestelltenEinstellen mRegistriereDies;

private:
  // The player reference, then the kind name and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::string mAngestelltenArt;
  ISpieler * mpSpieler = nullptr; // not owned
};
