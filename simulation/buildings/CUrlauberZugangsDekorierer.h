/*
 * Specialises the access template for the guests' footpaths, as CKfzZugangsDekorierer does for the
 * roads.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TGebaeudeZugangsDekorierer.h"

#include <string>

class CWegeGraphFusswegeUrlauber;

// The entrance of a building on the guests' footpaths.
class NORVELT_API CUrlauberZugangsDekorierer : public TGebaeudeZugangsDekorierer<CWegeGraphFusswegeUrlauber>
{
public:
  CUrlauberZugangsDekorierer();
  CUrlauberZugangsDekorierer(const CUrlauberZugangsDekorierer & anderer) = default;
  ~CUrlauberZugangsDekorierer() override = default;

  // The copy is a new heap object that belongs to the caller.
  IGebaeudeDekorierer * clone() const override { return new CUrlauberZugangsDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  CWegeGraphFusswegeUrlauber & getWegeGraph() const override;

private:
  static const std::string mAddOnName;
  // A complete add-on built during static initialisation, before any building needs one.
  static const CUrlauberZugangsDekorierer mRegistriereDies;
};
