#pragma once

#include "foundation/CKoordinate.h"
#include "foundation/CProdukt.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/mobiles/CAussehen.h"
#include "simulation/mobiles/CMobilID.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/mobiles/IMobil.h"
#include "simulation/paths/CKantenReferenz.h"
#include "simulation/paths/CKnotenReferenz.h"

#include <cassert>
#include <cstdint>
#include <iosfwd>
#include <list>
#include <memory>
#include <string>
#include <vector>

class CFloatVektor2D;
class CMobilTyp;
class CSchwarzeListe;
class CWegeKante;
class CWegeKnoten;
class CWegeSuchKnoten;
class CWegeSystemAStarSucher;
class IGebaeude;
class IMobilFabrik;
class IWegeGraph;

// The base of everything that moves on the path networks: guests, staff, cars and aircraft. It
// belongs to one path graph and either stands at a node (its stay node) or travels along one edge.
// It keeps a target and finds its route edge by edge with its own A* searcher, remembers targets
// it found no route to, waits on a private wait edge when it cannot go on, can sit out a number of
// steps, and can be teleported. The movement scheduler calls wennAngekommen whenever the object
// reaches the end of its edge; everything it decides, it decides there. Every live object is in a
// class-wide table under its identity. The concrete kinds add their own state machines.
//
// Needs a path system (AWegeSystemKlient) for the scheduler and the event that it stepped onto an
// edge; without one it moves all the same and nobody is told.
class NORVELT_API CMobil : public IMobil,
                           public CProdukt,
                           public AWegeSystemKlient,
                           public ASimulationsKlientIntern,
                           public ASimulationsParameterKlient
{
public:
  static constexpr std::uint32_t mcSchwarzeListeVerweilDauer = 100; // steps a target stays black-listed

  CMobil(const CMobilTyp & typ, IWegeGraph & wegeGraph);
  // The type, graph, factory, the edge travelled and the edge waited for, and the flags, under a new
  // identity; no stay node, no wait edge, no route of its own, and no entry in the table of all
  // moving objects, so the copy never stands in for the original.
  CMobil(const CMobil & anderes);
  CMobil & operator=(const CMobil &) = delete;
  ~CMobil() override;

  const CMobilID & getMobilID() const { return mMobilID; }
  const CMobilTyp & getMobilTyp() const { return *mpMobilTyp; }
  bool hatMobilTyp() const { return mpMobilTyp != nullptr; }
  IMobilFabrik & getMobilFabrik() { return *mpMobilFabrik; }
  bool hatMobilFabrik() const { return mpMobilFabrik != nullptr; }
  void setMobilFabrik(IMobilFabrik & fabrik) { mpMobilFabrik = &fabrik; }
  IWegeGraph * getWegeGraph() const { return mpWegeGraph; }

  // Null for "#0" or an identity no live object has.
  static CMobil * getMobil(const CMobilID & id);
  static CMobil * getMobil(const std::string & id);
  static const TRegistrierung<CMobil> & getMobilListe() { return alleMobile(); }
  // Hands every live object back to its own factory, in identity order. An object without a
  // factory is logged and deleted.
  static void loescheAlleMobile();
  // After a save is read whole: every object whose type, factory or graph named nothing, or whose
  // edge or node references still name something that does not exist, is logged and handed back
  // to its factory, so nothing steps on a reference that was never resolved. Returns how many.
  // While a save game's check runs (CSpielstandPruefung) nothing is removed: the check refuses the
  // save instead.
  static int entferneMobileMitOffenenVerweisen();

  // The airport of the game, set by the building when an airport is built (null when it goes).
  static void setFlughafen(IGebaeude * flughafen) { flughafenZeiger() = flughafen; }
  // The outermost add-on of the airport; an airport must exist.
  static IGebaeude & getFlughafen();
  static bool existiertFlughafen() { return flughafenZeiger() != nullptr; }
  // By address only: the airport's add-ons may be gone already while the building itself goes.
  static bool istFlughafen(const IGebaeude * gebaeude) { return gebaeude != nullptr && flughafenZeiger() == gebaeude; }
  // "Bus_Pauschal": the look of an object riding on a car node.
  static const CAussehen & getDefaultKfzAussehen();

  // IMobil
  const std::string & getZugangsArt() const override;
  void teleportiereBewegendesMobilInSicherheit() override;

  virtual void teleportiereZumFlughafen();
  virtual void teleportiereStationaeresMobilInSicherheit();
  virtual void teleportiereNach(CWegeKnoten & knoten);
  void teleportiereNach(IGebaeude & gebaeude);
  // The caller gives a field that holds a node of the object's graph.
  void teleportiereNach(const CKoordinate & feld);
  virtual bool istRecycleWillig() const { return mIstRecycleWillig; }
  virtual const CAussehen & getKfzAussehen() const { return getDefaultKfzAussehen(); }
  virtual bool istLuftfahrzeug() { return false; }
  virtual bool istKraftfahrzeug() { return false; }
  virtual bool istFussgaenger() { return false; }
  virtual bool istUrlauber() { return false; }
  virtual void setRecycleWillig(bool willig) { mIstRecycleWillig = willig; }
  // Off the old edge and onto this one; the edge's end is the stay node at once, and the scheduler
  // files the arrival.
  virtual void geheAuf(CWegeKante & kante);
  // Setting a target does not search; the next arrival does.
  virtual void setZiel(const IGebaeude & gebaeude);
  virtual void setZiel(const CWegeKnoten & knoten);
  virtual void setZiel(const CKoordinate & feld);
  // The scheduler's call at the end of each edge.
  virtual void wennAngekommen();
  bool operator==(const CMobil & anderer) const { return this == &anderer; }

  // Look and speed.
  const CAussehen & getMobilTypAussehen() const;
  // The car look on a car node, else the type's.
  const CAussehen & getEffektivesAussehen() const;
  // 8 on a car node, else the type's speed.
  int getEffektiveGeschwindigkeit() const;

  // Position. An object may stand nowhere: just made, hired and not yet set down, taken off the map,
  // riding in a vehicle, or between two maps. The accessors that hand out a reference, and those
  // that compute a place from it (the pixel and field coordinates, istAufKoordinate), are for an
  // object that hatAufenthaltsort(); whoever may meet one that stands nowhere (drawing, menus,
  // reports, other objects looking for it) asks findeAufenthaltsort and gets null.
  CWegeKante & getWegeKante() const { return *mWegeKante.get(); }
  bool hatWegeKante() const { return mWegeKante.get() != nullptr; }
  // The identity its edge reference names, also while no edge of it exists (a save being read);
  // "#0" for none.
  const std::string & getWegeKantenName() const;
  CWegeKnoten & getTatsaechlichenAufenthaltsort() const
  {
    assert(hatAufenthaltsort() && "getTatsaechlichenAufenthaltsort of an object that stands nowhere");
    return *mAufenthaltsort.get();
  }
  // The remembered stay node while on a temporary node, else the actual one: searches start here.
  CWegeKnoten & getAufenthaltsort() const;
  // The same, or null for an object that stands nowhere.
  CWegeKnoten * findeAufenthaltsort() const;
  bool hatAufenthaltsort() const { return mAufenthaltsort.get() != nullptr; }
  void setAufenthaltsort(CWegeKnoten & knoten);
  bool befindetSichAufTemporaerenKnoten() const { return mUrspruenglicherAufenthaltsort.get() != nullptr; }
  CWegeKnoten * getUrspruenglicherAufenthaltsOrt() const { return mUrspruenglicherAufenthaltsort.get(); }
  void setUrspruenglicherAufenthaltsOrt(CWegeKnoten * knoten);
  // The actual stay node becomes the remembered one; the object stands there meanwhile.
  void merkeUrpsruenglichenAufenthaltsort();
  // Back from a temporary node to the remembered one.
  void geheAufUrspruenglichenAufenthaltsOrt();
  const CFloatVektor2D & getPixelKoordinate() const;
  CKoordinate getFeldKoordinate() const;
  CKoordinate getFeldKoordinateRelativZurMapKorregiert() const;
  bool istAufKoordinate(const CKoordinate & feld) const;
  // Off the current edge, if any, and out of the scheduler.
  void verlasseKante();

  // Target and route.
  bool istAmZiel() const;
  // The cost of an edge for this object in the route search; negative forbids the edge.
  float getKostenFuerWegeKante(const CWegeKante & kante) const { return getKostenFuerWegeKante(kante, getKantenRegel()); }
  // Where the edge rule stands: whose type's table, whether water harms him, the node he stands on
  // and the target he heads for (either may be null). The route search fills it from the object;
  // who asks for no object in particular (what guests can reach from an office) fills it himself,
  // so that both walk by the one rule.
  struct SKantenRegel
  {
    const CMobilTyp & mTyp;
    bool mImunGegenFluten = false;
    const CWegeKnoten * mpEigenerKnoten = nullptr;
    const CWegeSuchKnoten * mpZiel = nullptr;
    // The object the rule is asked for, if any: then its own node and its immunity are read from it,
    // and only on the edges that need them (the route search asks for every edge it looks at).
    const CMobil * mpMobil = nullptr;
    // False asks as if the water had gone: whether the flood alone forbids the edge.
    bool mFlutSperrt = true;
  };
  static float getKostenFuerWegeKante(const CWegeKante & kante, const SKantenRegel & regel);
  // The rule as this object walks by it now.
  SKantenRegel getKantenRegel() const { return SKantenRegel{*mpMobilTyp, false, nullptr, mpZiel.get(), this}; }
  // The target as a search state, or null.
  CWegeSuchKnoten * getZielSuchKnoten() const { return mpZiel.get(); }
  CWegeSystemAStarSucher & getAStarSucher() const { return *mpAStarSucher; }
  bool hatWegeSuchLoesung() const { return mHatWegeSuchLoesung; }
  const CSchwarzeListe & getSchwarzeListe() const { return *mpSchwarzeListe; }

  // Waiting and sitting out.
  bool istWartend() const { return mIstWartend; }
  bool istWartendWeilWegNichtGefunden() const { return mIstWartendWeilWegNichtGefunden; }
  bool wartetAufKante() const { return mWartetAufKante; }
  CWegeKante * getWarteKante() const { return mWarteKante.get(); }
  virtual void wartenBeginnen();
  void wartenBeenden();
  void wartenBeenden(CWegeKante & kante);
  void wartenBeenden(CWegeKante * kante);
  bool istAusgesetzt() const { return mIstAusgesetzt; }
  void setIstAusgesetzt(bool ausgesetzt) { mIstAusgesetzt = ausgesetzt; }

  // Text form (see operator<<); reading keeps what the stream gives, also references to nothing.
  void schreibe(std::ostream & aus) const;
  void lese(std::istream & ein);

protected:
  // Without a graph; a kind that reads its graph later.
  explicit CMobil(const CMobilTyp & typ);
  // Reads the text form, then enters the object under the identity read.
  explicit CMobil(std::istream & ein);

  void setWegeGraph(IWegeGraph & graph) { mpWegeGraph = &graph; }

  // Every concrete kind decides what it does when it starts to wait.
  virtual void aendereZustandZuWarten() = 0;

  CFloatVektor2D getPixelPositionAufSchiene() const;
  bool istKanteOKZumDraufGehen(CWegeKante * kante) const;
  void warteWeiter();
  CWegeKante * newWarteKante();
  void warteBisKanteFreiIst(CWegeKante & kante);
  bool istKanteWiederFrei() const;
  void setzeAufKanteAufDieGewartetWurde();
  // Asks the path system to file the object that many steps ahead, then marks it suspended.
  void setzeAus(std::uint32_t schritte);
  bool istGeradeProduziertWorden() const { return mIstGeradeProduziertWorden; }
  void macheWennGeradeProduziertWorden();

  bool hatZiel() const;
  // "No route found" speaks of the target it was searched for: an object given another target has
  // not yet looked for a way there, and the next arrival searches anew.
  void vergissDenNichtGefundenenWeg() { mIstWartendWeilWegNichtGefunden = false; }
  CWegeSuchKnoten & getZiel() const { return *mpZiel; }
  void deleteZiel();
  // The next edge toward the own target, or null.
  CWegeKante * sucheWeg();
  CWegeKante * sucheWeg(CWegeSuchKnoten & ziel);
  // The route cost to the building's access of the own kind, or -1.0.
  float bestimmeWeglaenge(const IGebaeude & gebaeude);
  CWegeKnoten * getKnotenVorGebaeude(const IGebaeude & gebaeude);
  // Whether one of the nodes can be reached from where the object stands, over edges it may use.
  // Only a yes or no: unlike a route search it neither keeps a route nor black-lists anything. An
  // object that stands nowhere reaches nothing.
  bool kannEinenErreichen(const std::vector<const CWegeKnoten *> & ziele) const;
  // Whether he could, were no tube flooded: tells a way cut by water from no way at all.
  bool kannEinenOhneFlutErreichen(const std::vector<const CWegeKnoten *> & ziele) const;
  // Whether the object, once standing at start, could walk into the building whose access node
  // that is: the way in counts as open, as it is for the building the object heads for.
  bool kannGebaeudeErreichen(const CWegeKnoten & start, const CWegeKnoten & zugang) const;
  // Also hands back the look the object shows on the way: the type's on foot, the car look by road.
  CWegeKnoten * getKnotenVorGebaeude(const IGebaeude & gebaeude, const CAussehen ** aussehen);

private:
  // Guests drown in flooded tubes; staff wear diving gear.
  virtual bool istMobilImunGegenFluten() const { return false; }

  static TRegistrierung<CMobil> & alleMobile();
  static IGebaeude *& flughafenZeiger();
  static const std::string & getProduktTypMobil();
  void meldeAn();
  void deleteWarteKante();
  CWegeSuchKnoten getStartKnotenFuerWegeSuche() const;
  void loescheWegeSuchLoesung();
  bool existiertKante(CWegeKante * kante) const;
  // The walk behind both reachability questions; zugangOffen lets the object over any edge that
  // ends at one of the nodes sought.
  bool erreichtEinen(const CWegeKnoten & start, const std::vector<const CWegeKnoten *> & ziele, bool zugangOffen,
                     const SKantenRegel & regel) const;
  void setzeZielAufSchwarzeListe(const CWegeSuchKnoten & ziel);
  bool istZielAufSchwarzerListe(const CWegeSuchKnoten & ziel) const;
  void aktualisiereSchwarzeListe();
  std::uint32_t getJetzt() const;
  // Where a lifted object goes when no node near it is left: the node in front of the airport,
  // else the airport's own access node; null without airport.
  CWegeKnoten * getSicherenKnoten();
  // A reference of the object names something that does not exist.
  bool hatOffenenVerweis() const;
  // Rules of the cost function for exits and accesses of buildings; negative forbids.
  static float getKostenFuerGebaeudeKante(const CWegeKante & kante, CSchienenTyp::EGebaeudeKante art,
                                         float tabellenKosten, const SKantenRegel & regel);

  CMobilID mMobilID;
  IMobilFabrik * mpMobilFabrik = nullptr; // not owned
  IWegeGraph * mpWegeGraph = nullptr;     // not owned
  const CMobilTyp * mpMobilTyp = nullptr; // not owned
  CKantenReferenz mWegeKante;             // the edge travelled; empty while standing
  CKantenReferenz mWarteKante;            // own wait loop, kept until the next one or the end
  CKantenReferenz mGewarteteKante;        // the edge waited for to become free
  CKnotenReferenz mAufenthaltsort;        // actual stay node
  CKnotenReferenz mUrspruenglicherAufenthaltsort; // remembered stay node while on a temporary one
  bool mIstGeradeProduziertWorden = true;
  bool mIstRecycleWillig = false;
  bool mIstAusgesetzt = false;
  bool mHatWegeSuchLoesung = false;
  bool mWartetAufKante = false;
  bool mIstWartendWeilWegNichtGefunden = false;
  std::unique_ptr<CSchwarzeListe> mpSchwarzeListe;
  std::unique_ptr<CWegeSuchKnoten> mpZiel;
  std::unique_ptr<CWegeSystemAStarSucher> mpAStarSucher;
  bool mIstWartend = false;
};

// Identity, type (its look), suspended, recycle-willing, edge, stay node, factory, waiting for an
// edge, just produced, waiting, the awaited edge, the wait edge, the remembered node, the target
// ("SuchKnoten( ..." or "NULL "), the graph's access kind.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMobil & mobil);
NORVELT_API std::istream & operator>>(std::istream & ein, CMobil & mobil);
// A reference: the identity and a blank, "#0 " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMobil * mobil);
// An identity (raises the counter): the live object of it, or null (also for "#0").
NORVELT_API std::istream & operator>>(std::istream & ein, const CMobil *& mobil);
// "{", each reference and one more blank, "}" and a line end.
NORVELT_API void schreibeMobilListe(std::ostream & aus, const std::list<CMobil *> & mobile);
// A braced list of references, "{#1 #2 }": the live objects in their order, references without
// one left out. Ends at the closing brace, the end of input or a failed read.
NORVELT_API void leseMobilListe(std::istream & ein, std::vector<CMobil *> & mobile);
NORVELT_API void leseMobilListe(std::istream & ein, std::list<CMobil *> & mobile);
