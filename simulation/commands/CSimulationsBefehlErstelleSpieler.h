/*
 * Declares a command whose execution and both text directions are empty bodies, so running it
 * changes nothing and rebuilding it takes nothing from the stream.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>

// A command without parameters and without effect; registered so that its text is understood.
class NORVELT_API CSimulationsBefehlErstelleSpieler : public TSimulationsBefehl<CSimulationsBefehlErstelleSpieler>
{
public:
  CSimulationsBefehlErstelleSpieler() = default;
  explicit CSimulationsBefehlErstelleSpieler(const CKlassenName & name) : TSimulationsBefehl(name) {}
  ~CSimulationsBefehlErstelleSpieler() override = default;

  void fuehreAus() override {}
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcNieImNetzwerkspiel; }

  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlErstelleSpieler mRegistriereDies;

private:
  // Writer and reader have to stay a matching pair: a parameter written here but not read below
  // would be left in the stream.
  void serialisiereNach(std::ostream &) const override {}
  void serialisiereVon(std::istream &) override {}
};
