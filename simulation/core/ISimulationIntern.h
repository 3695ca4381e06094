#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ISimulationExtern.h"

#include <iosfwd>

class CGaesteErreichbarkeit;
class CNachrichtenFabrik;
class CUrlauberPool;
class CWegeGraphFusswegeAngestellte;
class CZufallsmapGenerator;
class IWegeSystem;

// What the classes of the simulation library and the simulation facade see of the running
// simulation: everything of the external view, plus stepping, pausing, the event-card schedule,
// the scenario map and the parts of the game for changing them.
class NORVELT_API ISimulationIntern : public ISimulationExtern
{
public:
  ISimulationIntern() = default;
  ISimulationIntern(const ISimulationIntern &) = default;
  ISimulationIntern & operator=(const ISimulationIntern &) { return *this; }
  ~ISimulationIntern() override = default;

  virtual void pausiere(bool pausiert) = 0;
  virtual void schritt() = 0;
  virtual void generiereZufallsmap(CZufallsmapGenerator & generator) = 0;
  // Holds its place in the order of operations; does nothing.
  virtual void reserviert(const void * unbenutzt) = 0;
  // The schedule keeps its own copy of the card.
  virtual void fuegeEreignisKarteEin(const CEreignisKarte & karte) = 0;
  virtual void speichereSzenarioMap(std::ostream & aus) = 0;
  virtual void ladeSzenarioMap(std::istream & ein) = 0;
  virtual void speichereSzenarioGebaeude(std::ostream & aus) = 0;
  virtual void speichereSzenarioAngestellte(std::ostream & aus) = 0;
  virtual CWegeGraphFusswegeAngestellte & getWegeGraphAngestellte() = 0;
  virtual CMap * getMap() = 0;
  virtual CBauarbeiterFabrik & getBauarbeiterFabrik() = 0;
  virtual IWegeSystem & getWegeSystem() = 0;
  virtual CGebaeudeFabrik & getGebaeudeFabrik() = 0;
  virtual CBeraterFabrik & getBeraterFabrik() = 0;
  virtual CSpionFabrik & getSpionFabrik() = 0;
  virtual CAnimateurFabrik & getAnimateurFabrik() = 0;
  virtual CNachrichtenFabrik * getNachrichtenFabrik() = 0;
  virtual CUrlauberFabrik & getUrlauberFabrik() = 0;
  virtual CUrlauberPool * getUrlauberPool() = 0;
  virtual int getAnzahlUrlauber() = 0;
  virtual CZeit & getZeit() = 0;
  // What the game knows of whether guests can walk into each hotel; it lives as long as the game.
  virtual CGaesteErreichbarkeit & getGaesteErreichbarkeit() = 0;
};
