#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TMobilFabrik.h"
#include "simulation/mobiles/CKFZ.h"
#include "simulation/mobiles/CKFZTyp.h"

#include <iosfwd>
#include <list>

class CBus;

// The factory of cars, registered as "KFZFabrik". The path system owns it, fills its types from
// the car factory file and saves its cars inside the path system's block; the buses around the
// cars are saved right after it. The factory owns the buses around its cars.
class NORVELT_API CKFZFabrik : public TMobilFabrik<CKFZTyp, CKFZ>
{
public:
  CKFZFabrik() : TMobilFabrik<CKFZTyp, CKFZ>(mcFabrikName) {}
  CKFZFabrik(const CKFZFabrik &) = delete;
  CKFZFabrik & operator=(const CKFZFabrik &) = delete;
  // Deletes its buses; the cars go with the factory template.
  ~CKFZFabrik() override;

  // Reads the bus block that follows the factory's block and takes the buses over, so that they
  // are deleted with the factory rather than left to nobody.
  void ladeBusse(std::istream & ein);
  const std::list<CBus *> & getBusListe() const { return mBusListe; }

  static constexpr const char * mcFabrikName = "KFZFabrik";

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKFZFabrik & fabrik);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CKFZFabrik & fabrik);

private:
  void entferneAlleBusse();

  std::list<CBus *> mBusListe; // owned, in the order made or read
};

// "KFZ {", one car a line, "}"; the types come from the factory file.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKFZFabrik & fabrik);
// Deletes the cars (each announced), then reads cars up to "}", the end of the input or the first
// car that does not read.
NORVELT_API std::istream & operator>>(std::istream & ein, CKFZFabrik & fabrik);
