#pragma once

#include "foundation/CEreignis2.h"
#include "foundation/CEreignisBehandler0.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ANorveltManagerKlient.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/paths/KStrassen.h"

#include <iosfwd>
#include <memory>

class CFeldErweitert;
class CMapIterator;
class CSchienenFabrik;
class CWegePlanerFahrbahnen;
class CWegePlanerFusswegeAngestellte;
class CWegePlanerFusswegeUrlauber;
class CWegePlanerLuft;

// The one path system of a game: it owns the seven factories of everything that moves (cars and
// buses, guests, the four staff kinds, aircraft), the four path graphs (roads, guests' footpaths,
// staff footpaths, air routes), one planner per graph and the movement scheduler. The simulation
// makes it while it sets up a game; it becomes the path system of every AWegeSystemKlient at once.
//
// Map changes reach it synchronously: the planners rebuild the changed fields before the map's
// event returns. Every simulation step the path system's tick source fires the four planners, then
// the scheduler, before any other client of the simulation clock. Its block "WegeSystem [" is
// one part of the save game.
class NORVELT_API CWegeSystem : public IWegeSystem, public KStrassen, public ANorveltManagerKlient, public ASimulationsKlientIntern
{
public:
  using TVerbindungMobilGesetzt = CEreignisVerbindung2<CMobil &, CWegeKante &>;

  // Graphs, factories (their types read from the factory files), planners and scheduler, in this
  // order.
  CWegeSystem();
  CWegeSystem(const CWegeSystem &) = delete;
  CWegeSystem & operator=(const CWegeSystem &) = delete;
  // The simulation disconnects first (AbmeldenVonSimulation).
  ~CWegeSystem() override;

  void setzeMobilAus(CMobil & mobil, std::uint32_t schritte) override;
  CKFZFabrik & getKFZFabrik() override { return *mpKFZFabrik; }
  CUrlauberFabrik & getUrlauberFabrik() override { return *mpUrlauberFabrik; }
  const CUrlauberFabrik & getUrlauberFabrikConst() const { return *mpUrlauberFabrik; }
  CAnimateurFabrik & getAnimateurFabrik() override { return *mpAnimateurFabrik; }
  CBauarbeiterFabrik & getBauarbeiterFabrik() override { return *mpBauarbeiterFabrik; }
  CBeraterFabrik & getBeraterFabrik() override { return *mpBeraterFabrik; }
  CSpionFabrik & getSpionFabrik() override { return *mpSpionFabrik; }
  CLFZFabrik & getLFZFabrik() override { return *mpLFZFabrik; }
  const CBauarbeiterFabrik & getBauarbeiterFabrikConst() const override { return *mpBauarbeiterFabrik; }
  const CBeraterFabrik & getBeraterFabrikConst() const override { return *mpBeraterFabrik; }
  const CAnimateurFabrik & getAnimateurFabrikConst() const override { return *mpAnimateurFabrik; }
  const CSpionFabrik & getSpionFabrikConst() const override { return *mpSpionFabrik; }
  CMobilQueue & getMobilQueue() override { return *mpMobilQueue; }
  void anmeldenAnEreignisMobilGesetzt(TVerbindungMobilGesetzt * verbindung) override;
  void abmeldenVonEreignisMobilGesetzt(TVerbindungMobilGesetzt * verbindung) override;
  void loeseEreignisAusMobilWurdeGesetzt(CMobil & mobil, CWegeKante & kante) override;
  CWegeGraphFusswegeAngestellte & getWegeGraphAngestellte() override { return *mpWegeGraphAngestellte; }
  CWegeGraphFusswegeUrlauber & getWegeGraphUrlauber() override { return *mpWegeGraphUrlauber; }
  CWegeGraphFahrbahnen & getWegeGraphKFZ() override { return *mpWegeGraphKFZ; }
  CWegeGraphLuftwege & getWegeGraphLFZ() override { return *mpWegeGraphLFZ; }
  // The four planners rebuild their graphs from the map: roads, guests', staff footpaths, air.
  void bauAuf(CMap * map) override;

