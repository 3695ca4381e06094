/*
 * Declares an add-on without data of its own: it asks the path system for its two graphs at each
 * call, and its names are statics shared by all instances. With nothing to own, copy constructor
 * and destructor can be defaulted, and clone relies on that.
 */
#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeVerbindungsDekorierer.h"

#include <string>

// Where staff who walk to the building change to the road and back.
class NORVELT_API CAngestelltenMotorisiererDekorierer : public AGebaeudeVerbindungsDekorierer
{
public:
  CAngestelltenMotorisiererDekorierer();
  CAngestelltenMotorisiererDekorierer(const CAngestelltenMotorisiererDekorierer & anderer) = default;
  ~CAngestelltenMotorisiererDekorierer() override = default;

  // Nothing here keeps the heap copy, so freeing it is up to the caller.
  IGebaeudeDekorierer * clone() const override { return new CAngestelltenMotorisiererDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  CWegeGraph & getFussgaengerWegeGraph() const override;
  CWegeGraph & getKfzWegeGraph() const override;
  const std::string & getFussgaengerVerbindungsTyp() const override { return mFussgaengerVerbindungsTyp; }
  const std::string & getKfzVerbindungsTyp() const override { return mKfzVerbindungsTyp; }

private:
  static const std::string mAddOnName;
  static const std::string mFussgaengerVerbindungsTyp;
  static const std::string mKfzVerbindungsTyp;
  static const CAngestelltenMotorisiererDekorierer mRegistriereDies;
};
