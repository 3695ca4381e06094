#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/paths/CKnotenReferenz.h"
#include "simulation/paths/CWegeKanteVerbindung.h"

#include <iosfwd>
#include <string>

class CWegeGraph;

// A change point: where people who walk to a building may drive off from it, and back. On the
// building's first placement it joins the building's entrance on a footpath network with its
// entrance on the road network by one connection edge each way, each on a rail of its own type.
// The entrances are not its own: the access add-ons further inside the chain make them, and it
// finds them by asking the chain. Which networks and rail types is the subclasses' choice; who may
// use the edges is the cost of those rail types for each moving object.
//
// A chain without both entrances gets no edges. The add-on owns its two edges and deletes them
// with itself; the entrances stay with their access add-ons.
class NORVELT_API AGebaeudeVerbindungsDekorierer : public AGebaeudeDekorierer
{
public:
  // Copies the wrapped layer only; the copy is joined on its own first placement.
  AGebaeudeVerbindungsDekorierer(const AGebaeudeVerbindungsDekorierer & anderer);
  AGebaeudeVerbindungsDekorierer & operator=(const AGebaeudeVerbindungsDekorierer &) = delete;
  ~AGebaeudeVerbindungsDekorierer() override;

  // Places the building (the access add-ons inside first), then, only while neither entrance is
  // known, looks both up and joins them.
  void setKoordinaten(const CKoordinate & koordinate) override;
  // The two edges and the two entrances, each as its reference text.
  void speicherDekorierer(std::ostream & aus) const override;
  void ladeDekorierer(std::istream & ein) override;

  virtual CWegeGraph & getFussgaengerWegeGraph() const = 0;
  virtual CWegeGraph & getKfzWegeGraph() const = 0;
  // Rail type of the edge road -> footpath.
  virtual const std::string & getFussgaengerVerbindungsTyp() const = 0;
  // Rail type of the edge footpath -> road.
  virtual const std::string & getKfzVerbindungsTyp() const = 0;

  CWegeKanteVerbindung * getVerbindungZurFahrbahn() const { return mVerbindungZurFahrbahn.get(); }
  CWegeKanteVerbindung * getVerbindungZumFussweg() const { return mVerbindungZumFussweg.get(); }
  // The two entrances as joined (or read); empty while the building was never joined.
  const CKnotenReferenz & getFussgaengerKnoten() const { return mFussgaengerKnoten; }
  const CKnotenReferenz & getKfzKnoten() const { return mKfzKnoten; }

protected:
  explicit AGebaeudeVerbindungsDekorierer(const std::string & addOnName);

private:
  void erstelleVerbindungen();
  static void loescheVerbindung(CWegeKanteVerbindungReferenz & verbindung);

  CKnotenReferenz mFussgaengerKnoten;                   // the entrance on the footpaths; not owned
  CKnotenReferenz mKfzKnoten;                           // the entrance on the roads; not owned
  CWegeKanteVerbindungReferenz mVerbindungZurFahrbahn; // owned
  CWegeKanteVerbindungReferenz mVerbindungZumFussweg;  // owned
};
