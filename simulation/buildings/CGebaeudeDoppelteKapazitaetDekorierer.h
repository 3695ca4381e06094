#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"

#include <string>

// The add-on "DoppelteKapazitaet": whoever asks the building from this layer outwards for its
// capacity gets twice what the layers inside answer. Nothing else changes, and it has no data of
// its own in the save game.
class NORVELT_API CGebaeudeDoppelteKapazitaetDekorierer : public AGebaeudeDekorierer
{
public:
  CGebaeudeDoppelteKapazitaetDekorierer();
  CGebaeudeDoppelteKapazitaetDekorierer(const CGebaeudeDoppelteKapazitaetDekorierer & anderer) = default;
  ~CGebaeudeDoppelteKapazitaetDekorierer() override = default;

  int getKapazitaet() const override;
  IGebaeudeDekorierer * clone() const override { return new CGebaeudeDoppelteKapazitaetDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  void speicherDekorierer(std::ostream &) const override {}
  void ladeDekorierer(std::istream &) override {}

private:
  static const std::string mAddOnName;
  static const CGebaeudeDoppelteKapazitaetDekorierer mRegistriereDies;
};
