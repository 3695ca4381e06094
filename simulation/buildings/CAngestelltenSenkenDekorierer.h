#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/staff/CAnimateurSenke.h"
#include "simulation/staff/CBauarbeiterSenke.h"
#include "simulation/staff/CBeraterSenke.h"
#include "simulation/staff/CSpionSenke.h"

#include <memory>
#include <string>

// The add-on "AngestelltenSenke": makes its building the place where dismissed staff of all four kinds leave the map, with one end point per staff kind. They are
// made at the first placement (or read back with a save) and live as long as the add-on.
class NORVELT_API CAngestelltenSenkenDekorierer : public AGebaeudeDekorierer
{
public:
  CAngestelltenSenkenDekorierer();
  // A copy holds no end points: an end point has exactly one owner.
  CAngestelltenSenkenDekorierer(const CAngestelltenSenkenDekorierer & anderer) : AGebaeudeDekorierer(anderer) {}
  ~CAngestelltenSenkenDekorierer() override;

  IGebaeudeDekorierer * clone() const override { return new CAngestelltenSenkenDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  // Passes the coordinate on, then makes the end points still missing.
  void setKoordinaten(const CKoordinate & koordinate) override;
  void speicherDekorierer(std::ostream & aus) const override;
  // Makes the end points still missing and reads their records; a record cut short fails the
  // stream.
  void ladeDekorierer(std::istream & ein) override;

  CBeraterSenke * getBeraterSenke() const { return mpBeraterSenke.get(); }
  CBauarbeiterSenke * getBauarbeiterSenke() const { return mpBauarbeiterSenke.get(); }
  CAnimateurSenke * getAnimateurSenke() const { return mpAnimateurSenke.get(); }
  CSpionSenke * getSpionSenke() const { return mpSpionSenke.get(); }

private:
  void erzeugeFehlendeEndpunkte();

  static const std::string mAddOnName;
  static const CAngestelltenSenkenDekorierer mRegistriereDies;

  std::unique_ptr<CBeraterSenke> mpBeraterSenke;
  std::unique_ptr<CBauarbeiterSenke> mpBauarbeiterSenke;
  std::unique_ptr<CAnimateurSenke> mpAnimateurSenke;
  std::unique_ptr<CSpionSenke> mpSpionSenke;
};
