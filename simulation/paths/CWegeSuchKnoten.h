#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/paths/CKantenReferenz.h"
#include "simulation/paths/CKnotenReferenz.h"
// Complete types: preparing the anchoring reads the referenced objects' anchors inline.
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iosfwd>

class CMobil;
class IGebaeude;
template <class T>
class TAStarSearch;

// A state of the route search: the end of an edge, a node, or (for a goal) a map field. The mobile
// for which the search runs decides through its edge costs which edges it may use. States are
// compared by place: arriving at a node over different edges gives different states, so a node
// may be expanded once for each edge that leads into it. Mobiles keep their target as a state and
// save it with themselves.
class NORVELT_API CWegeSuchKnoten
{
public:
  CWegeSuchKnoten();
  // Arrived over the edge.
  explicit CWegeSuchKnoten(CWegeKante & kante);
  // At the node: a start, or a node goal once marked as goal.
  explicit CWegeSuchKnoten(const CWegeKnoten & knoten);
  // A coordinate goal.
  explicit CWegeSuchKnoten(const CKoordinate & feld);
  // A copy binds its references and reads the edge's target afresh: it may outlive the search.
  CWegeSuchKnoten(const CWegeSuchKnoten & anderer);
  CWegeSuchKnoten & operator=(const CWegeSuchKnoten & anderer);
  virtual ~CWegeSuchKnoten() = default;

  bool IsSameState(const CWegeSuchKnoten & anderer) const;
  // Ten times the maximum-norm distance in pixels to the goal: the search presses on toward the
  // goal and the route found need not be the cheapest.
  float GoalDistanceEstimate(const CWegeSuchKnoten & ziel) const;
  bool IsGoal(const CWegeSuchKnoten & ziel) const;
  // One successor per usable outgoing edge that is no loop; false at a place without outgoing edges.
  bool GetSuccessors(TAStarSearch<CWegeSuchKnoten> & suche, const CWegeSuchKnoten * eltern) const;
  float GetCost(const CWegeSuchKnoten & nachfolger) const;

  bool hatWegeKnoten() const { return mWegeKnoten.get() != nullptr; }
  bool hatWegeKante() const { return mWegeKante.get() != nullptr; }
  CWegeKante & getWegeKante() const { return *mWegeKante.get(); }
  const CWegeKnoten & getWegeKnoten() const { return *mWegeKnoten.get(); }
  const CKoordinate & getZielKoordinate() const { return mZielKoordinate; }
  bool istZielSuchKnoten() const { return mIstZielSuchKnoten; }
  void setIstZielSuchKnoten(bool ziel) { mIstZielSuchKnoten = ziel; }
  bool hatKoordinate() const;
  // A node goal whose node is gone.
  bool istDegeneriert() const;
  bool hatGebaeude() const;
  // Only after hatGebaeude.
  const IGebaeude & getGebaeude() const;
  // The node the state lies at: the edge's target, or the node; null for a coordinate goal.
  const CWegeKnoten * getOrt() const;

  static void setSuchendesMobil(const CMobil * mobil) { suchendesMobil() = mobil; }

  // For the search engine: a key unique among the edge states (the edge's number), 0 for others.
  std::uint32_t getSuchSchluessel() const;
  // The engine copies states without registering their references while the graphs stand still;
  // states that outlive the search are anchored.
  void uebernimmFluechtig(const CWegeSuchKnoten & anderer);
  void setzeFluechtigAufKante(CWegeKante & kante);
  // The same, noting the edge's target as the search found it, so that the search need not visit
  // the edge to learn where it leads. The note goes when the state is anchored, emptied or copied.
  void setzeFluechtigAufKante(CWegeKante & kante, const CWegeKnoten & ziel);
  void verankere();
  [[gnu::always_inline]] void bereiteVerankernVor() const
  {
    mWegeKante.bereiteVerankernVor();
    mWegeKnoten.bereiteVerankernVor();
  }
  void leere();

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CWegeSuchKnoten *& zustand);
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CWegeSuchKnoten * zustand);

private:
  static const CMobil *& suchendesMobil();
  static const CMobil * getSuchendesMobil() { return suchendesMobil(); }
  static bool gibtSuchendesMobil() { return suchendesMobil() != nullptr; }
  static bool SuchendesMobilDarfKanteBefahren(const CWegeKante & kante);
  static float KostenFuerSuchendesMobilAufKante(const CWegeKante & kante);
  static float getLaenge(const CWegeKante & kante);
  static float getHeuristik(float x, float y, const CFloatVektor2D & ziel)
  {
    const float dx = x - ziel.getX();
    const float dy = y - ziel.getY();
    // The maximum norm exactly as CFloatVektor2D::AbstandMaxNorm works it out, here where it inlines.
    return 10.0f * std::max(std::fabs(dx), std::fabs(dy));
  }
  CFloatVektor2D getPixelKoordinate() const;
  // The coordinate (-1,-1) of a node state, tested without making a coordinate.
  bool istKnotenKoordinate() const;
  bool istAufFeldKoordinate(const CKoordinate & feld) const;

  const CWegeKnoten * mpOrtFluechtig = nullptr; // the edge's target while the state is transient
  CKantenReferenz mWegeKante;
  CKnotenReferenz mWegeKnoten;
  CKoordinate mZielKoordinate;   // (-1,-1) for a node state, (0,0) when unused
  bool mIstZielSuchKnoten = false;
};

// "SuchKnoten( ", edge, node, field, goal flag, " ) "; "NULL " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CWegeSuchKnoten * zustand);
// "NULL" gives none; "SuchKnoten(" reads a state (made when the pointer is none; the caller owns
// it); any other word leaves the pointer as it was.
NORVELT_API std::istream & operator>>(std::istream & ein, CWegeSuchKnoten *& zustand);
