#pragma once

// Test aids about the ways to a place: whether the staff's ways at a field are flooded (the deep
// sea's tubes), and whether a place's only way is a given path. Shared by the game view's tests and
// the tests of the game in a window.

#include "foundation/CKoordinate.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeSystem.h"

#include <algorithm>
#include <vector>

// Whether the staff's ways at the field are flooded.
inline bool saIstGeflutet(const CKoordinate & feld)
{
  if (const auto * knoten = AWegeSystemKlient::getWegeSystem().getWegeGraphAngestellte().getKnotenListeConst(feld))
    for (const CWegeKnoten * n : *knoten)
      for (const CWegeKante * kante : n->getWegfuehrendeVerbindungen())
        if (kante->istGeflutet())
          return true;
  return false;
}

// Whether the place's only way is the path: it lies beside one of its fields and beside no other road.
inline bool saLiegtNurAmWeg(CMap & map, const CBauFlaeche & flaeche, const std::vector<CKoordinate> & weg)
{
  bool nurDerWeg = true, amWeg = false;
  CBauFlaecheNachbarIterator nachbar(&map, flaeche);
  for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
  {
    const CKoordinate k = nachbar.getKoordinate();
    const bool aufDemWeg = std::find(weg.begin(), weg.end(), k) != weg.end();
    amWeg = amWeg || aufDemWeg;
    nurDerWeg = nurDerWeg && (aufDemWeg || !map.istFeldKoordinateTeilDerMap(k) || !map.getFeld(k)->hatStrasse());
  }
  return amWeg && nurDerWeg;
}
