#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/mobiles/CBusQuelle.h"

#include <memory>
#include <string>

// The add-on "BusQuelle": makes its building a place where package buses start. Its bus source
// is made at the first placement (or read back with a save) and lives as long as the add-on.
class NORVELT_API CBusQuellenDekorierer : public AGebaeudeDekorierer
{
public:
  CBusQuellenDekorierer();
  // A copy holds no bus source: a source has exactly one owner.
  CBusQuellenDekorierer(const CBusQuellenDekorierer & anderer) : AGebaeudeDekorierer(anderer) {}
  ~CBusQuellenDekorierer() override;

  IGebaeudeDekorierer * clone() const override { return new CBusQuellenDekorierer(*this); }
  const std::string & getAddOnName() const override { return mAddOnName; }
  // The first placement makes the source; a later one changes nothing, not even the coordinate.
  void setKoordinaten(const CKoordinate & koordinate) override;
  // The source's record.
  void speicherDekorierer(std::ostream & aus) const override;
  // Makes a source and reads its record into it; a record cut short fails the stream.
  void ladeDekorierer(std::istream & ein) override;

  CBusQuelle * getEndpunkt() const { return mpEndpunkt.get(); }

private:
  static const std::string mAddOnName;
  static const CBusQuellenDekorierer mRegistriereDies;

  std::unique_ptr<CBusQuelle> mpEndpunkt;
};
