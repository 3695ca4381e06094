#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/mobiles/CBusID.h"
#include "simulation/paths/CKantenReferenz.h"

#include <cstdint>
#include <iosfwd>
#include <list>

class CKFZ;
class IGebaeude;

// A package bus: a record around one car that carries guests from a start building to a
// destination building. So far it holds its record, its text form and the list of all buses, which
// the buildings ask before they may be demolished and the path system saves; driving, boarding and
// alighting come with the car.
class NORVELT_API CBus
{
public:
  // A bus read from a save: it is not entered in the list of all buses here.
  explicit CBus(std::istream & ein);
  CBus(const CBus &) = delete;
  CBus & operator=(const CBus &) = delete;
  // Leaves the list of all buses.
  virtual ~CBus();

  IGebaeude * getStartGebaeude() const { return mpStartGebaeude; }
  IGebaeude * getZielGebaeude() const { return mpZielGebaeude; }
  const CBusID & getBusID() const { return mBusID; }
  CKFZ * getKFZ() const { return mpKFZ; }

  // All buses in the order they were made; not owned.
  static const std::list<CBus *> & getListe() { return liste(); }
  // No bus of the list has a destination whose outermost add-on is this building.
  static bool keinBusFaehrtDiesesGebaeudeAn(const IGebaeude & gebaeude);

  // "BusListe {", every bus in list order, " }" and a line break.
  static void SpeicherAlleBusse(std::ostream & aus);
  // Appends the buses of the block to the list; the buses there stay. Ends at "}", the end of the
  // input or the first bus that does not read (deleted again, the stream failed). Returns the
  // buses read, which nobody owns yet.
  static std::list<CBus *> LadeAlleBusse(std::istream & ein);

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBus & bus);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CBus & bus);

protected:
  // Joins the list of all buses.
  CBus(IGebaeude * startGebaeude, IGebaeude * zielGebaeude);

private:
  static std::list<CBus *> & liste();

  CBusID mBusID;
  IGebaeude * mpStartGebaeude = nullptr; // not owned
  IGebaeude * mpZielGebaeude = nullptr;  // not owned
  bool mWartetAufEinsteigendeFahrgaeste = true;
  CKFZ * mpKFZ = nullptr; // not owned: the car factory's product
  std::int32_t mAnzahlFahrgaeste = 0;
  CKantenReferenz mKante; // where alighting passengers are put
  bool mErsterTakt = true;
  std::uint32_t mLetzterAusstieg = 0; // game time in ticks
};

// Identity, start and destination, waiting flag, car, passengers, edge, first-tick flag, time of
// the last alighting; blank-separated.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBus & bus);
NORVELT_API std::istream & operator>>(std::istream & ein, CBus & bus);
