#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CKoordinate.h"
#include "foundation/KFeld.h"
#include "simulation/NorveltAPI.h"
#include "simulation/factories/TRegistrierung.h"
#include "simulation/paths/CWegeKnotenID.h"
#include "simulation/paths/TWegeReferenz.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class CMobil;
class CSchienenTyp;
class CWegeKante;
class IGebaeude;

// A point of one path graph at an absolute pixel position (flat, without height). It knows its
// outgoing and incoming edges, the mobiles standing at it, and the building it belongs to; it owns
// none of them. Its identity is unique among the nodes of all graphs: references and saves use it,
// and a class-wide registry finds a node by it. The graph that made a node deletes it.
class NORVELT_API CWegeKnoten : public KFeld, public TWegeVerankert<CWegeKnoten>
{
public:
  using TKantenListe = std::vector<CWegeKante *>;
  using TMobilListe = std::vector<CMobil *>;

  // What the route search reads of one outgoing edge that is no loop, kept side by side so that
  // expanding a node reads one block instead of visiting each edge and its target.
  struct SAusgang
  {
    CWegeKante * mpKante = nullptr;
    const CWegeKnoten * mpZiel = nullptr; // null for an edge read with an end that named no node
    float mZielX = 0.0f;                  // the target's absolute pixel position
    float mZielY = 0.0f;
    float mLaenge = 0.0f;                 // the edge's length, as a float
    std::uint32_t mNummer = 0;            // the edge's id number
  };
  using TAusgaenge = std::vector<SAusgang>;

  CWegeKnoten();
  // Reads the node's text form, then registers and binds the references that name it.
  explicit CWegeKnoten(std::istream & ein);
  CWegeKnoten(const CWegeKnoten &) = delete;
  CWegeKnoten & operator=(const CWegeKnoten &) = delete;
  ~CWegeKnoten() override;

  const CWegeKnotenID & getKnotenID() const { return *mpKnotenID; }
  const std::string & getObjektID() const { return mpKnotenID->getText(); }
  // The id number, for tables indexed by node.
  std::uint32_t getNummer() const { return mNummer; }

  static CWegeKnoten * getKnoten(const CWegeKnotenID & id);
  static CWegeKnoten * getObjekt(const std::string & id);
  // False while another node holds the registry entry of this identity (a save that names one twice).
  bool hatEigeneID() const { return alleKnoten().finde(getObjektID()) == this; }
  static bool existiertObjekt(const CWegeKnoten * knoten);
  static const TRegistrierung<CWegeKnoten> & getAlleKnoten() { return alleKnoten(); }

  void fuegeZuWegfuehrend(CWegeKante & kante)
  {
    mWegfuehrendeVerbindungen.push_back(&kante);
    markiereAusgaengeVeraltet();
  }
  void fuegeZuHinfuehrend(CWegeKante & kante) { mHinfuehrendeVerbindungen.push_back(&kante); }
  void entferneWegfuehrend(CWegeKante & kante);
  void entferneHinfuehrend(CWegeKante & kante);
  const TKantenListe & getWegfuehrendeVerbindungen() const { return mWegfuehrendeVerbindungen; }
  const TKantenListe & getHinfuehrendeVerbindungen() const { return mHinfuehrendeVerbindungen; }
  int getAnzahlWegfuehrendeVerbindungen() const { return static_cast<int>(mWegfuehrendeVerbindungen.size()); }
  int getAnzahlHinfuehrendeVerbindungen() const { return static_cast<int>(mHinfuehrendeVerbindungen.size()); }
  int getAnzahlVerbindungen() const { return getAnzahlWegfuehrendeVerbindungen() + getAnzahlHinfuehrendeVerbindungen(); }
  bool hatWegfuehrendeKante() const { return !mWegfuehrendeVerbindungen.empty(); }
  // The outgoing edges that are no loops, in the order of getWegfuehrendeVerbindungen. Rebuilt on
  // the first call after this node's edge list, an outgoing edge's rail or target, or the position
  // of this node or of a target changed; valid until the next such change.
  const TAusgaenge & getAusgaenge() const
  {
    if (mAusgaengeVeraltet)
      baueAusgaengeAuf();
    return mAusgaenge;
  }
  // Called when something that getAusgaenge copies changed.
  void markiereAusgaengeVeraltet() { mAusgaengeVeraltet = true; }
  // An outgoing edge leads to ziel (the same object) on a rail of a type of that name.
  bool existiertWegfuehrendeVerbindung(const CWegeKnoten & ziel, const CSchienenTyp & typ) const;

