#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsLogger.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/IWegeGraph.h"

#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <iosfwd>
#include <string>
#include <utility>

class CMap;
class CSchiene;
class CWegeKnotenID;

// The network of one access kind: roads, guests' footpaths, staff footpaths or air routes. It owns
// its nodes and edges (regular ones and the short-lived wait and work loops of mobiles that stand
// still or act), indexes them by map field and by exact pixel position, and records where its
// edges cross edges of other networks. The path planners build it field by field from rails; the
// route search walks it. A class-wide registry finds the first graph of each access kind.
class NORVELT_API CWegeGraph : public IWegeGraph, public AWegeSystemKlient, public ASimulationsLogger
{
public:
  using TKnotenFeldListe = std::list<CWegeKnoten *>;
  using TKantenFeldListe = std::list<CWegeKante *>;

  // Keeps a reference to the access kind, which must outlive the graph; registers unless a graph of
  // that kind is registered already.
  explicit CWegeGraph(const std::string & zugangsArt);
  CWegeGraph(const CWegeGraph &) = delete;
  CWegeGraph & operator=(const CWegeGraph &) = delete;
  // Leaves the registry (the entry of its kind, whichever graph it names) and deletes every edge
  // list before its node list.
  ~CWegeGraph() override;

  static IWegeGraph * getWegeGraphDurchZugangsArt(const std::string & zugangsArt);
  // Every registered graph by access kind; empty between two games.
  static const TRegistrierung<IWegeGraph> & getAlleWegeGraphen() { return alleWegeGraphen(); }
  static CWegeKnoten * getWegeKnotenAusAllenWegeGraphen(const CWegeKnotenID & id);
  static CMap * getMap();
  static constexpr int mcAbstandNeuenKnotenSuchen = 1;

  const std::string & getZugangsArt() const override { return mZugangsArt; }

  // The node at exactly that pixel position, made (and entered by field) when there is none.
  CWegeKnoten & erstelleKnoten(const CFloatVektor2D & pixel) override;
  // An edge along the rail, entered in the edge list and under its rail's field.
  CWegeKante & erstelleKante(CWegeKnoten & quelle, CWegeKnoten & ziel, CSchiene & schiene) override;
  // An edge that knows the cross edges the other graphs registered for the same field, and they it.
  CWegeKante & erstelleQuerKante(const std::list<IWegeGraph *> & andereGraphen, const CMapIterator & feld,
                                 CWegeKnoten & quelle, CWegeKnoten & ziel, CSchiene & schiene);
  void getQuerKanten(const CMapIterator & feld, std::list<CWegeKante *> & ergebnis) override;
  // Every edge made as a cross edge, under the field of its rail, read for the world check.
  const std::multimap<CMapIterator, CWegeKante *> & getQuerKantenIndex() const { return mQuerKanten; }
  void entferneQuerKante(const CWegeKante & kante);

  // Removal. Each removed edge lets its rail go back to the rail factory, hands the mobiles still
  // on it back to their factories and leaves its nodes and every cross list; each removed node
  // takes its edges along and leaves every field index. Removed objects are deleted.
  void entferne(CWegeKante & kante) override;
  void entferne(CWegeKnoten & knoten) override;
  void entferneKanten(const std::list<CWegeKante *> & kanten);
  void entferneKanten(const CKoordinate & feld);
  void entferneKnoten(const std::list<CWegeKnoten *> & knoten);
  // The nodes on the field that no edge uses any more (and not marked as never orphaned).
  void entferneVerwaisteKnoten(const CMapIterator & feld) override;
  // Moves the mobiles of the field's edges on to their next edges, then removes the edges.
  void entferneKantenAberLasseMobileLeben(const CKoordinate & feld);
  // Every regular edge and node, and all indices. The wait and work loops stay, and the rails stay
  // with the rail factory. Edges of other graphs keep their cross entries to the deleted edges, so
  // only call this while no other graph's edge crosses this one.
  void loescheAlles();
  // Every edge and node, wait and work loops too, and all indices: a save read afterwards
  // names its own identities and must not meet those of the game it replaces.
  void leereVorDemLesen();
  // A game's teardown, before anything is freed: the nodes and edges of every list let go of each
  // other and of mobiles and rails (see CSimulation::loeseQuerverweise), and the indices empty.
  // The lists free them later without following a link.
  void loeseVerknuepfungen();

  // A loop on a new node at the node's position, on a rail whose type name begins with this
  // network's wait prefix. Kept apart from the network; a mobile keeps it while it waits.
  CWegeKante & erstelleWarteKante(const CWegeKnoten & knoten) override;
  // Deletes a wait edge with its node and rail.
  void recycleWarteKante(CWegeKante & kante) override;
  // The same for a staff member's work loop, whose rail type name begins with the prefix given.
  CWegeKante & erstelleArbeitsKante(const CWegeKnoten & knoten, const std::string & anfang) override;
  void recycleArbeitsKante(CWegeKante & kante) override;
  // The wait edges on that field, in the order of the wait list.
  TKantenFeldListe getWarteKantenListe(const CKoordinate & feld) const;

