#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <memory>

// The map editor's airport: levels the ground one field around the footprint (at least to height
// 1), places the ownerless building "Flughafen" and lays a ring of map road around it, all free.
// Outside the editor it is neither sent nor, rebuilt from text, carried out.
class NORVELT_API CSimulationsBefehlPlatziereFlughafen : public TSimulationsBefehl<CSimulationsBefehlPlatziereFlughafen>
{
public:
  CSimulationsBefehlPlatziereFlughafen() = default;
  explicit CSimulationsBefehlPlatziereFlughafen(const CKlassenName & name);
  explicit CSimulationsBefehlPlatziereFlughafen(const CKoordinate & feld);
  CSimulationsBefehlPlatziereFlughafen(const CSimulationsBefehlPlatziereFlughafen & anderer);
  CSimulationsBefehlPlatziereFlughafen & operator=(const CSimulationsBefehlPlatziereFlughafen & anderer);
  ~CSimulationsBefehlPlatziereFlughafen() override;

  void schickeAb() override;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  const CKoordinate * getKoordinate() const { return mpKoordinate.get(); }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlPlatziereFlughafen mRegistriereDies;

  static constexpr const char * mcFlughafenTyp = "Flughafen";

private:
  // The coordinate and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::unique_ptr<CKoordinate> mpKoordinate;
};
