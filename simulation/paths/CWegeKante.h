#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/CKantenReferenz.h"
#include "simulation/paths/CWegeKanteID.h"

#include <cstdint>
#include <iosfwd>
#include <list>
#include <map>
#include <string>
#include <vector>

class CMobil;
class CSchiene;
class CWegeKnoten;
class IGebaeude;

// A directed connection of a path graph from a source node to a target node along one rail. It
// queues the mobiles on it (the first is the front), knows the edges that cross it so that a mobile
// can wait until they are free, and carries the flooded flag of the water level. Every edge is in a
// class-wide list in the order of construction. The edge links itself into its nodes' lists when
// its ends are set, but does not unlink itself when it goes: the graph does that first.
class NORVELT_API CWegeKante : public TWegeVerankert<CWegeKante>
{
public:
  using TMobilListe = std::vector<CMobil *>;

  CWegeKante(CWegeKnoten & quelle, CWegeKnoten & ziel);
  // Reads the text form; its identity replaces a freshly drawn one and raises the counter.
  explicit CWegeKante(std::istream & ein);
  CWegeKante(const CWegeKante &) = delete;
  CWegeKante & operator=(const CWegeKante &) = delete;
  virtual ~CWegeKante();

  virtual bool istRegulaereKante() const { return true; }
  // The rail's length, or without rail the distance of the end points cut toward zero.
  virtual int getLaenge() const;
  virtual void wirdBetretenVonMobil(CMobil & mobil);

  const CWegeKanteID & getKantenID() const { return mKantenID; }
  const std::string & getObjektID() const { return mKantenID.getText(); }
  // The id number, for tables indexed by edge.
  std::uint32_t getNummer() const { return mNummer; }
  // The first live edge of that identity, or null.
  static CWegeKante * getKante(const CWegeKanteID & id);
  static CWegeKante * getObjekt(const std::string & id);
  // False while another edge carries the same identity (a save that names one twice).
  bool hatEigeneID() const { return kantenNachID().count(getObjektID()) == 1; }
  static const std::list<CWegeKante *> & getKantenListe() { return alleKanten(); }

  // Both ends exist; false only for an edge read with an end that named no node.
  bool hatEnden() const { return mpQuelle != nullptr && mpZiel != nullptr; }
  CWegeKnoten & getQuelle() const { return *mpQuelle; }
  CWegeKnoten & getZiel() const { return *mpZiel; }
  void setQuellKnoten(CWegeKnoten & quelle);
  void setZielKnoten(CWegeKnoten & ziel);

  CSchiene * getSchiene() const { return mpSchiene; }
  void setSchiene(CSchiene & schiene);
  void entferneSchiene();
  bool istGeflutet() const { return mIstGeflutet; }
  void setGeflutet(bool geflutet) { mIstGeflutet = geflutet; }

  void wirdVerlassenVonMobil(CMobil & mobil);
  bool istAufKante(const CMobil & mobil) const;
  int getAnzahlMobile() const { return static_cast<int>(mMobile.size()); }
  CMobil * getFrontMobil() { return mMobile.empty() ? nullptr : mMobile.front(); }
  bool istFrei() const { return mMobile.empty(); }
  const TMobilListe & getMobilListe() const { return mMobile; }
  // Hands every mobile on the edge back to its factory; each leaves the edge as it goes.
  void recycleAlleMobile();
  // Before the edge goes with its field: its mobiles go on to one random edge leaving the target
  // onto another field (a waiting mobile waits on there). Nothing happens without such an edge.
  void setzeMobileAufNaechsteKante();

  void fuegeQuerKanteHinzu(CWegeKante & kante);
  void fuegeQuerKantenHinzu(const std::list<CWegeKante *> & kanten);
  const std::list<CKantenReferenz> & getQuerKanten() const { return mQuerKanten; }
  bool istQuerkantenFrei() const;
  // Takes this edge out of the cross-edge lists of its cross edges; its own list stays.
  void entferneDichVonQuerKanten();
  // A game's teardown: lets go of its ends, rail, mobiles and cross edges without visiting any of
  // them, so that whoever frees the edge later reaches nothing through it.
  void vergissVerknuepfungen();

  bool hatGebaeude() const;
  // The source's building if it has one, else the target's; only after hatGebaeude.
  IGebaeude & getGebaeude() const;

  // Same ends, same length, same rail.
  bool operator==(const CWegeKante & andere) const;

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CWegeKante & kante);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CWegeKante & kante);

private:
  static std::list<CWegeKante *> & alleKanten();
  // Identity text to edges, equal texts in order of construction: the look-up of getKante.
  static std::multimap<std::string, CWegeKante *> & kantenNachID();
  void meldeAn();
  void meldeAb();
  void pop_frontMobil();
  bool existiertAlsQuerKante(const CWegeKante & kante) const;
  void entferneQuerKante(const CWegeKante & kante);
  // The source's copy of its outgoing edges holds this edge's length and target.
  void markiereQuelleVeraltet();

  CWegeKanteID mKantenID;
  std::uint32_t mNummer = 0;
  CWegeKnoten * mpQuelle = nullptr;
  CWegeKnoten * mpZiel = nullptr;
  CSchiene * mpSchiene = nullptr;           // not owned
  int mSchienenLaenge = 0;                  // the rail's length, asked for every edge a search meets
  TMobilListe mMobile;                      // in the order they entered
  std::list<CKantenReferenz> mQuerKanten;   // no edge twice
  bool mIstGeflutet = false;
  bool mAngemeldet = false;
  std::list<CWegeKante *>::iterator mListenPlatz; // own entry in the list of all edges
};

// A reference by pointer: the identity and a blank; " #0 " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CWegeKante * kante);
// An identity: the first live edge of it, or null (also for "#0"). Raises the edge counter.
NORVELT_API std::istream & operator>>(std::istream & ein, CWegeKante *& kante);
