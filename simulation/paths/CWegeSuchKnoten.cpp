/*
 * Represents one state of the A* route search: an edge, which stands for the place at its target,
 * a node, or a goal field. The search expands a state through GetSuccessors, which reads the
 * packed exits of the state's node and hands each usable one back with its cost. The mobile in
 * suchendesMobil, shared by all states, decides which edges are open and what they cost, so it
 * must be set before a search and stay the same during it. States filled by the setzeFluechtig
 * methods are for use within a search; verankere prepares them for keeping.
 */
#include "simulation/paths/CWegeSuchKnoten.h"

#include "foundation/CHelfer.h"
#include "foundation/LeseRegel.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/TAStarSearch.h"

#include <istream>
#include <ostream>
#include <string>

CWegeSuchKnoten::CWegeSuchKnoten() : mZielKoordinate(0, 0) {}

CWegeSuchKnoten::CWegeSuchKnoten(CWegeKante & kante) : mZielKoordinate(0, 0) { mWegeKante = &kante; }

// The coordinate (-1, -1) marks a state whose place is a node. istKnotenKoordinate tests for it,
// and getPixelKoordinate then takes the position from getOrt.
CWegeSuchKnoten::CWegeSuchKnoten(const CWegeKnoten & knoten) : mZielKoordinate(-1, -1)
{
  mWegeKnoten = const_cast<CWegeKnoten *>(&knoten);
}

CWegeSuchKnoten::CWegeSuchKnoten(const CKoordinate & feld) : mZielKoordinate(feld), mIstZielSuchKnoten(true) {}

CWegeSuchKnoten::CWegeSuchKnoten(const CWegeSuchKnoten & anderer)
  : mWegeKante(anderer.mWegeKante), mWegeKnoten(anderer.mWegeKnoten), mZielKoordinate(anderer.mZielKoordinate),
    mIstZielSuchKnoten(anderer.mIstZielSuchKnoten)
{
}

CWegeSuchKnoten & CWegeSuchKnoten::operator=(const CWegeSuchKnoten & anderer)
{
  mWegeKante = anderer.mWegeKante;
  mWegeKnoten = anderer.mWegeKnoten;
  mZielKoordinate = anderer.mZielKoordinate;
  mIstZielSuchKnoten = anderer.mIstZielSuchKnoten;
  // The remembered target belonged to the former edge; if kept, getOrt would go on answering with
  // the old place.
  mpOrtFluechtig = nullptr;
  return *this;
}

// Returns a reference, so that callers can set and clear the mobile through it. There is one
// variable for the whole class, so searches for different mobiles must not be interleaved.
const CMobil *& CWegeSuchKnoten::suchendesMobil()
{
  static const CMobil * mobil = nullptr;
  return mobil;
}

const CWegeKnoten * CWegeSuchKnoten::getOrt() const
{
  // The remembered target comes first because it spares a visit to the edge. The last case may
  // give null, which callers have to expect.
  if (mpOrtFluechtig != nullptr)
    return mpOrtFluechtig;
  if (hatWegeKante())
    return &mWegeKante->getZiel();
  return mWegeKnoten.get();
}

// Two edge states match only on the same edge, while an edge and a node match by place. The
// relation is therefore not transitive: two edges into node A each equal the state of A, but not
// each other.
bool CWegeSuchKnoten::IsSameState(const CWegeSuchKnoten & anderer) const
{
  if (hatWegeKante())
  {
    if (anderer.hatWegeKante())
      // Bound references to one object carry its one identity: the object decides.
      return mWegeKante.get() == anderer.mWegeKante.get();
    if (anderer.hatWegeKnoten())
      return getOrt() == anderer.mWegeKnoten.get();
    return false;
  }
  // A state with neither edge nor node equals nothing, not even itself.
  if (!hatWegeKnoten())
    return false;
  if (anderer.hatWegeKante())
    return mWegeKnoten.get() == anderer.getOrt();
  if (!anderer.hatWegeKnoten())
    return false;
  return mWegeKnoten.get() == anderer.mWegeKnoten.get();
}

CFloatVektor2D CWegeSuchKnoten::getPixelKoordinate() const
{
  if (!istKnotenKoordinate())
    return CFloatVektor2D(mZielKoordinate.getAlsAbsolutePixelKoordinateFlach());
  if (const CWegeKnoten * ort = getOrt())
    return ort->getAbsolutePixelKoordinate();
  return CFloatVektor2D();
}

float CWegeSuchKnoten::GoalDistanceEstimate(const CWegeSuchKnoten & ziel) const
{
  const CWegeKnoten * ort = getOrt();
  // The node's position has priority because an edge state carries the field coordinate (0, 0),
  // which getPixelKoordinate would take for its place.
  const CFloatVektor2D hier = ort != nullptr ? ort->getAbsolutePixelKoordinate() : getPixelKoordinate();
  return getHeuristik(hier.getX(), hier.getY(), ziel.getPixelKoordinate());
}

