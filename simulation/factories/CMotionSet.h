#pragma once

#include "foundation/CDateiName.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <map>
#include <string>

class CAnimationsFabrik;
class CAnimationsTyp;
class CSchienenFabrik;
class CSchienenTyp;

// For one look of moving objects: which animation type is shown on each kind of rail, and which
// sound strategy goes with each of those types. The types belong to the animation factory and the
// rail types to the rail factory; the set only refers to them (the maps are only looked up, never
// walked, so their pointer keys decide nothing).
//
// Text form: the set's name (only while the set is still unnamed), "{", then rail type names, each
// optionally followed by "[" strategy "]", and "}". Rail type s of the set named n shows the
// animation type "n_s".
class NORVELT_API CMotionSet
{
public:
  CMotionSet(CAnimationsFabrik & animationsFabrik, CSchienenFabrik & schienenFabrik);
  CMotionSet(const CMotionSet &) = default;
  CMotionSet & operator=(const CMotionSet &) = delete;
  virtual ~CMotionSet() = default;

  std::string getName() const { return mName; }
  void setName(const std::string & name) { mName = name; }

  // Enters the animation type of that file name for the rail type of that name, unless the rail
  // type has one already; returns the animation type looked up either way. A rail type that the
  // rail factory does not hold is logged and enters nothing.
  const CAnimationsTyp * fuegeZu(const std::string & schienenTypName, const CDateiName & animationsDatei);
  // Null for a rail type the set does not cover.
  const CAnimationsTyp * getAnimationsTyp(const CSchienenTyp & typ) const;
  // The strategy name of the type; an empty name is entered and returned when it has none.
  const std::string & getAnimationsTonStrategie(const CAnimationsTyp & typ);
  void setAnimationsTonStrategie(const CAnimationsTyp * typ, const std::string & name);
  CAnimationsFabrik & getAnimationsFabrik() { return mAnimationsFabrik; }
  bool istLeer() const { return mAnimationsTypen.empty(); }

  static const std::string & getUnbenanntName();

  // Reads the text form. An input that ends or breaks before "}" ends the reading with a log line;
  // what was read until then stays. A strategy name that is not configured is logged and replaced
  // by the do-nothing strategy.
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CMotionSet & set);

private:
  std::map<const CSchienenTyp *, const CAnimationsTyp *> mAnimationsTypen;
  CAnimationsFabrik & mAnimationsFabrik;
  CSchienenFabrik & mSchienenFabrik;
  std::string mName = getUnbenanntName();
  std::map<const CAnimationsTyp *, std::string> mTonStrategien;
};
