#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CMobilTyp.h"

#include <iosfwd>
#include <list>

// Where aircraft leave the game: a route end of the air graph without outgoing connection. On
// every tick of the path system it destroys the aircraft that rest on its node and are willing to
// go. All sinks are in one class-wide list in creation order, which owns them; every aircraft flies
// to the first.
class NORVELT_API CLFZSenke : public TMobilSenke<CMobilTyp, CLFZFabrik>, public TEndpunktListe<CLFZSenke>
{
public:
  // Enters the class-wide list, which owns the sink from then on.
  static CLFZSenke & erstelle(CWegeKnoten * knoten, IGebaeude * gebaeude);
  ~CLFZSenke() override;

  // The own node, else the airport's access node for cars.
  CWegeKnoten * getStartKnoten() const { return getZugangsKnoten(); }
  // An aircraft of the path system's aircraft factory that is willing to be recycled.
  bool istAufnehmbar(CMobil * mobil) { return nimmtAuf(mobil); }

  static void loescheAlle();
  static void loescheAlleVon(const IGebaeude * gebaeude);
  // "LfzSenken {", one sink a line: building, node; "}".
  static void speicherAlle(std::ostream & aus);
  // Adds the sinks of the block to those that exist. Ends at "}", the end of the input or the first
  // sink that does not read (the stream is then failed).
  static void ladeAlle(std::istream & ein);

private:
  CLFZSenke(CWegeKnoten * knoten, IGebaeude * gebaeude);
};