bool CWegeSuchKnoten::istAufFeldKoordinate(const CKoordinate & feld) const
{
  const CWegeKnoten * ort = getOrt();
  return ort != nullptr && ort->istAufFeldKoordinate(feld);
}

bool CWegeSuchKnoten::IsGoal(const CWegeSuchKnoten & ziel) const
{
  // A goal node must be reached exactly, whereas a goal field is reached at any node that lies on
  // it, border nodes included.
  if (ziel.hatWegeKnoten())
  {
    if (hatWegeKante())
      return getOrt() == ziel.mWegeKnoten.get();
    return hatWegeKnoten() && mWegeKnoten.get() == ziel.mWegeKnoten.get();
  }
  return istAufFeldKoordinate(ziel.mZielKoordinate);
}

bool CWegeSuchKnoten::SuchendesMobilDarfKanteBefahren(const CWegeKante & kante)
{
  return !gibtSuchendesMobil() || KostenFuerSuchendesMobilAufKante(kante) >= 0.0f;
}

// A cost of 0 means that the mobile has no cost of its own for the edge, and the length is used.
// For an edge of length 40, a cost of 0 gives 40, 12 stays 12, and -1 stays -1, which closes the
// edge.
float CWegeSuchKnoten::KostenFuerSuchendesMobilAufKante(const CWegeKante & kante)
{
  const float kosten = getSuchendesMobil()->getKostenFuerWegeKante(kante);
  return kosten == 0.0f ? getLaenge(kante) : kosten;
}

float CWegeSuchKnoten::getLaenge(const CWegeKante & kante) { return static_cast<float>(kante.getLaenge()); }

bool CWegeSuchKnoten::GetSuccessors(TAStarSearch<CWegeSuchKnoten> & suche, const CWegeSuchKnoten *) const
{
  const CWegeKnoten * ort = getOrt();
  if (ort == nullptr)
    return false;
  const CWegeKnoten::TAusgaenge & ausgaenge = ort->getAusgaenge();
  // The exits leave out loops. A node with nothing but loops still answers true, although no
  // successor is added.
  if (ausgaenge.empty())
    return ort->hatWegfuehrendeKante();
  // The table entries lie scattered: asking for all of them at once lets the loads overlap.
  for (const CWegeKnoten::SAusgang & ausgang : ausgaenge)
    suche.bereiteVor(ausgang.mNummer);
  const CFloatVektor2D ziel = suche.getZielKnoten()->mSuchKnoten.getPixelKoordinate();
  // One object serves all exits, so each round overwrites the state that the previous one handed
  // to the search.
  CWegeSuchKnoten nachfolger;
  const bool mitMobil = gibtSuchendesMobil();
  for (const CWegeKnoten::SAusgang & ausgang : ausgaenge)
  {
    // The searching mobile's cost both forbids an edge (below 0) and is the step's cost, as
    // GetCost gives it: worked out once for both.
    float kosten = ausgang.mLaenge;
    if (mitMobil)
    {
      const float mobilKosten = getSuchendesMobil()->getKostenFuerWegeKante(*ausgang.mpKante);
      kosten = mobilKosten == 0.0f ? ausgang.mLaenge : mobilKosten;
      // The negated comparison also refuses a cost that is not a number, just as
      // SuchendesMobilDarfKanteBefahren does.
      if (!(kosten >= 0.0f))
        continue;
    }
    // Without a target the exit holds no usable position for an estimate, so only the state and
    // its cost are handed over.
    if (ausgang.mpZiel == nullptr)
    {
      nachfolger.setzeFluechtigAufKante(*ausgang.mpKante);
      suche.fuegeNachfolgerHinzu(nachfolger, kosten);
      continue;
    }
    // The target is the place this successor expands should it leave the open list: often the
    // next step or soon after, and then its node is already on its way.
    __builtin_prefetch(ausgang.mpZiel);
    nachfolger.setzeFluechtigAufKante(*ausgang.mpKante, *ausgang.mpZiel);
    // The key and the estimate as getSuchSchluessel and GoalDistanceEstimate give them, from the block.
    suche.fuegeNachfolgerHinzu(nachfolger, ausgang.mNummer, kosten, getHeuristik(ausgang.mZielX, ausgang.mZielY, ziel));
  }
  return true;
}

// The successor must hold an edge, since the cost of a step is the cost of the edge it takes.
float CWegeSuchKnoten::GetCost(const CWegeSuchKnoten & nachfolger) const
{
  if (gibtSuchendesMobil())
    return KostenFuerSuchendesMobilAufKante(nachfolger.getWegeKante());
  return getLaenge(nachfolger.getWegeKante());
}

bool CWegeSuchKnoten::istKnotenKoordinate() const
{
  return mZielKoordinate.getSpalte() == -1 && mZielKoordinate.getZeile() == -1;
}

