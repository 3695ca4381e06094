#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/mobiles/CMobilTyp.h"

#include <iosfwd>
#include <list>
#include <string>

class IFabrik;

// The prototype of the staff of one kind ("Bauarbeiter", "Berater", "Animateur", "Spion"): a
// moving-object type with a name, an effectiveness and the look shown while travelling by road.
// Every staff type walks the staff footpaths and never uses the guests' connections into
// buildings. Every live staff type is in a class-wide list, so that saves can name it.
class NORVELT_API CAngestellterTyp : public CMobilTyp
{
public:
  CAngestellterTyp();
  // The full form: the moving-object type, then name, effectiveness and car look.
  explicit CAngestellterTyp(std::istream & ein);
  // Named "Angestellter".
  explicit CAngestellterTyp(const CMobilTyp & typ);
  CAngestellterTyp(const CAngestellterTyp & anderer);
  CAngestellterTyp & operator=(const CAngestellterTyp &) = default;
  ~CAngestellterTyp() override;

  int getEffektivitaet() const { return mEffektivitaet; }
  const CAussehen & getKfzAussehen() const { return mKfzAussehen; }
  // "AngestelltenZugang".
  const std::string & getZugangsArt() const override { return getZugangsArtStatic(); }
  static const std::string & getZugangsArtStatic();

  // The first live staff type of that name, or null.
  static CAngestellterTyp * getAngestelltenTyp(const std::string & name);
  static void setFabrik(IFabrik * fabrik) { fabrikZeiger() = fabrik; }

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CAngestellterTyp & typ);

private:
  static std::list<CAngestellterTyp *> & alleTypen();
  static IFabrik *& fabrikZeiger();
  void richteEin();

  int mEffektivitaet = 0;
  CAussehen mKfzAussehen;
};

// The type-file form: name, effectiveness, car look.
NORVELT_API std::istream & operator>>(std::istream & ein, CAngestellterTyp & typ);
// The full form.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAngestellterTyp & typ);
// A reference: the name and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAngestellterTyp * const & typ);
// One word: the first staff type of that name, or null.
NORVELT_API std::istream & operator>>(std::istream & ein, const CAngestellterTyp *& typ);