  CKnotenListe & getKnotenListe() override { return *mKnotenListe; }
  const CKnotenListe & getConstKnotenListe() const { return *mKnotenListe; }
  CKantenListe & getKantenListe() override { return *mKantenListe; }
  const CKantenListe & getConstKantenListe() const { return *mKantenListe; }
  // The node and edge lists of the network, of the work loops and of the wait loops, in pairs: an
  // edge's ends are nodes of its own pair's node list.
  std::array<std::pair<const CKnotenListe *, const CKantenListe *>, 3> getListenPaare() const
  {
    return {{{mKnotenListe.get(), mKantenListe.get()},
             {mArbeitsKnotenListe.get(), mArbeitsKantenListe.get()},
             {mWarteKnotenListe.get(), mWarteKantenListe.get()}}};
  }
  // The work and wait loops, read for the check of a save's references.
  const CKnotenListe & getConstArbeitsKnotenListe() const { return *mArbeitsKnotenListe; }
  const CKantenListe & getConstArbeitsKantenListe() const { return *mArbeitsKantenListe; }
  const CKnotenListe & getConstWarteKnotenListe() const { return *mWarteKnotenListe; }
  const CKantenListe & getConstWarteKantenListe() const { return *mWarteKantenListe; }
  // Changes whenever a regular node or edge of the network comes or goes, the graph is read or
  // emptied, or the flooding of its edges changes: an answer worked out on the network (can guests
  // walk from here to there?) holds for as long as the generation it was worked out on. The wait and
  // work loops of standing mobiles leave it alone, as no way leads over them. The numbers come from
  // one sequence for every graph and connection edge of the process, so a number kept from another
  // graph or an earlier game never matches.
  std::uint64_t getGeneration() const { return mGeneration; }
  void zaehleVeraenderung() { mGeneration = naechsteGeneration(); }
  static std::uint64_t naechsteGeneration();
  // Regular nodes and edges only.
  int getAnzahlKnoten() const override;
  int getAnzahlKanten() const override;
  // The field's node list, made empty when the field has none.
  TKnotenFeldListe & getKnotenListe(const CKoordinate & feld) { return mKoordinate2KnotenListe[feld]; }
  // The field's node list, or null; makes nothing.
  const TKnotenFeldListe * getKnotenListeConst(const CKoordinate & feld) const override;
  bool gibtKnotenBeiFeldKoordinate(const CKoordinate & feld) const override;
  CWegeKnoten * getKnoten(const CFloatVektor2D & pixel) const;
  // The node of the identity in the node list; it must exist.
  CWegeKnoten & getKnoten(const CWegeKnotenID & id) const;
  // The node of the identity among the regular, work and wait nodes, or null.
  CWegeKnoten * getpKnoten(const CWegeKnotenID & id) const;
  CWegeKante * getKante(const CWegeKnoten & quelle, const CWegeKnoten & ziel) const;
  CWegeKante * getKanteMitQuellKnoten(const CWegeKnoten & quelle) const;
  CWegeKante * getKanteMitZielKnotenUndMinimalenAbstandZuKoordinate(const CWegeKnoten & ziel) const;
  // The shortest edge between the nodes (first of equals); one must exist.
  CWegeKante & getKuerzesteKante(const CWegeKnoten & quelle, const CWegeKnoten & ziel) const;
  // The nearest node to the pixel on the field and the rings around it up to the radius; the
  // fields of a ring come in the ring iterator's random order, and of equal distances the first
  // seen wins. Null when none of those fields has a node.
  CWegeKnoten * getNachstGelegenenKnotenZuAbsoluterFeinKoordinateMitMaximalenAbstand(const CKoordinate & feld,
                                                                                    const CFloatVektor2D & pixel,
                                                                                    int radius);
  // The same without the centre field.
  CWegeKnoten * getNachstGelegenenKnotenZuAbsoluterFeinKoordinateMitMaximalenAbstandAberNichtAufKoordinate(
    const CKoordinate & feld, const CFloatVektor2D & pixel, int radius);