bool CWegeSuchKnoten::hatKoordinate() const { return mIstZielSuchKnoten && !istKnotenKoordinate(); }

// A default-made state has the coordinate (0, 0) and does not count as degenerate; a node state
// whose node reference is empty does.
bool CWegeSuchKnoten::istDegeneriert() const { return !hatWegeKante() && !hatWegeKnoten() && istKnotenKoordinate(); }

bool CWegeSuchKnoten::hatGebaeude() const
{
  if (hatWegeKnoten())
    return mWegeKnoten->hatGebaeude();
  if (hatWegeKante())
    return mWegeKante->hatGebaeude();
  return false;
}

// Ask hatGebaeude first: the node's building pointer is dereferenced unchecked, and without a node
// an edge is taken for granted.
const IGebaeude & CWegeSuchKnoten::getGebaeude() const
{
  if (hatWegeKnoten())
    return *mWegeKnoten->getGebaeude();
  return mWegeKante->getGebaeude();
}

// All states without an edge share the key 0, so among them only IsSameState can tell places
// apart.
std::uint32_t CWegeSuchKnoten::getSuchSchluessel() const { return hatWegeKante() ? mWegeKante->getNummer() : 0; }

// Unlike the assignment, this keeps the remembered target and sets the references through
// setzeFluechtig.
void CWegeSuchKnoten::uebernimmFluechtig(const CWegeSuchKnoten & anderer)
{
  mWegeKante.setzeFluechtig(anderer.mWegeKante);
  mWegeKnoten.setzeFluechtig(anderer.mWegeKnoten);
  mZielKoordinate = anderer.mZielKoordinate;
  mIstZielSuchKnoten = anderer.mIstZielSuchKnoten;
  mpOrtFluechtig = anderer.mpOrtFluechtig;
}

void CWegeSuchKnoten::setzeFluechtigAufKante(CWegeKante & kante)
{
  mWegeKante.setzeFluechtig(&kante);
  mWegeKnoten.setzeFluechtig(nullptr);
  mZielKoordinate.setSpalte(0);
  mZielKoordinate.setZeile(0);
  mIstZielSuchKnoten = false;
  mpOrtFluechtig = nullptr;
}

// The target must be the one the edge leads to, because getOrt returns it without asking the edge.
void CWegeSuchKnoten::setzeFluechtigAufKante(CWegeKante & kante, const CWegeKnoten & ziel)
{
  // This call clears the remembered target, so it has to come before the new one is set.
  setzeFluechtigAufKante(kante);
  mpOrtFluechtig = &ziel;
}

void CWegeSuchKnoten::verankere()
{
  mWegeKante.verankere();
  mWegeKnoten.verankere();
  // A kept state must not rely on a plain pointer to a node; from here on getOrt goes through the
  // references again.
  mpOrtFluechtig = nullptr;
}

void CWegeSuchKnoten::leere()
{
  mWegeKante.setzeFluechtig(nullptr);
  mWegeKnoten.setzeFluechtig(nullptr);
  mZielKoordinate.setSpalte(0);
  mZielKoordinate.setZeile(0);
  mIstZielSuchKnoten = false;
  mpOrtFluechtig = nullptr;
}

std::ostream & operator<<(std::ostream & aus, const CWegeSuchKnoten * zustand)
{
  if (zustand == nullptr)
    return aus << "NULL ";
  aus << "SuchKnoten( ";
  aus << zustand->mWegeKante << ' ' << zustand->mWegeKnoten << ' ' << zustand->getZielKoordinate() << ' ';
  speicher(aus, zustand->istZielSuchKnoten());
  return aus << " ) ";
}

std::istream & operator>>(std::istream & ein, CWegeSuchKnoten *& zustand)
{
  std::string wort;
  if (!(ein >> wort))
    return ein;
  if (wort == "NULL")
  {
    zustand = nullptr;
    return ein;
  }
  if (wort != "SuchKnoten(")
  {
    verletzeLeseRegel(ein, "ein Suchknoten beginnt mit \"" + wort + "\", weder NULL noch SuchKnoten(");
    return ein;
  }
  // An existing state is refilled in place; for a null pointer a new one is made, which the caller
  // has to delete.
  if (zustand == nullptr)
    zustand = new CWegeSuchKnoten();
  zustand->mpOrtFluechtig = nullptr;
  // A coordinate that pruefeFeld refuses ends the reading here, before the goal flag.
  if (ein >> zustand->mWegeKante >> zustand->mWegeKnoten >> zustand->mZielKoordinate &&
      !CSpielstandPruefung::pruefeFeld(ein, zustand->mZielKoordinate, "Suchknoten"))
    return ein;
  lade(ein, zustand->mIstZielSuchKnoten);
  // Takes in the closing bracket that the output operator writes, so the next read starts behind
  // this state.
  ein >> wort;
  return ein;
}
