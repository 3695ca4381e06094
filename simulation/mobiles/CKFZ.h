#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TIDMap.h"
#include "simulation/mobiles/CKFZID.h"
#include "simulation/mobiles/CMobil.h"

#include <iosfwd>

class CKFZTyp;
class IFabrik;
class IGebaeude;

// A car on the road graph. In this game cars exist only as the vehicles of package buses; the car
// factory makes and removes them. Every live car is in a class-wide table under its car identity,
// through which buses find their car after a load.
class NORVELT_API CKFZ : public CMobil
{
public:
  explicit CKFZ(const CKFZTyp & typ);
  // The mobile part, then the car identity.
  explicit CKFZ(std::istream & ein);
  CKFZ(const CKFZ &) = delete;
  CKFZ & operator=(const CKFZ &) = delete;
  ~CKFZ() override;

  const CKFZID & getKFZID() const { return mKFZID; }
  bool istKraftfahrzeug() override { return true; }
  // Whether the car could drive from where it stands into the building's car access, over the roads
  // it may use: a yes or no that neither keeps a route nor black-lists anything. A building without
  // that access, or a car that stands nowhere, gives no.
  bool kannZufahrtErreichen(const IGebaeude & gebaeude) const;

  // Null for "#0" or an identity no live car has.
  static CKFZ * getKFZ(const CKFZID & id);
  static void setFabrik(IFabrik * fabrik) { fabrikZeiger() = fabrik; }

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKFZ & kfz);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CKFZ & kfz);

protected:
  // A car waits without changing anything.
  void aendereZustandZuWarten() override {}

private:
  static TIDMap<CKFZ> & kfzListe();
  static IFabrik *& fabrikZeiger();
  void tragEin();

  CKFZID mKFZID;
};

// The mobile part, a blank, the car identity and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKFZ & kfz);
// The car identity (the mobile part is read by the constructor); it replaces the one drawn.
NORVELT_API std::istream & operator>>(std::istream & ein, CKFZ & kfz);
// " #0 " for none, else the car identity.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKFZ * kfz);
// One word: the live car of that identity, or null.
NORVELT_API std::istream & operator>>(std::istream & ein, CKFZ *& kfz);
