#pragma once

#include "foundation/CHimmelsRichtung.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/ABauFlaeche.h"

#include <iosfwd>
#include <vector>

class CMap;
class CStrassenBauFlaechenIterator;

// A build area whose walk is not its whole parallelogram but the fields a road will take: the
// L-shaped route of a road dragged between two fields, or the ring round an area. It answers
// whether a road of a kind (1 player road, 2 map road, 4 footpath) may be built and builds it:
// every walked field gets the kind with the pieces that join it to its neighbours of the same kind
// (which get the piece back), and every changed field is recorded for the caller, who fires the
// map's change event. Money is the commands' business, as are the error texts the player sees.
//
// Fields off the map are never changed.
class NORVELT_API AStrassenBauFlaeche : public ABauFlaeche
{
public:
  AStrassenBauFlaeche(const AStrassenBauFlaeche & andere);
  ~AStrassenBauFlaeche() override;

  // On the map, no building, flat enough, dry, no rock, and no player road on beach in the beach
  // setting; a blocked route fails.
  bool istStrasseBauenMoeglich(unsigned int strassenArt) const;
  // Why a road of the kind may not be built, in the player's words (Windows-1252); null when it may.
  const char * warumKeineStrasse(unsigned int strassenArt) const;
  // A footpath in the deep sea needs every field flat; otherwise the walk's own judgement.
  bool istEbenGenugFuerStrassen(unsigned int strassenArt) const;
  // No field to walk: a blocked route.
  bool istLeer() const;
  // Every walked field is on the map, free of other kinds' curves and crossings (and, for a road,
  // of other roads) and, with a player, in the player's catchment.
  bool kannStrasseVollstaendigGebautWerden(unsigned int strassenArt) const;
  // Lays the road on every walked field that allows it; no test beyond that.
  void StrasseBauenOhneSicherheitsabfrage(unsigned int strassenArt);
  // The walked fields that building gives the kind anew: those it does not skip that do not carry
  // the kind yet. Laying one field never changes whether another is skipped, so this is known
  // before building.
  int getAnzahlNeuerStrassenFelder(unsigned int strassenArt) const;
  // The walked fields that carry the kind once built: those it lays and those that carry it already
  // (not those it skips, such as a car road's field in a footpath's way).
  std::vector<CKoordinate> getFelderDerStrassenArt(unsigned int strassenArt) const;

  // The route walk, or null for a ring area.
  const CStrassenBauFlaechenIterator * getStrassenBauIterator() const;
  // The route's ends; a ring area answers its anchor for both.
  CKoordinate getStartKoordinate() const;
  CKoordinate getEndKoordinate() const;

protected:
  AStrassenBauFlaeche(CMap * map, const CKoordinate & start, const CKoordinate & ende);
  AStrassenBauFlaeche(const ABauFlaeche & flaeche, const CKoordinate & start, const CKoordinate & ende);
  // The area's geometry with a plain walk and no route.
  explicit AStrassenBauFlaeche(const ABauFlaeche & flaeche);
  // The build area's text form, then the route's; the route replaces the plain walk read first.
  explicit AStrassenBauFlaeche(std::istream & ein);

private:
  void setzeRoute(CMap * map, const CKoordinate & start, const CKoordinate & ende);

  static bool istStrassenArt(unsigned int strassenArt);
  bool stoerenStueckeAndererStrassenArten(const CHimmelsRichtung & richtung, const CHimmelsRichtung & gegenRichtung,
                                          unsigned int strassenArt) const;
  bool sindAndereStrassenArtenImWeg(unsigned int strassenArt) const;
  unsigned int StrassenStueckErmitteln(const CHimmelsRichtung & richtung, unsigned int strassenArt);
  bool versucheStrasseZuErgaenzen(unsigned int strassenArt, const CHimmelsRichtung & richtung);
  bool istAusserhalbDesSpielerGebiets(const CKoordinate & feld) const;
  // Building leaves the field the cursor stands on alone: off the map, another kind in the way, or
  // outside the player's catchment.
  bool wirdBeimBauenUebersprungen(unsigned int strassenArt) const;
};

// The build area's text form, then a route text form (for a ring area one from its anchor to its
// anchor, whose build-area part is the ring's geometry), then " ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const AStrassenBauFlaeche & flaeche);
