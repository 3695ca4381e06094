#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <memory>

class CBauFlaeche;

// Takes every destructible building off an area at once, through the single demolition; roads stay.
// It names no player whose buildings it may take, so it runs only in the map editor when it comes
// through a broker or as text; the simulation's own callers run it directly.
class NORVELT_API CSimulationsBefehlSabotageAbreissen : public TSimulationsBefehl<CSimulationsBefehlSabotageAbreissen>
{
public:
  CSimulationsBefehlSabotageAbreissen();
  explicit CSimulationsBefehlSabotageAbreissen(const CKlassenName & name);
  // A copy of the area.
  explicit CSimulationsBefehlSabotageAbreissen(const CBauFlaeche & flaeche);
  CSimulationsBefehlSabotageAbreissen(const CSimulationsBefehlSabotageAbreissen & anderer);
  CSimulationsBefehlSabotageAbreissen & operator=(const CSimulationsBefehlSabotageAbreissen &) = delete;
  ~CSimulationsBefehlSabotageAbreissen() override;

  bool istAusfuehrbar() const { return true; }
  // Refused, with a log line, outside the map editor.
  void schickeAb() override;
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSabotageAbreissen mRegistriereDies;

private:
  // The area, nothing after it.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::unique_ptr<CBauFlaeche> mpBauFlaeche;
};
