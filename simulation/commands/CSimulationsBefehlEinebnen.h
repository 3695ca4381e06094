#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"
#include "simulation/map/CBauFlaeche.h"

#include <cstdint>
#include <iosfwd>
#include <memory>

// Raises an area until its highest corner reaches a target height (at most 50 steps), then levels it:
// the airport placement's building block, free and without a check. Each raise is prepared by its
// own test before it runs; a step the area refuses ends the raising. Rebuilt from text it runs only
// in the map editor: it names no player who could pay or be checked.
class NORVELT_API CSimulationsBefehlEinebnen : public TSimulationsBefehl<CSimulationsBefehlEinebnen>
{
public:
  CSimulationsBefehlEinebnen() = default;
  explicit CSimulationsBefehlEinebnen(const CKlassenName & name);
  // A copy of the area, its player as the sender's area had it; target height 1.
  explicit CSimulationsBefehlEinebnen(CBauFlaeche & flaeche);
  CSimulationsBefehlEinebnen(const CSimulationsBefehlEinebnen & anderer);
  CSimulationsBefehlEinebnen & operator=(const CSimulationsBefehlEinebnen &) = delete;
  ~CSimulationsBefehlEinebnen() override;

  void setZielHoehe(int hoehe) { mZielHoehe = hoehe; }
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mBefehlsName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  static const CKlassenName mBefehlsName;
  static const CSimulationsBefehlEinebnen mRegistriereDies;

  static constexpr int mcHoechstensHebungen = 50;

private:
  // The target height, the area, each followed by a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
  std::int32_t mZielHoehe = 1;
};
