/*
 * Declares the entrance add-on for staff as an instance of a template over the graph class, so
 * getWegeGraph returns that concrete class and not a general graph.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TGebaeudeZugangsDekorierer.h"

#include <string>

// Declared but not included, since here it is just a template argument and a reference.
class CWegeGraphFusswegeAngestellte;

// The entrance of a building on the staff's footpaths.
class NORVELT_API CAngestelltenZugangsDekorierer : public TGebaeudeZugangsDekorierer<CWegeGraphFusswegeAngestellte>
{
public:
  CAngestelltenZugangsDekorierer();
  CAngestelltenZugangsDekorierer(const CAngestelltenZugangsDekorierer & anderer) = default;
  ~CAngestelltenZugangsDekorierer() override = default;

  IGebaeudeDekorierer * clone() const override { return new CAngestelltenZugangsDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  CWegeGraphFusswegeAngestellte & getWegeGraph() const override;

private:
  static const std::string mAddOnName;
  static const CAngestelltenZugangsDekorierer mRegistriereDies;
};
