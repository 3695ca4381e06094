#pragma once

#include "foundation/CEreignis0.h"
#include "foundation/CEreignisBehandler0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/KBus.h"
#include "simulation/mobiles/CBusID.h"
#include "simulation/paths/CKantenReferenz.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>

class CKFZ;
class CMobil;
class CWegeKante;
class CWegeKnoten;
class IGebaeude;

// A package bus: one car that carries guests from a start building (the airport or the information
// office) to a destination building. It takes passengers for at least one full period of its
// departure clock, then drives off; at the destination its passengers leave one at a time. Riding
// passengers wait on a shared edge of the guests' footpath graph, away from the map. The car
// factory makes and deletes buses; the class-wide list of all buses does not own them.
class NORVELT_API CBus : public AWegeSystemKlient, public KBus, public ASimulationsKlientIntern
{
public:
  // Joins the list of all buses, opens its waiting edge at the destination's guest access node and
  // arms the departure clock.
  CBus(CKFZ * kfz, IGebaeude * startGebaeude, IGebaeude * zielGebaeude);
  // A bus read from a save: it is not entered in the list of all buses here and has no clock yet.
  explicit CBus(std::istream & ein);
  CBus(const CBus &) = delete;
  CBus & operator=(const CBus &) = delete;
  // Leaves the list of all buses; the car stays (the car factory deletes it).
  ~CBus() override;

  IGebaeude * getStartGebaeude() const { return mpStartGebaeude; }
  IGebaeude * getZielGebaeude() const { return mpZielGebaeude; }
  const CBusID & getBusID() const { return mBusID; }
  CKFZ * getKFZ() const { return mpKFZ; }
  int getAnzahlFahrgaeste() const { return mAnzahlFahrgaeste; }
  std::uint32_t getLetzterAusstieg() const { return mLetzterAusstieg; }
  CWegeKante * getKante() const { return mKante.get(); }
  bool hatAbfahrtsTakt() const { return mpTaktVerbindung != nullptr; }

  // The car drives to the destination; no more passengers board.
  void fahrAb();
  // Boarding is never refused: the car factory hands out only buses that still wait.
  void steigEin(CMobil * fahrgast);
  // False (nothing changes) while the last passenger left too recently.
  bool steigAus(CMobil * fahrgast);
  // Departed and the car stands at its target.
  bool wartetAmZiel() const;
  bool wartetAufEinsteigendeFahrgaeste() const { return mWartetAufEinsteigendeFahrgaeste; }
  bool istLeer() const { return mAnzahlFahrgaeste == 0; }

  // A bus read from a save: the departure clock is armed again (a bus still waiting for passengers
  // departs), the bus joins the list of all buses and new passengers have their parking place.
  // Within a whole save that place is in the guests' graph read later, which replaces it (see
  // gibFahrgastKanteVorDemGraphenFrei and uebernimmGeladeneFahrgastKante).
  void nimmGeladenenBusAuf();
  // Before the graph of the guests' footpaths is read: that read deletes what the graph holds, so
  // the place made for the loaded buses goes first, and no pointer to it is left behind.
  static void gibFahrgastKanteVorDemGraphenFrei();
  // A game's teardown: the buses let go of their passenger place; its graph frees it.
  static void vergissFahrgastKante();
  // After that graph was read: the loaded buses take back the parking place read with it.
  static void uebernimmGeladeneFahrgastKante();

  void anmeldenAnEreignisAnkunft(CEreignisVerbindung0 * verbindung) { mEreignisAnkunft.anmelden(verbindung); }
  void abmeldenVonEreignisAnkunft(CEreignisVerbindung0 * verbindung) { mEreignisAnkunft.abmelden(verbindung); }

