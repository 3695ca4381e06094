/*
 * Keeps the aircraft sinks in one shared list and saves and loads them as a block. The constructor
 * enters a sink and the destructor removes it, so deleting the front entry until the list is empty
 * ends by itself.
 */
#include "simulation/mobiles/CLFZSenke.h"

#include "simulation/paths/IWegeSystem.h"

#include <istream>
#include <ostream>

CLFZSenke::CLFZSenke(CWegeKnoten * knoten, IGebaeude * gebaeude)
  : TMobilSenke<CMobilTyp, CLFZFabrik>(gebaeude, getWegeSystem().getLFZFabrik(), knoten)
{
  trageEin(this);
}

CLFZSenke::~CLFZSenke() { trageAus(this); }

CLFZSenke & CLFZSenke::erstelle(CWegeKnoten * knoten, IGebaeude * gebaeude) { return *new CLFZSenke(knoten, gebaeude); }

void CLFZSenke::loescheAlle()
{
  while (!getListe().empty())
    delete getListe().front();
}

void CLFZSenke::loescheAlleVon(const IGebaeude * gebaeude)
{
  // The copy keeps the loop valid while destructors shorten the real list.
  const std::list<CLFZSenke *> alle = getListe();
  for (CLFZSenke * senke : alle)
    if (senke->mpGebaeude == gebaeude)
      delete senke;
}

void CLFZSenke::speicherAlle(std::ostream & aus)
{
  schreibeEndpunktBlock(aus, "LfzSenken", getListe(),
                        [](const CLFZSenke & senke, std::ostream & a) { senke.schreibeEndpunkt(a); });
}

void CLFZSenke::ladeAlle(std::istream & ein)
{
  leseEndpunktBlock<CLFZSenke>(
    ein, "LfzSenken", [] { return &erstelle(nullptr, nullptr); },
    [](CLFZSenke & senke, std::istream & e) { return senke.leseEndpunkt(e); });
}
