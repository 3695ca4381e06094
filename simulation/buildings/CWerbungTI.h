#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AWerbung.h"
#include "simulation/core/KAngestellte.h"
#include "simulation/core/KWerbung.h"

#include <cstdint>

// Advertising an advisor places at an information office, on the buildings of its catchment list: weak and long.
class NORVELT_API CWerbungTI : public AWerbung, public KWerbung, public KAngestellte
{
public:
  // A new advertisement of the kind from the step on, listed among the live ones.
  CWerbungTI(TWerbeArten art, std::uint32_t startSchritt);
  CWerbungTI(const CWerbungTI & andere) = default;
  ~CWerbungTI() override = default;

  // Same identity, class name, duration, start and kind; listed nowhere.
  AWerbung * clone() const override { return new CWerbungTI(*this); }
  float getAllgemeineWirkung() const override;
  std::int32_t getSpezielleWirkung() const override;
  bool istLokaleWerbung() const override { return false; }

  // The advisor's working time at this kind of place times the advertising factor, truncated.
  static std::uint32_t getStandardDauer();

private:
  // The prototype of the class name, from which saved advertisements of this kind are made.
  CWerbungTI();
  static const CWerbungTI mRegistriereDies;
};
