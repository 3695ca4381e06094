/*
 * Adds the guests' footpath network and the sink class to the end point template, which makes the
 * sink on first placement or on loading.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/guests/CUrlauberSenke.h"
#include "simulation/buildings/TGebaeudeEndpunktDekorierer.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"

#include <string>

// The add-on "UrlauberSenke". Makes its building the place where guests leave the game.
class NORVELT_API CUrlauberSenkenDekorierer : public TGebaeudeEndpunktDekorierer<CUrlauberSenke>
{
public:
  CUrlauberSenkenDekorierer();
  // The default suffices because the template's copy constructor leaves the end point out; a clone
  // makes its own sink once it is placed or loaded.
  CUrlauberSenkenDekorierer(const CUrlauberSenkenDekorierer & anderer) = default;
  ~CUrlauberSenkenDekorierer() override = default;

  IGebaeudeDekorierer * clone() const override { return new CUrlauberSenkenDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  CWegeGraphFusswegeUrlauber & getWegeGraph() const override;
  CUrlauberSenke * erzeugeEndpunkt() override;

private:
  static const std::string mAddOnName;
  static const CUrlauberSenkenDekorierer mRegistriereDies;
};
