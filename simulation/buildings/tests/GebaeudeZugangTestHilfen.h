#pragma once

// The shared running game over the shipped data, in which buildings of the shipped types, or of types
// written into the copy, are placed and footpaths and roads are laid and torn up the way the commands
// announce them.

#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/core/tests/EchtesSpielTestHilfen.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeSystem.h"

#include <string>

class AZugangsSpielTest : public AEchtesSpielTest
{
protected:
  // A type of its own, read by the factory from the type folder when first asked for.
  void schreibeTyp(const std::string & name, int no, int so, const std::string & addOns) const
  {
    mWurzel.schreibe("global/data/typen/gebaeude/" + name,
                     "\"" + name + "\" " + std::to_string(no) + " " + std::to_string(so)
                       + " 1 { 1 1 1 1 } { 0 0 10 0 0 } 20 1000 50 30 8 4 60 { " + addOns
                       + " } { } { FusswegOderStrassenAnschluss UntergrundNormal TypHotel IstNichtWeltenSpezifisch }\n");
  }

  IWegeSystem & wege() { return simulation().getWegeSystem(); }

  // Road pieces of a kind (4 footpath, 1 player's road) on a field, announced as a command does.
  void legeWeg(const CKoordinate & feld, unsigned int art, unsigned int stuecke)
  {
    const CMapIterator iterator(&map(), feld);
    const CFeldErweitert vorher(iterator);
    map().getFeld(feld)->getStrasse().addStrasse(art, stuecke);
    CBefehlsHilfe::meldeStrassenGebaut(&map(), {CMapVeraenderung(iterator, vorher)});
  }

  void reisseWegAb(const CKoordinate & feld)
  {
    const CMapIterator iterator(&map(), feld);
    const CFeldErweitert vorher(iterator);
    map().getFeld(feld)->getStrasse().abreissen();
    CBefehlsHilfe::meldeStrassenAbgerissen(&map(), {CMapVeraenderung(iterator, vorher)});
  }

  // The edges at the node whose rail type has that name, leading away or towards it.
  static int zaehleKanten(const CWegeKnoten & knoten, const std::string & schienenTyp, bool wegfuehrend)
  {
    int anzahl = 0;
    for (const CWegeKante * kante :
         wegfuehrend ? knoten.getWegfuehrendeVerbindungen() : knoten.getHinfuehrendeVerbindungen())
      if (kante->getSchiene()->getSchienenTyp().getName() == schienenTyp)
        ++anzahl;
    return anzahl;
  }
};
