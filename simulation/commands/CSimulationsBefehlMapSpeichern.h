#pragma once

#include "foundation/CKlassenName.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <memory>

class CDateiName;

// Writes the running game as a scenario map: the setting with the map, the buildings, the players
// with their staff. Built locally and run with fuehreAus by the office menu and by the editor's
// backup; its text carries no file name, so a command rebuilt from text has none and saves nothing.
class NORVELT_API CSimulationsBefehlMapSpeichern : public TSimulationsBefehl<CSimulationsBefehlMapSpeichern>
{
public:
  CSimulationsBefehlMapSpeichern();
  explicit CSimulationsBefehlMapSpeichern(const CDateiName & dateiName);
  explicit CSimulationsBefehlMapSpeichern(const CKlassenName & name);
  CSimulationsBefehlMapSpeichern(const CSimulationsBefehlMapSpeichern & anderer);
  CSimulationsBefehlMapSpeichern & operator=(const CSimulationsBefehlMapSpeichern & anderer);
  ~CSimulationsBefehlMapSpeichern() override;

  bool istAusfuehrbar() const { return true; }
  // Without a file name or a simulation: a line in the log, nothing written.
  void fuehreAus() override;
  // fuehreAus for a caller that reports the outcome: false (and a line in the log) when nothing
  // was written, also for a target that is not a regular file (a folder, a device, a FIFO).
  bool schreibe();
  void serialisiereNach(std::ostream &) const override {}
  void serialisiereVon(std::istream &) override {}
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNurHier; }

  const CDateiName * getDateiName() const { return mpDateiName.get(); }

private:
  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlMapSpeichern mRegistriereDies;

  std::unique_ptr<CDateiName> mpDateiName; // the target file
};