  // A random outgoing edge; one draw even when there is one edge. Null at a node without outgoing
  // edges, which draws nothing.
  CWegeKante * getZufaelligeKante();
  // A random outgoing edge that is no loop, drawn at most 2n times; the last draw may still be a
  // loop. Null without outgoing edges.
  CWegeKante * getZufaelligeWegfuehrendeKante();
  // A random outgoing edge whose target is not on this node's field, or null without drawing.
  CWegeKante * getZufaelligeWegfuehrendeKanteAufAndereKoordinate();
  // Target of the longest regular or connection edge (strictly longer wins, first of equals), or null.
  CWegeKnoten * getLaengstenNaechstenKnotenUeberRegulaererKante();
  CWegeKnoten * getLaengstenNaechstenKnotenUeberVerbindungsKante();

  const CFloatVektor2D & getAbsolutePixelKoordinate() const { return mAbsolutePixelKoordinate; }
  void setAbsolutePixelKoordinate(const CFloatVektor2D & pixel);
  // The field under the node: its position shifted by half a field, to the nearest field origin.
  CKoordinate getFeldKoordinate() const;
  // Four probe points 5 pixels around the shifted position; a node on a field border lies on both.
  bool istAufFeldKoordinate(const CKoordinate & feld) const;

  bool hatGebaeude() const { return mpGebaeude != nullptr; }
  IGebaeude * getGebaeude() const { return mpGebaeude; }
  void setGebaeude(IGebaeude * gebaeude) { mpGebaeude = gebaeude; }
  void setIstNiemalsVerwaist(bool niemals) { mIstNiemalsVerwaist = niemals; }
  // No edges in or out, unless marked as never orphaned.
  bool istVerwaist() const;
  bool istKFZKnoten() const { return mIstKFZKnoten; }
  void setIstKFZKnoten() { mIstKFZKnoten = true; }

  void fuegeZuStationaeresMobil(CMobil & mobil) { mStationaereMobile.push_back(&mobil); }
  void entferneStationaeresMobil(CMobil & mobil);
  bool hatStationaeresMobil(const CMobil & mobil) const;
  int getAnzahlStationaereMobile() const { return static_cast<int>(mStationaereMobile.size()); }
  const TMobilListe & getStationaereMobile() const { return mStationaereMobile; }
  // Hands every standing mobile back to the factory that made it.
  void recycleStationaereMobile();
  // A game's teardown: lets go of its edges, standing mobiles and building without visiting any.
  void vergissVerknuepfungen();

  bool operator==(const CWegeKnoten & anderer) const { return this == &anderer; }

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CWegeKnoten & knoten);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CWegeKnoten & knoten);

private:
  static TRegistrierung<CWegeKnoten> & alleKnoten();
  // Registers under the identity (an earlier node of the same text stays) and binds references.
  void meldeAn();
  // Field of a shifted pixel position.
  static CKoordinate feldVon(const CFloatVektor2D & verschoben);
  CFloatVektor2D verschobenePosition() const;
  void baueAusgaengeAuf() const;
  // After the position changed: the lengths and targets that this and the neighbours copied.
  void markiereAusgaengeMitZielVeraltet();

  // First, so that the search finds the block's place and its flag in the node's first line.
  mutable TAusgaenge mAusgaenge;          // a copy for the route search, see getAusgaenge
  mutable bool mAusgaengeVeraltet = true;
  bool mIstNiemalsVerwaist = false;
  std::unique_ptr<CWegeKnotenID> mpKnotenID;
  std::uint32_t mNummer = 0;
  TKantenListe mWegfuehrendeVerbindungen; // in the order they were added
  TKantenListe mHinfuehrendeVerbindungen;
  TMobilListe mStationaereMobile;         // a mobile may stand in it twice
  CFloatVektor2D mAbsolutePixelKoordinate;
  IGebaeude * mpGebaeude = nullptr;
  bool mIstKFZKnoten = false;
};

// A reference to a node: "k", the identity and a blank; " k#0 " for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CWegeKnoten * knoten);
// "k" and an identity: the live node of that identity, or null (also for "#0").
NORVELT_API std::istream & operator>>(std::istream & ein, CWegeKnoten *& knoten);
