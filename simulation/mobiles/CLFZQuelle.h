#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/mobiles/ALFZQuelleSenke.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <string>

// Where aircraft of one airport appear: a route end of the air graph without incoming connection.
// All sources are in one class-wide list in creation order, which owns them; the air route planner
// makes them and the path system's block saves them.
//
// Built so far: the source's record, its list and its save block. The daily production of aircraft
// comes with the guests' arrival.
class NORVELT_API CLFZQuelle : public ALFZQuelleSenke, public ASimulationsKlientIntern, public ASimulationsParameterKlient
{
public:
  // Enters the class-wide list, which owns the source from then on.
  static CLFZQuelle & erstelle(CWegeKnoten * knoten, IGebaeude * gebaeude);
  ~CLFZQuelle() override;

  const std::string & getName() const { return mName; }
  std::int32_t getAnzahlProduziert() const { return mAnzahlProduziert; }

  static const std::list<CLFZQuelle *> & getListe() { return liste(); }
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
  void wennWegeSystemTakt() override {}
  static std::list<CLFZQuelle *> & liste();

  std::string mName = "Quelle";
  std::int32_t mAnzahlProduziert = 0;
};
