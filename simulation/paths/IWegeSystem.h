#pragma once

#include "foundation/CEreignisVerbindung2.h"
#include "foundation/ISchnittstelle.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>

class CAnimateurFabrik;
class CBauarbeiterFabrik;
class CBeraterFabrik;
class CKFZFabrik;
class CLFZFabrik;
class CMap;
class CMobil;
class CMobilQueue;
class CSpionFabrik;
class CUrlauberFabrik;
class CWegeGraphFahrbahnen;
class CWegeGraphFusswegeAngestellte;
class CWegeGraphFusswegeUrlauber;
class CWegeGraphLuftwege;
class CWegeKante;

// How the rest of the simulation sees the one path system of a game: the factories of everything
// that moves, the four path graphs, the movement scheduler and the event that tells the scene
// drawing a moving object stepped onto an edge. Reached through AWegeSystemKlient; the path system
// makes itself current when it is built. The slot order is fixed; add nothing in between.
class NORVELT_API IWegeSystem : public ISchnittstelle
{
public:
  ~IWegeSystem() override = default;

  // The mobile sits out that many steps of the movement scheduler.
  virtual void setzeMobilAus(CMobil & mobil, std::uint32_t schritte) = 0;
  virtual CKFZFabrik & getKFZFabrik() = 0;
  virtual CUrlauberFabrik & getUrlauberFabrik() = 0;
  virtual CAnimateurFabrik & getAnimateurFabrik() = 0;
  virtual CBauarbeiterFabrik & getBauarbeiterFabrik() = 0;
  virtual CBeraterFabrik & getBeraterFabrik() = 0;
  virtual CSpionFabrik & getSpionFabrik() = 0;
  virtual CLFZFabrik & getLFZFabrik() = 0;
  virtual const CBauarbeiterFabrik & getBauarbeiterFabrikConst() const = 0;
  virtual const CBeraterFabrik & getBeraterFabrikConst() const = 0;
  virtual const CAnimateurFabrik & getAnimateurFabrikConst() const = 0;
  virtual const CSpionFabrik & getSpionFabrikConst() const = 0;
  virtual CMobilQueue & getMobilQueue() = 0;
  // Immediate: a connection made while the event fires is called from the next firing on.
  virtual void anmeldenAnEreignisMobilGesetzt(CEreignisVerbindung2<CMobil &, CWegeKante &> * verbindung) = 0;
  virtual void abmeldenVonEreignisMobilGesetzt(CEreignisVerbindung2<CMobil &, CWegeKante &> * verbindung) = 0;
  // Fired by a moving object once it stands on its new edge.
  virtual void loeseEreignisAusMobilWurdeGesetzt(CMobil & mobil, CWegeKante & kante) = 0;
  virtual CWegeGraphFusswegeAngestellte & getWegeGraphAngestellte() = 0;
  virtual CWegeGraphFusswegeUrlauber & getWegeGraphUrlauber() = 0;
  virtual CWegeGraphFahrbahnen & getWegeGraphKFZ() = 0;
  virtual CWegeGraphLuftwege & getWegeGraphLFZ() = 0;
  // Builds all four graphs from the map's road records.
  virtual void bauAuf(CMap * map) = 0;
  // The generation of every network a guest may walk (his footpaths, the roads, the buildings'
  // connections between them): it stays the same for as long as no way of his came or went, so an
  // answer about where guests can walk, kept with it, holds until it differs.
  std::uint64_t getGenerationDerUrlauberWege();

protected:
  IWegeSystem() = default;
  IWegeSystem(const IWegeSystem &) = default;
  IWegeSystem & operator=(const IWegeSystem &) = default;
};
