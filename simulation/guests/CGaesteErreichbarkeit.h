#pragma once

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

class CBauFlaeche;
class CMap;
class CMobilTyp;
class CWegeKnoten;
class IGebaeude;
class IWegeGraph;

// What guests can walk to from each information office, by their own rules: the guests' graph (no
// car road), the guests' edge rule (CMobil::SKantenRegel: no building walked through but an office,
// no flooded tube). The bus brings every guest to an office, so this is the one answer to "can guests
// walk there" for everything the player is told: a dragged path, a building's place, the notice and
// the building's window. It needs no guest on the map.
//
// An office's walk is kept with the generation of the networks it was made on
// (IWegeSystem::getGenerationDerUrlauberWege: every edge laid, taken or flooded counts) and walked
// again only when that changed; asking for a frame or a building while nothing changed costs no
// walk. It decides nothing for the guests themselves: each still judges his own booking.
//
// One belongs to each game (the simulation object owns it); a demolished office's walk goes with it.
class NORVELT_API CGaesteErreichbarkeit
{
public:
  // The nodes guests reach from one office: the footpath nodes (and the offices walked through) and
  // the buildings' nodes whose way in starts at one of them.
  struct SNetz
  {
    std::uint64_t mGeneration = 0;
    std::unordered_set<const CWegeKnoten *> mKnoten;
    std::unordered_set<const CWegeKnoten *> mZugaenge;
    // The fields that hold one of mKnoten, found when first asked for (while a path is dragged that
    // joins nothing) and kept with the walk.
    mutable std::vector<CKoordinate> mFelder;
    mutable bool mFelderBekannt = false;
  };

  CGaesteErreichbarkeit();
  ~CGaesteErreichbarkeit();
  CGaesteErreichbarkeit(const CGaesteErreichbarkeit &) = delete;
  CGaesteErreichbarkeit & operator=(const CGaesteErreichbarkeit &) = delete;

  // The office's walk on this generation of the networks, walked now if it is older; null for a
  // building without a node on the guests' graph.
  const SNetz * getNetz(const IGebaeude & buero, IWegeGraph & graph, std::uint64_t generation, const CMobilTyp & gast);
  // Whether one of the field's nodes on the guests' graph is in the walk.
  static bool istFeldImNetz(const SNetz & netz, IWegeGraph & graph, const CKoordinate & feld);
  // Whether a field beside the area, edge to edge (a corner is no way), is in the walk: a building
  // there is joined to the nodes of those fields.
  static bool istFlaecheAmNetz(const SNetz & netz, IWegeGraph & graph, CMap * map, const CBauFlaeche & flaeche);

  // Why a building on the area would not be joined to the walk, as the player reads it (German,
  // Windows-1252), judged by the fields beside it edge to edge: a footpath there that water floods, a
  // footpath not joined to the office's, only a car road, or no way at all.
  static const char * getGrundOhneAnschluss(const SNetz & netz, IWegeGraph & graph, CMap * map,
                                            const CBauFlaeche & flaeche);

  // Steps from field to field along the map's axes.
  static int getSchritte(const CKoordinate & a, const CKoordinate & b);
  // The walk's field nearest to the field (the fewest steps along the map's axes), or false when the
  // walk holds no field.
  static bool findeNaechstesFeld(const SNetz & netz, IWegeGraph & graph, CMap & map, const CKoordinate & feld,
                                 CKoordinate & naechstes);

  bool hatNetz(std::uint32_t bueroID) const { return mNetze.count(bueroID) != 0; }
  std::size_t getAnzahlNetze() const { return mNetze.size(); }
  // Walks made so far, for the tests that hold the count still while nothing changes.
  std::uint64_t getAnzahlSuchen() const { return mAnzahlSuchen; }

private:
  void wennGebaeudeWirdRecycled(IGebaeude & gebaeude);

  std::map<std::uint32_t, SNetz> mNetze; // by the office's building id
  std::uint64_t mAnzahlSuchen = 0;
  std::unique_ptr<CEreignisVerbindung1<IGebaeude &>> mpBehandlerRecycled; // on the factory's demolition event
};
