#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/commands/TSimulationsBefehl.h"

#include <iosfwd>
#include <string>

class CAngestellter;

// Sends an employee to a field of the map; its kind decides what it does there. The check asks for
// an employee in action and a field with a road, map road or footpath; callers that send directly
// (a builder leaving a conflict area) skip it. A target off the map is never passed on.
class NORVELT_API CSimulationsBefehlSchickeAngestelltenZuKoordinate
  : public TSimulationsBefehl<CSimulationsBefehlSchickeAngestelltenZuKoordinate>
{
public:
  CSimulationsBefehlSchickeAngestelltenZuKoordinate() = default;
  explicit CSimulationsBefehlSchickeAngestelltenZuKoordinate(const CKlassenName & name);
  // Acts for the employee's employer.
  CSimulationsBefehlSchickeAngestelltenZuKoordinate(CAngestellter * angestellter, const CKoordinate & ziel);
  CSimulationsBefehlSchickeAngestelltenZuKoordinate(const CSimulationsBefehlSchickeAngestelltenZuKoordinate &) =
    default;
  CSimulationsBefehlSchickeAngestelltenZuKoordinate &
  operator=(const CSimulationsBefehlSchickeAngestelltenZuKoordinate &) = delete;
  ~CSimulationsBefehlSchickeAngestelltenZuKoordinate() override = default;

  // False while the employee is out of action, else whether the target field carries any road kind
  // and a staff path leads him there; only the last sets an error text (mcNichtErreichbar).
  bool istAusfuehrbar();
  void fuehreAus() override;
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }
  ESendeRecht getSendeRecht() const override { return ESendeRecht::mcSpielzug; }

  const CKoordinate & getZielKoordinate() const { return mZielKoordinate; }

  static constexpr const char * mcNichtErreichbar =
    "Der Angestellte kann dieses Feld nicht erreichen: kein Weg fuehrt von ihm dorthin";
  static const CKlassenName mKlassenName;
  static const CSimulationsBefehlSchickeAngestelltenZuKoordinate mRegistriereDies;

private:
  // The employee reference, then the target and a blank.
  void serialisiereNach(std::ostream & aus) const override;
  void serialisiereVon(std::istream & ein) override;

  CAngestellter * mpAngestellter = nullptr; // not owned
  CKoordinate mZielKoordinate{-1, -1};
};