  // The map's field changes and the simulation's reload event, through the current simulation.
  void AnmeldenAnSimulation();
  void AbmeldenVonSimulation();
  // The first step of a game's teardown, before any owner frees anything: every node, edge and
  // connection edge lets go of the others, of mobiles and of rails, every node and edge reference
  // (of mobiles, staff, buildings' accesses) lets go of its object, and the buses of their
  // passenger place. Afterwards each graph, list and factory frees what it owns, and no
  // destructor finds a link to follow, whatever a save wired to what.
  void loeseVerknuepfungen();
  // One connection on the recycle event of each of the seven factories.
  void anmeldenAnEreignisMobilRecycle(CEreignisVerbindung1<CMobil &> * verbindung);
  void abmeldenVonEreignisMobilRecycle(CEreignisVerbindung1<CMobil &> * verbindung);
  // One step of the scheduler; it steps itself on the tick source, so nothing needs to call this.
  void schritt();

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CWegeSystem & wegeSystem);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CWegeSystem & wegeSystem);

  // A save holds the rail list twice: in its own block and again in the path system's. Both are read
  // by this one reader into the rail factory (emptied first): "{", the rails, "}", no identity twice.
  // The second copy must say what the first said, or the save is refused: each copy alone would
  // make another game.
  enum class ESchienenKopie
  {
    Erste,
    Zweite
  };
  static void leseSchienen(std::istream & ein, CSchienenFabrik & fabrik, ESchienenKopie kopie);

private:
  void init();
  void erstelleFabriken();
  void EreignisBehandlerInit();
  void EreignisBehandlerExit();
  CWegePlanerFahrbahnen & getWegePlanerFahrbahnen() { return *mpWegePlanerFahrbahnen; }
  CWegePlanerFusswegeUrlauber & getWegePlanerFusswegeUrlauber() { return *mpWegePlanerFusswegeUrlauber; }
  CWegePlanerFusswegeAngestellte & getWegePlanerFusswegeAngestellte() { return *mpWegePlanerFusswegeAngestellte; }
  CWegePlanerLuft & getWegePlanerLuft() { return *mpWegePlanerLuft; }
  void wennMapVeraenderung(const CMap::TVeraenderungsListe & veraenderungen);
  void wennMapVeraenderung(const CMapIterator & feld, const CFeldErweitert & feldVorher);
  void wennMobilRecycle(CMobil & mobil);
  void wennSimulationNeuGeladen() {}

  bool mIstInitialisiert = false;
  // Declared in the reverse order of tearing down: the graphs outlive the factories, which outlive
  // the planners and the scheduler.
  std::unique_ptr<CWegeGraphFahrbahnen> mpWegeGraphKFZ;
  std::unique_ptr<CWegeGraphFusswegeAngestellte> mpWegeGraphAngestellte;
  std::unique_ptr<CWegeGraphFusswegeUrlauber> mpWegeGraphUrlauber;
  std::unique_ptr<CWegeGraphLuftwege> mpWegeGraphLFZ;
  std::unique_ptr<CKFZFabrik> mpKFZFabrik;
  std::unique_ptr<CUrlauberFabrik> mpUrlauberFabrik;
  std::unique_ptr<CBeraterFabrik> mpBeraterFabrik;
  std::unique_ptr<CSpionFabrik> mpSpionFabrik;
  std::unique_ptr<CAnimateurFabrik> mpAnimateurFabrik;
  std::unique_ptr<CBauarbeiterFabrik> mpBauarbeiterFabrik;
  std::unique_ptr<CLFZFabrik> mpLFZFabrik;
  std::unique_ptr<CWegePlanerFahrbahnen> mpWegePlanerFahrbahnen;
  std::unique_ptr<CWegePlanerFusswegeAngestellte> mpWegePlanerFusswegeAngestellte;
  std::unique_ptr<CWegePlanerFusswegeUrlauber> mpWegePlanerFusswegeUrlauber;
  std::unique_ptr<CWegePlanerLuft> mpWegePlanerLuft;
  std::unique_ptr<CMobilQueue> mpMobilQueue;
  CEreignis2<CMobil &, CWegeKante &> mEreignisMobilGesetzt;
  std::unique_ptr<CEreignisBehandler1<CWegeSystem, const CMap::TVeraenderungsListe &>> mpMapVeraenderungBehandler;
  std::unique_ptr<CEreignisBehandler0<CWegeSystem>> mpNeuGeladenBehandler;
  std::unique_ptr<CEreignisBehandler1<CWegeSystem, CMobil &>> mpMobilRecycleBehandler;
};

// "WegeSystem [", the rails, the seven factories (the buses after the cars), the four graphs, the
// aircraft sinks and sources, the connection edges, the scheduler, "]"; each part after a label
// line.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CWegeSystem & wegeSystem);
// The same order. Connection edges and rails are deleted before anything is read; labels are read
// and not compared. Ends at the first part that does not read, with the stream failed.
NORVELT_API std::istream & operator>>(std::istream & ein, CWegeSystem & wegeSystem);