  // All buses in the order they were made or read; not owned.
  static const std::list<CBus *> & getListe() { return liste(); }
  // The listed bus of that identity text, null for none.
  static CBus * getBus(const CBusID & id);
  // No bus of the list has a destination whose outermost add-on is this building.
  static bool keinBusFaehrtDiesesGebaeudeAn(const IGebaeude & gebaeude);
  // The building factory calls this for every building it recycles: a bus whose start or
  // destination it is forgets it (a demolition that no builder does, such as an earthquake, does
  // not ask whether a bus goes there), so that it never drives to, or saves, a freed building. A
  // bus that loses its destination takes its passengers on to another office of that owner, back
  // to where they boarded, or to the airport; with none of them left they get off where it stands.
  // A bus that finds no road to its destination at all (none was ever laid, or it was torn down
  // on the way) takes its passengers to another office of that owner it can reach, else to the
  // airport; where it can reach neither, they get off there all the same, and the car stays.
  static void vergissGebaeude(const IGebaeude & gebaeude);
  // A car goes (its factory recycles it, or the path system hands it back from a road torn down
  // under it): the bus it carried forgets it, and its passengers get off at the destination.
  static void vergissKFZ(const CKFZ & kfz);
  // Every building goes at once: every bus forgets its start and destination and goes nowhere.
  static void vergissAlleGebaeude();
  // The parking place of riding passengers; null while no bus needs it.
  static CWegeKante * getFahrgastKante() { return fahrgastKante(); }

  // "BusListe {", every bus in list order, " }" and a line break.
  static void SpeicherAlleBusse(std::ostream & aus);
  // Reads the buses of the block; they are not listed yet (see nimmGeladenenBusAuf). Ends at "}",
  // the end of the input or the first bus that does not read (deleted again, the stream failed).
  // Returns the buses read, which nobody owns yet.
  static std::list<CBus *> LadeAlleBusse(std::istream & ein);

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBus & bus);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CBus & bus);

private:
  static std::list<CBus *> & liste();
  static CWegeKnoten *& fahrgastKnoten();
  static CWegeKante *& fahrgastKante();
  // With the first bus; after the last bus went.
  static void erstelleFahrgastKante();
  static void entferneFahrgastKante();
  bool istAusstiegsZeitpunktErreicht() const;
  void wennAbfahrtsZeitpunkt();
  // Phase 0 (first called in the next step) for a new bus; a bus read from a save is called in the
  // steps it was called in before.
  void meldeAbfahrtsTaktAn(std::uint32_t phase = 0);
  CWegeKnoten * getZielKnoten() const;
  // Where the passengers go instead of the building that is being torn down; null for nowhere.
  IGebaeude * sucheErsatzZiel(const IGebaeude & verloren) const;
  void faehrtWeiterStatt(const IGebaeude & verloren);
  // Departed, and no road leads from where the car stands to the destination.
  bool findetKeinenWeg() const;
  // Where the passengers go when no road leads to the destination: never null.
  IGebaeude * sucheErreichbaresZiel() const;
  void faehrtUm();
  // The destination and the place where its passengers get off; the car is not told.
  void wechsleZiel(IGebaeude & neu);

  CBusID mBusID;
  IGebaeude * mpStartGebaeude = nullptr; // not owned
  IGebaeude * mpZielGebaeude = nullptr;  // not owned
  CEreignis0 mEreignisAnkunft;           // nothing of the bus fires it
  bool mWartetAufEinsteigendeFahrgaeste = true;
  CKFZ * mpKFZ = nullptr; // not owned: the car factory's product
  std::int32_t mAnzahlFahrgaeste = 0;
  CKantenReferenz mKante; // waiting edge at the destination, where alighting passengers are put
  bool mErsterTakt = true;
  std::uint32_t mLetzterAusstieg = 0; // game time in ticks
  // The game step of the next departure call; 0 before the first call, which comes in the next step.
  std::uint32_t mNaechsterTakt = 0;
  std::unique_ptr<CEreignisBehandler0<CBus>> mpTaktVerbindung;
};

// Identity, start and destination, waiting flag, car, passengers, edge, first-tick flag, time of
// the last alighting; blank-separated.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBus & bus);
NORVELT_API std::istream & operator>>(std::istream & ein, CBus & bus);
// " #0 " for none, else the identity's text.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBus * bus);
// One word: "#0" gives none, any other the listed bus of that identity (none if there is none).
NORVELT_API std::istream & operator>>(std::istream & ein, CBus *& bus);
