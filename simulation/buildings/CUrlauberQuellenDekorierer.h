#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/buildings/TGebaeudeEndpunktDekorierer.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"

#include <string>

// The add-on "UrlauberQuelle". Makes its building the place where guests enter the game. Its source starts no batch by itself:
// its guests come when an aircraft brings them.
class NORVELT_API CUrlauberQuellenDekorierer : public TGebaeudeEndpunktDekorierer<CUrlauberQuelle>
{
public:
  CUrlauberQuellenDekorierer();
  CUrlauberQuellenDekorierer(const CUrlauberQuellenDekorierer & anderer) = default;
  ~CUrlauberQuellenDekorierer() override = default;

  IGebaeudeDekorierer * clone() const override { return new CUrlauberQuellenDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  CWegeGraphFusswegeUrlauber & getWegeGraph() const override;
  CUrlauberQuelle * erzeugeEndpunkt() override;

private:
  static const std::string mAddOnName;
  static const CUrlauberQuellenDekorierer mRegistriereDies;
};
