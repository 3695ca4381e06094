#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/staff/CAnimateurQuelle.h"
#include "simulation/staff/CBauarbeiterQuelle.h"
#include "simulation/staff/CBeraterQuelle.h"
#include "simulation/staff/CSpionQuelle.h"

#include <memory>
#include <string>

// The add-on "AngestelltenQuelle": makes its building the place where newly hired staff of all four kinds appear, with one end point per staff kind. They are
// made at the first placement (or read back with a save) and live as long as the add-on.
class NORVELT_API CAngestelltenQuellenDekorierer : public AGebaeudeDekorierer
{
public:
  CAngestelltenQuellenDekorierer();
  // A copy holds no end points: an end point has exactly one owner.
  CAngestelltenQuellenDekorierer(const CAngestelltenQuellenDekorierer & anderer) : AGebaeudeDekorierer(anderer) {}
  ~CAngestelltenQuellenDekorierer() override;

  IGebaeudeDekorierer * clone() const override { return new CAngestelltenQuellenDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  // Passes the coordinate on, then makes the end points still missing.
  void setKoordinaten(const CKoordinate & koordinate) override;
  void speicherDekorierer(std::ostream & aus) const override;
  // Makes the end points still missing and reads their records; a record cut short fails the
  // stream.
  void ladeDekorierer(std::istream & ein) override;

  CBeraterQuelle * getBeraterQuelle() const { return mpBeraterQuelle.get(); }
  CBauarbeiterQuelle * getBauarbeiterQuelle() const { return mpBauarbeiterQuelle.get(); }
  CSpionQuelle * getSpionQuelle() const { return mpSpionQuelle.get(); }
  CAnimateurQuelle * getAnimateurQuelle() const { return mpAnimateurQuelle.get(); }

private:
  void erzeugeFehlendeEndpunkte();

  static const std::string mAddOnName;
  static const CAngestelltenQuellenDekorierer mRegistriereDies;

  std::unique_ptr<CBeraterQuelle> mpBeraterQuelle;
  std::unique_ptr<CBauarbeiterQuelle> mpBauarbeiterQuelle;
  std::unique_ptr<CSpionQuelle> mpSpionQuelle;
  std::unique_ptr<CAnimateurQuelle> mpAnimateurQuelle;
};
