/*
 * Declares the interface through which callers build, query and clear one path graph of nodes and
 * the edges that lead from a source to a target node. Both nodes must exist before erstelleKante
 * can join them. Mobiles on a field are handled by pairs of calls: a nimm call collects them in
 * the caller's container, and the matching versuche call takes that container to put them back.
 */
#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/ISchnittstelle.h"
#include "simulation/NorveltAPI.h"

#include <list>
#include <map>
#include <string>

class CBewegteMobileListe;
class CKantenListe;
class CKnotenListe;
class CKoordinate;
class CMapIterator;
class CMobil;
class CSchiene;
class CWegeKante;
class CWegeKnoten;

// How moving objects and the path system see one path graph.
class NORVELT_API IWegeGraph : public ISchnittstelle
{
public:
  // Standing mobiles lifted off a field, under the pixel position of the node they stood on.
  using TStehendeMobile = std::multimap<CFloatVektor2D, CMobil *>;

  ~IWegeGraph() override = default;

  virtual CWegeKante & erstelleKante(CWegeKnoten & quelle, CWegeKnoten & ziel, CSchiene & schiene) = 0;
  virtual CWegeKnoten & erstelleKnoten(const CFloatVektor2D & pixel) = 0;
  virtual CKantenListe & getKantenListe() = 0;
  virtual void getQuerKanten(const CMapIterator & feld, std::list<CWegeKante *> & ergebnis) = 0;
  virtual CKnotenListe & getKnotenListe() = 0;
  virtual const std::string & getZugangsArt() const = 0;
  virtual int getAnzahlKanten() const = 0;
  virtual int getAnzahlKnoten() const = 0;
  virtual void entferneVerwaisteKnoten(const CMapIterator & feld) = 0;
  virtual void entferne(CWegeKante & kante) = 0;
  virtual void entferne(CWegeKnoten & knoten) = 0;
  // Hands back a pointer where getKnotenListe gives a reference, so callers have to allow for
  // null.
  virtual const std::list<CWegeKnoten *> * getKnotenListeConst(const CKoordinate & feld) const = 0;
  virtual bool gibtKnotenBeiFeldKoordinate(const CKoordinate & feld) const = 0;
  virtual CWegeKante & erstelleArbeitsKante(const CWegeKnoten & knoten, const std::string & anfang) = 0;
  // Counterpart of erstelleArbeitsKante; waiting edges go back through recycleWarteKante instead.
  virtual void recycleArbeitsKante(CWegeKante & kante) = 0;
  virtual CWegeKante & erstelleWarteKante(const CWegeKnoten & knoten) = 0;
  virtual void recycleWarteKante(CWegeKante & kante) = 0;
  // The container is a multimap, so several mobiles from the same pixel position each keep their
  // own entry.
  virtual void nimmStationaereMobileMitFeinKoordinateAufFeldHoch(const CKoordinate & feld,
                                                                 TStehendeMobile & stehende) = 0;
  virtual void versucheStationaereMobileWiederHinzusetzen(TStehendeMobile & stehende) = 0;
  virtual void nimmBewegendeMobileAufFeldHoch(const CKoordinate & feld, CBewegteMobileListe & bewegte) = 0;
  virtual void versucheBewegendeMobileWiederHinzusetzen(CBewegteMobileListe & bewegte) = 0;
  virtual void dump() const = 0;
};
