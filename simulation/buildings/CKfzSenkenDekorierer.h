/*
 * Fills the two gaps the end point template leaves open, the network and the making of the sink.
 * The template decides when a sink is made and owns it.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/mobiles/CKfzSenke.h"
#include "simulation/buildings/TGebaeudeEndpunktDekorierer.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"

#include <string>

// The add-on "KfzSenke". Makes its building the place where cars and buses leave the road network.
class NORVELT_API CKfzSenkenDekorierer : public TGebaeudeEndpunktDekorierer<CKfzSenke>
{
public:
  CKfzSenkenDekorierer();
  CKfzSenkenDekorierer(const CKfzSenkenDekorierer & anderer) = default;
  ~CKfzSenkenDekorierer() override = default;

  IGebaeudeDekorierer * clone() const override { return new CKfzSenkenDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  // Narrows the template's CWegeGraph & return type, which needs the full network class, so its
  // include cannot become a forward declaration.
  CWegeGraphFahrbahnen & getWegeGraph() const override;
  CKfzSenke * erzeugeEndpunkt() override;

private:
  static const std::string mAddOnName;
  static const CKfzSenkenDekorierer mRegistriereDies;
};
