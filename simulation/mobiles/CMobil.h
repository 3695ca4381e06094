#pragma once

#include "foundation/CProdukt.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsKlientIntern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/mobiles/CMobilID.h"
#include "simulation/mobiles/IMobil.h"
#include "simulation/paths/CKantenReferenz.h"
#include "simulation/paths/CKnotenReferenz.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class CFloatVektor2D;
class CKoordinate;
class CMobilTyp;
class CWegeKante;
class CWegeKnoten;
class CWegeSuchKnoten;
class CWegeSystemAStarSucher;
class IGebaeude;
class IMobilFabrik;
class IWegeGraph;

// The base of everything that moves on the path networks: guests, staff, cars and aircraft. It
// belongs to one path graph and either stands at a node (its stay node) or travels along one edge.
// It owns its route searcher and its target. Every live object is in a class-wide table under its
// identity. The concrete kinds add their own state machines and decide what waiting means.
//
// Built so far: identity and table, type, factory and graph, the stay nodes and the current edge,
// stepping onto and off an edge, the edge cost of the route search and the airport. Waiting,
// targets, the arrival handling and the teleports follow with the movement scheduler.
class NORVELT_API CMobil : public IMobil,
                           public CProdukt,
                           public AWegeSystemKlient,
                           public ASimulationsKlientIntern,
                           public ASimulationsParameterKlient
{
public:
  CMobil(const CMobilTyp & typ, IWegeGraph & wegeGraph);
  CMobil(const CMobil &) = delete;
  CMobil & operator=(const CMobil &) = delete;
  ~CMobil() override;

  const CMobilID & getMobilID() const { return mMobilID; }
  const CMobilTyp & getMobilTyp() const { return *mpMobilTyp; }
  IMobilFabrik & getMobilFabrik() { return *mpMobilFabrik; }
  bool hatMobilFabrik() const { return mpMobilFabrik != nullptr; }
  void setMobilFabrik(IMobilFabrik & fabrik) { mpMobilFabrik = &fabrik; }
  IWegeGraph * getWegeGraph() const { return mpWegeGraph; }
  const std::string & getZugangsArt() const override;

  // Null for "#0" or an identity no live object has.
  static CMobil * getMobil(const CMobilID & id);
  static CMobil * getMobil(const std::string & id);
  static const TRegistrierung<CMobil> & getMobilListe() { return alleMobile(); }

  // The airport of the game, set by the building when an airport is built (null when it goes).
  static void setFlughafen(IGebaeude * flughafen) { flughafenZeiger() = flughafen; }
  // The outermost add-on of the airport; an airport must exist.
  static IGebaeude & getFlughafen();
  static bool existiertFlughafen() { return flughafenZeiger() != nullptr; }

  virtual bool istLuftfahrzeug() { return false; }
  virtual bool istKraftfahrzeug() { return false; }
  virtual bool istFussgaenger() { return false; }
  virtual bool istUrlauber() { return false; }

  CWegeKante & getWegeKante() const { return *mWegeKante.get(); }
  bool hatWegeKante() const { return mWegeKante.get() != nullptr; }
  CWegeKnoten & getTatsaechlichenAufenthaltsort() const { return *mAufenthaltsort.get(); }
  // The remembered stay node while on a temporary node, else the actual one: searches start here.
  CWegeKnoten & getAufenthaltsort() const;
  bool hatAufenthaltsort() const { return mAufenthaltsort.get() != nullptr; }
  void setAufenthaltsort(CWegeKnoten & knoten) { mAufenthaltsort = &knoten; }
  bool befindetSichAufTemporaerenKnoten() const { return mUrspruenglicherAufenthaltsort.get() != nullptr; }
  CWegeKnoten * getUrspruenglicherAufenthaltsOrt() const { return mUrspruenglicherAufenthaltsort.get(); }
  void setUrspruenglicherAufenthaltsOrt(CWegeKnoten * knoten) { mUrspruenglicherAufenthaltsort = knoten; }
  // The actual stay node becomes the remembered one; the object stands there meanwhile.
  void merkeUrpsruenglichenAufenthaltsort();
  const CFloatVektor2D & getPixelKoordinate() const;

  // Off the current edge, if any.
  void verlasseKante();
  // Off the old edge and onto this one; the edge's end is the stay node at once.
  virtual void geheAuf(CWegeKante & kante);

  // The cost of an edge for this object in the route search; negative forbids the edge.
  float getKostenFuerWegeKante(const CWegeKante & kante) const;
  // The target as a search state, or null.
  CWegeSuchKnoten * getZielSuchKnoten() const { return mpZiel.get(); }
  CWegeSystemAStarSucher & getAStarSucher() const { return *mpAStarSucher; }

  bool operator==(const CMobil & anderer) const { return this == &anderer; }

protected:
  // Every concrete kind decides what it does when it starts to wait.
  virtual void aendereZustandZuWarten() = 0;

private:
  // Guests drown in flooded tubes; staff wear diving gear.
  virtual bool istMobilImunGegenFluten() const { return false; }

  static TRegistrierung<CMobil> & alleMobile();
  static IGebaeude *& flughafenZeiger();
  static const std::string & getProduktTypMobil();
  // Rules of the cost function for exits and accesses of buildings; negative forbids.
  float getKostenFuerGebaeudeKante(const CWegeKante & kante, const std::string & schienenName, float tabellenKosten) const;

  CMobilID mMobilID;
  IMobilFabrik * mpMobilFabrik = nullptr;
  IWegeGraph * mpWegeGraph = nullptr;
  const CMobilTyp * mpMobilTyp = nullptr;
  CKantenReferenz mWegeKante;
  CKantenReferenz mWarteKante;
  CKantenReferenz mGewarteteKante;
  CKnotenReferenz mAufenthaltsort;
  CKnotenReferenz mUrspruenglicherAufenthaltsort;
  bool mIstGeradeProduziertWorden = true;
  bool mIstRecycleWillig = false;
  bool mIstAusgesetzt = false;
  bool mHatWegeSuchLoesung = false;
  bool mWartetAufKante = false;
  bool mIstWartendWeilWegNichtGefunden = false;
  std::unique_ptr<CWegeSuchKnoten> mpZiel;
  std::unique_ptr<CWegeSystemAStarSucher> mpAStarSucher;
  bool mIstWartend = false;
};

// A reference: the identity and a blank, "#0 " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CMobil * mobil);
// An identity (raises the counter): the live object of it, or null (also for "#0").
NORVELT_API std::istream & operator>>(std::istream & ein, const CMobil *& mobil);
// A braced list of references, "{#1 #2 }": the live objects in their order, references without
// one left out. Ends at the closing brace, the end of input or a failed read.
NORVELT_API void leseMobilListe(std::istream & ein, std::vector<CMobil *> & mobile);
