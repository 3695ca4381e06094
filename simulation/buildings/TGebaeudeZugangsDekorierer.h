#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/CKantenReferenz.h"
#include "simulation/paths/CKnotenReferenz.h"

#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CMapVeraenderung;
class CSchleuse;
class CWegeGraph;

// The add-on that gives a building its entrance on one path network (staff footpaths, roads or
// guests' footpaths). The building gets one entry node, named after the whole building and never
// removed as orphaned, and every path node on the ring of fields along its four sides is joined
// to it by an access edge (node to entrance) and an exit edge (entrance to node). The joins follow
// the paths: a path built beside the building is joined, a path demolished there takes its edges
// along; in the deep sea a lock built beside it is joined too. With the global flag
// "FussgaengerLaufenInDieHaeuser" the nodes on the building's own fields are joined instead, and
// a change beside the building is looked up on the field behind it.
//
// It does not decide who may use the entrance: that is the cost of the two rail types for each
// moving object. Other add-ons (change points, sources, sinks) find the entrance by asking the
// chain for the node of this network's access kind.
//
// TGraph is the graph class of the network; the three concrete classes answer it and supply the
// add-on name and the rail types.
template <class TGraph>
class NORVELT_API TGebaeudeZugangsDekorierer : public AGebaeudeDekorierer
{
public:
  using TMapVeraenderungen = std::list<CMapVeraenderung>;
  using TFeldListe = std::list<CMapIterator>;
  using TKantenListe = std::list<CKantenReferenz>;

  TGebaeudeZugangsDekorierer(const TGebaeudeZugangsDekorierer & anderer);
  TGebaeudeZugangsDekorierer & operator=(const TGebaeudeZugangsDekorierer &) = delete;
  // Removes the entry node with every edge at it, and ends the subscriptions.
  ~TGebaeudeZugangsDekorierer() override;

  // This network's question (its access kind is the add-on name) is answered here, any other is
  // passed inward.
  CWegeKnoten * getZugangsKnoten(const std::string & zugangsName) const override;
  // Joined: the entry node has at least one edge leading away.
  bool hatZugang(const std::string & zugangsName) const override;
  // Places the building and, the first time, builds the ring, the entry node and its joins;
  // without a game's path system it only places the building.
  void setKoordinaten(const CKoordinate & koordinate) override;
  void speicherDekorierer(std::ostream & aus) const override;
  // Reads what speicherDekorierer wrote; builds nothing. A text cut short leaves the stream
  // failed and keeps what was read.
  void ladeDekorierer(std::istream & ein) override;

  virtual void verbindeZugangsKnoten();
  virtual TGraph & getWegeGraph() const = 0;

  void setZugangsSchienenTyp(std::string name) { mZugangsSchienenTyp = std::move(name); }
  void setAusgangsSchienenTyp(std::string name) { mAusgangsSchienenTyp = std::move(name); }
  const std::string & getZugangsSchienenTyp() const { return mZugangsSchienenTyp; }
  const std::string & getAusgangsSchienenTyp() const { return mAusgangsSchienenTyp; }

  const TFeldListe & getRandFelder() const { return mRandFelder; }
  // The ring along the four sides of the building where it stands now, in the order the access keeps it.
  std::vector<CKoordinate> getRandKoordinaten() const;
  const TFeldListe & getGebaeudeFelder() const { return mGebaeudeFelder; }
  const std::map<CMapIterator, TKantenListe> & getVerbindungsKanten() const { return mVerbindungsKanten; }
  const std::map<CMapIterator, CKnotenReferenz> & getFeldKnoten() const { return mFeldKnoten; }
  const std::map<CKoordinate, CMapIterator> & getRandFeldZuGebaeudeFeld() const { return mRandFeldZuGebaeudeFeld; }
  bool istAngemeldet() const { return mpVerbindungMapVeraenderung != nullptr; }
  bool istAnSchleusenAngemeldet() const { return mpVerbindungSchleuseErstellt != nullptr; }

protected:
  TGebaeudeZugangsDekorierer(const std::string & addOnName, const std::string & zugangsSchienenTyp,
                             const std::string & ausgangsSchienenTyp);

  void verbindeMitKnotenAufFeldern(const TFeldListe & felder);
  // The network's graph from the path system, without a virtual call: the destructor needs it
  // after the concrete class is gone.
  static TGraph & holeWegeGraph();

private:
  void erstelleRandFelder();
  void erstelleGebaeudeFelder();
  void erstelleZugangsKnoten();
  void anmeldenAnEreignisse();
  void abmeldenVonEreignissen();
  CHimmelsRichtung getRichtungZumGebaeude(const CMapIterator & feld) const;
  // The border fields whose coordinate one of the changes names, in ring order.
  TFeldListe getGeaenderteRandFelder(const TMapVeraenderungen & veraenderungen) const;
  // With the flag, the building fields behind the border fields (a field without one is skipped);
  // otherwise the border fields themselves.
  TFeldListe getZuVerbindendeFelder(const TFeldListe & randFelder) const;
  void entferneVerbindungenAufFeldern(const TFeldListe & felder);
  bool istEigenesOderFreiesFeld(const CMapIterator & feld) const;

  void wennMapVeraenderung(const TMapVeraenderungen & veraenderungen);
  void wennWegeAbgerissen(const TMapVeraenderungen & veraenderungen);
  void wennSchleuseErstellt(CSchleuse * schleuse);

  using TFelderBehandler = CEreignisBehandler1<TGebaeudeZugangsDekorierer, const TMapVeraenderungen &>;
  using TSchleusenBehandler = CEreignisBehandler1<TGebaeudeZugangsDekorierer, CSchleuse *>;

  std::unique_ptr<TFelderBehandler> mpVerbindungMapVeraenderung; // null while not subscribed
  std::unique_ptr<TFelderBehandler> mpVerbindungWegeAbgerissen;
  std::unique_ptr<TSchleusenBehandler> mpVerbindungSchleuseErstellt; // only in the deep sea
  CKnotenReferenz mZugangsKnoten;
  std::map<CMapIterator, CKnotenReferenz> mFeldKnoten; // never filled here; read and written back as it is
  std::string mZugangsSchienenTyp;                      // rail type of the edges node -> entrance
  std::string mAusgangsSchienenTyp;                     // rail type of the edges entrance -> node
  TFeldListe mRandFelder;                               // the ring along the four sides
  TFeldListe mGebaeudeFelder;                           // only with the flag; not saved
  std::map<CKoordinate, CMapIterator> mRandFeldZuGebaeudeFeld;
  std::map<CMapIterator, TKantenListe> mVerbindungsKanten; // the edges made, by the field of the node joined
};

class CWegeGraphFusswegeAngestellte;
class CWegeGraphFahrbahnen;
class CWegeGraphFusswegeUrlauber;
template <>
CWegeGraphFusswegeAngestellte & TGebaeudeZugangsDekorierer<CWegeGraphFusswegeAngestellte>::holeWegeGraph();
template <>
CWegeGraphFahrbahnen & TGebaeudeZugangsDekorierer<CWegeGraphFahrbahnen>::holeWegeGraph();
template <>
CWegeGraphFusswegeUrlauber & TGebaeudeZugangsDekorierer<CWegeGraphFusswegeUrlauber>::holeWegeGraph();
extern template class TGebaeudeZugangsDekorierer<CWegeGraphFusswegeAngestellte>;
extern template class TGebaeudeZugangsDekorierer<CWegeGraphFahrbahnen>;
extern template class TGebaeudeZugangsDekorierer<CWegeGraphFusswegeUrlauber>;