  // Mobiles around a rebuild of a field. Standing ones are lifted under the position of their node
  // (their return node cleared) and put back on the node at that position, else the nearest node
  // one ring around the field under it, else one ring around the field up-left of that, else into
  // safety. Moving ones are remembered with the ends of their edge and put back on the best new
  // edge between those ends, else into safety, where their arrival handling runs.
  void nimmStationaereMobileMitFeinKoordinateAufFeldHoch(const CKoordinate & feld, TStehendeMobile & stehende) override;
  void versucheStationaereMobileWiederHinzusetzen(TStehendeMobile & stehende) override;
  void nimmBewegendeMobileAufFeldHoch(const CKoordinate & feld, CBewegteMobileListe & bewegte) override;
  void versucheBewegendeMobileWiederHinzusetzen(CBewegteMobileListe & bewegte) override;
  // The standing mobiles of the field go to the first node of a neighbouring field (the ring of
  // radius 1 in its order); where none exists they are brought into safety.
  void teleportiereStationaereMobileAufEinBenachbartesFeldMitGleicherStrasse(const CMapIterator & feld);

  // A diagnostic copy of the node and edge lists in "WegeGraphDump.txt" of the log folder; an
  // earlier dump is replaced. A file that cannot be written is logged.
  void dump() const override;

  // The save form: the six lists, then the cross-edge, field-node, pixel and field-edge indices,
  // saved as they are rather than rebuilt.
  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CWegeGraph & graph);
  // Replaces lists and indices by the text's. Reading ends at the end of the input or at the first
  // broken part, keeping what was read so far; the stream is then failed.
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CWegeGraph & graph);
  // After a read: a rail carries one edge only. The rails taken so far, across every graph of the
  // save, are in `vergeben`; a rail met twice fails the stream with the save check's message.
  void pruefeSchienenVergabe(std::istream & ein, std::set<const CSchiene *> & vergeben) const;

protected:
  TKantenFeldListe & getKantenListe(const CKoordinate & feld) { return mKoordinate2KantenListe[feld]; }

private:
  friend class CWasserstandsVerwaltung;
  // The field an edge is indexed under: its rail's field.
  static CKoordinate getFeldVonKante(const CWegeKante & kante);
  void entferneKantenAberLasseMobileLeben(const std::list<CWegeKante *> & kanten);
  // The edge to put a mobile back on that ran from von to nach, or null.
  CWegeKante * getBesteKanteFuer(const CFloatVektor2D & von, const CFloatVektor2D & nach) const;
  void loescheIndizes();
  // After a read: the text's lists and indices hold together as the graph's own operations
  // expect them, or the stream fails with the save check's message.
  void pruefeGelesenes(std::istream & ein) const;
  static TRegistrierung<IWegeGraph> & alleWegeGraphen();
  // The rail-type prefix of this network's wait edges.
  virtual const std::string & getWarteKantenAnfangsString() const;
  // Called for every node the graph makes; the road graph marks its nodes as road nodes.
  virtual void markiereKnotenAlsKFZKnoten(CWegeKnoten & knoten);

  void fuegeZu(CWegeKnoten & knoten);
  void fuegeZu(CWegeKante & kante);
  void fuegeKnotenInKoordinate2KnotenListeEin(CWegeKnoten & knoten, const CKoordinate & feld);
  CWegeKante & erstelleTemporaereKante(const CWegeKnoten & knoten, const std::string & anfang,
                                       CKnotenListe & knotenListe, CKantenListe & kantenListe);
  void recycleTemporaereKante(CWegeKante & kante, CKnotenListe & knotenListe, CKantenListe & kantenListe);
  CWegeKnoten * sucheNaechstenKnoten(const CKoordinate & feld, const CFloatVektor2D & pixel, int radius,
                                     bool ohneZentrum);

  std::unique_ptr<CKnotenListe> mKnotenListe;
  std::unique_ptr<CKantenListe> mKantenListe;
  std::unique_ptr<CKnotenListe> mWarteKnotenListe;
  std::unique_ptr<CKantenListe> mWarteKantenListe;
  std::unique_ptr<CKnotenListe> mArbeitsKnotenListe;
  std::unique_ptr<CKantenListe> mArbeitsKantenListe;
  const std::string & mZugangsArt; // "KfzZugang", "UrlauberZugang", "AngestelltenZugang", "LuftZugang"
  std::multimap<CMapIterator, CWegeKante *> mQuerKanten;
  std::map<CKoordinate, TKnotenFeldListe> mKoordinate2KnotenListe;
  std::map<CFloatVektor2D, CWegeKnoten *> mPixelKoordinate2Knoten;
  std::map<CKoordinate, TKantenFeldListe> mKoordinate2KantenListe;
  std::uint64_t mGeneration = naechsteGeneration();
};

NORVELT_API std::ostream & operator<<(std::ostream & aus, const CWegeGraph & graph);
NORVELT_API std::istream & operator>>(std::istream & ein, CWegeGraph & graph);
// A graph held by another object: its access kind and a blank.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const IWegeGraph * graph);
// One word: the registered graph of that access kind, or null.
NORVELT_API std::istream & operator>>(std::istream & ein, IWegeGraph *& graph);
