#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TIDMap.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CBauarbeiterID.h"

#include <iosfwd>
#include <string>

// A builder: the employee through whom a player changes the land, lays roads and puts up and pulls
// down buildings. The land and road orders need of him only his identity, by which commands name
// him, and his employer, who pays; his walks, sites and states join with the rest of the staff.
class NORVELT_API CBauarbeiter : public CAngestellter
{
public:
  // A new identity of both kinds, entered into both registries.
  CBauarbeiter();
  // Leaves the builders' registry, unless another builder holds its entry.
  ~CBauarbeiter() override;

  const std::string & getTypNamen() const override { return mcTypName; }
  bool istBauarbeiter() const override { return true; }
  const CBauarbeiterID & getBauarbeiterID() const { return mBauarbeiterID; }

  // The living builder of the identity, or null.
  static CBauarbeiter * getBauarbeiter(const CBauarbeiterID & id);

private:
  static TIDMap<CBauarbeiter> & alleBauarbeiter();
  static const std::string mcTypName;

  CBauarbeiterID mBauarbeiterID;
};

// A builder in command texts: the identity text and one blank; "#0 " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBauarbeiter * const & bauarbeiter);
// Reads a builder identity: "#0" gives none; an identity of no living builder is logged, gives none
// and fails the stream, so that a command naming him is refused.
NORVELT_API std::istream & leseBauarbeiterVerweis(std::istream & ein, CBauarbeiter *& bauarbeiter);
