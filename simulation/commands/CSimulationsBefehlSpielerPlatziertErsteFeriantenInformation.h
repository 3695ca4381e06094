/*
 * Declares a command that consists of its class name alone: running it changes nothing, and it
 * adds no parameters to its text and expects none there.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>

// A command without parameters and without effect; registered so that its text is understood.
class NORVELT_API CSimulationsBefehlSpielerPlatziertErsteFeriantenInformation : public TSimulationsBefehl<CSimulationsBefehlSpielerPlatziertErsteFeriantenInformation>
{
public:
  CSimulationsBefehlSpielerPlatziertErsteFeriantenInformation() = default;
  explicit CSimulationsBefehlSpielerPlatziertErsteFeriantenInformation(const CKlassenName & name) : TSimulationsBefehl(name) {}
  // The value is not used.
  explicit CSimulationsBefehlSpielerPlatziertErsteFeriantenInformation(int);
  ~CSimulationsBefehlSpielerPlatziertErsteFeriantenInformation() override = default;

  void fuehreAus() override {}
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  // Sent under the same right as a real game move, even though running it does nothing.
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSpielerPlatziertErsteFeriantenInformation mRegistriereDies;

private:
  // Has to stay in step with serialisiereVon: anything written here and not read there would be
  // left over in the stream.
  void serialisiereNach(std::ostream &) const override {}
  void serialisiereVon(std::istream &) override {}
};
