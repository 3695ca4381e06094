#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeVerbindungsDekorierer.h"

#include <string>

// Where guests who walk to the building change to the road and back; staff may not use it (their cost of its rail type is negative).
class NORVELT_API CUrlauberMotorisiererDekorierer : public AGebaeudeVerbindungsDekorierer
{
public:
  CUrlauberMotorisiererDekorierer();
  CUrlauberMotorisiererDekorierer(const CUrlauberMotorisiererDekorierer & anderer) = default;
  ~CUrlauberMotorisiererDekorierer() override = default;

  IGebaeudeDekorierer * clone() const override { return new CUrlauberMotorisiererDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  CWegeGraph & getFussgaengerWegeGraph() const override;
  CWegeGraph & getKfzWegeGraph() const override;
  const std::string & getFussgaengerVerbindungsTyp() const override { return mFussgaengerVerbindungsTyp; }
  const std::string & getKfzVerbindungsTyp() const override { return mKfzVerbindungsTyp; }

private:
  static const std::string mAddOnName;
  static const std::string mFussgaengerVerbindungsTyp;
  static const std::string mKfzVerbindungsTyp;
  static const CUrlauberMotorisiererDekorierer mRegistriereDies;
};
