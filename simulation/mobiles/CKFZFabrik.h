#pragma once

#include "foundation/CEreignisBehandler0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/factories/TMobilFabrik.h"
#include "simulation/mobiles/CKFZ.h"
#include "simulation/mobiles/CKFZTyp.h"

#include <iosfwd>
#include <list>
#include <memory>

class CBus;
class IGebaeude;

// The factory of cars, registered as "KFZFabrik". Cars exist only as the vehicles of package
// buses: asked for a bus between two buildings, it hands out one still waiting for that trip or
// makes a car of type "Bus_Pauschal" and a bus around it at the start building's bus source; every
// 20 steps it removes the buses that arrived and were emptied, with their cars. The path system
// owns it, fills its types from the car factory file and saves its cars inside the path system's
// block; the buses around the cars are saved right after it. The factory owns its buses.
class NORVELT_API CKFZFabrik : public TMobilFabrik<CKFZTyp, CKFZ>
{
public:
  CKFZFabrik();
  CKFZFabrik(const CKFZFabrik &) = delete;
  CKFZFabrik & operator=(const CKFZFabrik &) = delete;
  // Deletes its buses; the cars go with the factory template.
  ~CKFZFabrik() override;

  // A bus from start to destination that guests can board; null when the start building has no
  // bus source (or the factory no bus type).
  CBus * produziereBus(IGebaeude * startGebaeude, IGebaeude * zielGebaeude);

  // Reads the bus block that follows the factory's block and takes the buses over: they are
  // listed, their departure clocks armed again, and they are deleted with the factory.
  void ladeBusse(std::istream & ein);
  const std::list<CBus *> & getBusListe() const { return mBusListe; }
  // Deletes every bus (not its car). Before a game is loaded over a running one, while the rails of
  // the buses' waiting edges still exist.
  void entferneAlleBusse();
  // Made with the game, the factory clears its buses in the steps 1, 21, 41, ...: a game read
  // from a save, whose factory was made before the save's calendar was read, keeps to them.
  void richteTaktNachLadenAus();

  static constexpr const char * mcFabrikName = "KFZFabrik";
  static constexpr const char * mcBusTypName = "Bus_Pauschal";
  static constexpr std::uint32_t mcTaktPeriode = 20; // steps between two removals of empty buses

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKFZFabrik & fabrik);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CKFZFabrik & fabrik);

private:
  CBus * erzeugeBus(IGebaeude * startGebaeude, IGebaeude * zielGebaeude);
  void wennTakt();

  std::list<CBus *> mBusListe; // owned, in the order made or read
  std::unique_ptr<CEreignisBehandler0<CKFZFabrik>> mpTaktVerbindung;
};

// "KFZ {", one car a line, "}"; the types come from the factory file.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CKFZFabrik & fabrik);
// Deletes the buses and the cars (each car announced), then reads cars up to "}", the end of the
// input or the first car that does not read.
NORVELT_API std::istream & operator>>(std::istream & ein, CKFZFabrik & fabrik);
