#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <memory>
#include <string>

class CGebaeudeTyp;

// Puts a finished building of a type without owner on the map, without construction and without
// cost, with the reputation of 50. The map editor's building tool and the scenario loader use it;
// the loader runs it directly with msBeimLadenEineSzenarios set, so that the building's access nodes
// are made on its connection fields. Outside the editor it is neither sent nor, rebuilt from text,
// carried out: a game has no free buildings.
class NORVELT_API CSimulationsBefehlPlatziereGebaeudeTyp : public TSimulationsBefehl<CSimulationsBefehlPlatziereGebaeudeTyp>
{
public:
  CSimulationsBefehlPlatziereGebaeudeTyp() = default;
  explicit CSimulationsBefehlPlatziereGebaeudeTyp(const CKlassenName & name);
  CSimulationsBefehlPlatziereGebaeudeTyp(const CGebaeudeTyp & typ, const CKoordinate & feld);
  CSimulationsBefehlPlatziereGebaeudeTyp(const CSimulationsBefehlPlatziereGebaeudeTyp & anderer);
  CSimulationsBefehlPlatziereGebaeudeTyp & operator=(const CSimulationsBefehlPlatziereGebaeudeTyp & anderer);
  ~CSimulationsBefehlPlatziereGebaeudeTyp() override;

  // Outside the map editor the command is refused (logged) instead of handed to the broker.
  void schickeAb() override;
  // Without type or field, off the map, or from text outside the editor: a line in the log, nothing
  // placed.
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  const CKoordinate * getKoordinate() const { return mpKoordinate.get(); }
  const CGebaeudeTyp * getGebaeudeTyp() const { return mpGebaeudeTyp; }

  // True only while the scenario loader places the buildings of a scenario map.
  static bool msBeimLadenEineSzenarios;

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlPlatziereGebaeudeTyp mRegistriereDies;

  static constexpr float mcRufNachDemPlatzieren = 50.0f;

private:
  // The coordinate and a blank, the type's name as a quoted text and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::unique_ptr<CKoordinate> mpKoordinate;
  const CGebaeudeTyp * mpGebaeudeTyp = nullptr; // not owned
};
