/*
 * Leaves the access behaviour to the template and adds the road network, the add-on name and the
 * copying.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TGebaeudeZugangsDekorierer.h"

#include <string>

// The declaration is enough in this header, where the class appears just as a template argument
// and behind a reference.
class CWegeGraphFahrbahnen;

// The entrance of a building on the roads, for cars and buses.
class NORVELT_API CKfzZugangsDekorierer : public TGebaeudeZugangsDekorierer<CWegeGraphFahrbahnen>
{
public:
  CKfzZugangsDekorierer();
  CKfzZugangsDekorierer(const CKfzZugangsDekorierer & anderer) = default;
  ~CKfzZugangsDekorierer() override = default;

  IGebaeudeDekorierer * clone() const override { return new CKfzZugangsDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  CWegeGraphFahrbahnen & getWegeGraph() const override;

private:
  static const std::string mAddOnName;
  static const CKfzZugangsDekorierer mRegistriereDies;
};
