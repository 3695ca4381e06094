#pragma once

#include "foundation/CDateiName.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <memory>

// Writes the running game as a save: to a temporary file beside the target, checked and then
// renamed over it, so a failed save leaves the last one standing. Built and run directly by the
// save page, the end-of-game and main-menu buttons and the auto-save. Its text carries the file
// name, but a command rebuilt from text is never carried out: no peer may make this machine write.
class NORVELT_API CSimulationsBefehlSpielSpeichern : public TSimulationsBefehl<CSimulationsBefehlSpielSpeichern>
{
public:
  CSimulationsBefehlSpielSpeichern() = default;
  explicit CSimulationsBefehlSpielSpeichern(const CKlassenName & name);
  // "%Spielstaende%" followed by a plain name ending in ".sav"; any other name is refused when the
  // command runs.
  explicit CSimulationsBefehlSpielSpeichern(const CDateiName & datei);
  CSimulationsBefehlSpielSpeichern(const CSimulationsBefehlSpielSpeichern & anderer);
  CSimulationsBefehlSpielSpeichern & operator=(const CSimulationsBefehlSpielSpeichern & anderer);
  ~CSimulationsBefehlSpielSpeichern() override;

  bool istAusfuehrbar() const { return true; }
  void fuehreAus() override;
  // Whether the last fuehreAus got through.
  bool istGelungen() const { return mbGelungen; }
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNurHier; }

  const CDateiName * getDateiName() const { return mpDateiName.get(); }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpielSpeichern mRegistriereDies;

private:
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  std::unique_ptr<CDateiName> mpDateiName;
  bool mbGelungen = false;
};
