#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/mobiles/CMobilTyp.h"

#include <iosfwd>
#include <string>

// The type of a car: a moving-object type of the road network. The car factory reads its types
// from the car factory file; the package bus is the one car type the game asks for.
class NORVELT_API CKFZTyp : public CMobilTyp
{
public:
  CKFZTyp() = default;
  explicit CKFZTyp(std::istream & ein) : CMobilTyp(ein) {}
  CKFZTyp(const CKFZTyp &) = default;
  CKFZTyp & operator=(const CKFZTyp &) = default;
  ~CKFZTyp() override = default;

  // "KfzZugang": the access kind of the road graph.
  const std::string & getZugangsArt() const override { return getZugangsArtStatic(); }
  static const std::string & getZugangsArtStatic();

  static const std::string mZugangsArt;
};
