#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CMobilTyp.h"

#include <iosfwd>
#include <list>
#include <memory>
#include <string>

// Where the aircraft of one airport appear: a route end of the air graph without incoming
// connection. Once a day it sends one aircraft with as many guests as the scenario's guest mixture
// lets fly in that day. All sources are in one class-wide list in creation order, which owns them;
// the air route planner makes them and the path system's block saves them.
class NORVELT_API CLFZQuelle : public TMobilQuelle<CMobilTyp, CLFZFabrik>,
                               public TEndpunktListe<CLFZQuelle>,
                               public ASimulationsKlientIntern,
                               public ASimulationsParameterKlient
{
public:
  // Enters the class-wide list, which owns the source from then on.
  static CLFZQuelle & erstelle(CWegeKnoten * knoten, IGebaeude * gebaeude);
  ~CLFZQuelle() override;

  // The own node, else the airport's access node for cars.
  CWegeKnoten * getStartKnoten() const { return getZugangsKnoten(); }

  // The day's aircraft (none in edit mode).
  void wennNeuerTag();
  // Guests that fly in today: the guests waiting and present times today's arrival percentage,
  // a quarter of it, truncated; 0 or less sends no aircraft.
  static int berechneTagesPassagiere(int anzahlUrlauber, float prozent);
  // The aircraft type for that many passengers: small up to 10, medium up to 20, large above.
  static const char * getFlugzeugTypName(int passagiere);

  static void loescheAlle();
  // Deletes the sources of that airport (compared by address only, so also for a building that is
  // already gone).
  static void loescheAlleVon(const IGebaeude * gebaeude);
  // "LfzQuellen {", one source a line: building, node, name, count; "}".
  static void speicherAlle(std::ostream & aus);
  // Replaces every source by those of the block. Ends at "}", the end of the input or the first
  // source that does not read (the stream is then failed).
  static void ladeAlle(std::istream & ein);

private:
  CLFZQuelle(CWegeKnoten * knoten, IGebaeude * gebaeude);
  // Null when the factory holds no aircraft type at all.
  CLFZ * produziereFlugzeug(const std::string & typName);
  void erweitereUrlauberPoolAmWochenAnfang();

  std::unique_ptr<CEreignisBehandler0<CLFZQuelle>> mpTagVerbindung;
};
