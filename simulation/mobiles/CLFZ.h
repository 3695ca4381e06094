#pragma once

#include "foundation/KFeld.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/KLFZ.h"
#include "simulation/mobiles/CMobil.h"

#include <cstdint>
#include <iosfwd>

class CMobilTyp;
class IFabrik;
class IGebaeude;

// An aircraft on the air-route graph: it brings passengers to its airport and flies on to a sink,
// where it is destroyed. Only the aircraft factory makes aircraft, on behalf of a source.
//
// Built so far: the aircraft's record (passengers, home airport, approach flag), its making on the
// air graph and its save form. Flying height, unloading and the choice of targets come with the
// vehicles.
class NORVELT_API CLFZ : public CMobil, public KLFZ, public ANorveltManagerKlient, public KFeld
{
public:
  explicit CLFZ(const CMobilTyp & typ);
  // The mobile part, then the aircraft's own fields.
  explicit CLFZ(std::istream & ein);
  CLFZ(const CLFZ &) = delete;
  CLFZ & operator=(const CLFZ &) = delete;
  ~CLFZ() override = default;

  int getAnzahlPassagiere() const { return mAnzahlPassagiere; }
  void setAnzahlPassagiere(int anzahl) { mAnzahlPassagiere = anzahl; }
  IGebaeude * getFlughafen() const { return mpHeimatFlughafen; }
  void setFlughafen(IGebaeude * flughafen) { mpHeimatFlughafen = flughafen; }
  virtual bool istImAnflug() const { return mImAnflug; }
  bool istLuftfahrzeug() override { return true; }

  static void setFabrik(IFabrik * fabrik) { fabrikZeiger() = fabrik; }

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CLFZ & lfz);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CLFZ & lfz);

protected:
  // An aircraft waits without changing anything.
  void aendereZustandZuWarten() override {}

private:
  static IFabrik *& fabrikZeiger();

  std::int32_t mAnzahlPassagiere = 10;
  IGebaeude * mpHeimatFlughafen = nullptr; // not owned
  bool mImAnflug = true;                   // until it has unloaded
};

// The mobile part, a blank, the airport reference, a blank, the approach flag, the passengers and
// a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CLFZ & lfz);
// The airport reference, the flag and the passengers (the mobile part is read by the constructor).
NORVELT_API std::istream & operator>>(std::istream & ein, CLFZ & lfz);
