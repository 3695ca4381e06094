#pragma once

#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CBauFlaeche.h"

#include <iosfwd>

class CGebaeudeTyp;
class CMap;
class ISpieler;

// The ground of a player's construction or demolition site. Its owner may build only where the
// area's west corner field lies in the catchment area of one of the owner's information offices.
// The owner bounds building alone; terrain, ground and tree changes keep the base's own player.
class NORVELT_API CBauFlaecheSpieler : public CBauFlaeche
{
public:
  // The area a building of the type covers at the anchor.
  CBauFlaecheSpieler(CMap * map, CKoordinate anfang, const CGebaeudeTyp & typ, ISpieler & besitzer);
  CBauFlaecheSpieler(const CBauFlaecheSpieler & andere) = default;
  // The base's text form, then the owner. An owner that is not among the players fails the stream.
  explicit CBauFlaecheSpieler(std::istream & ein);
  ~CBauFlaecheSpieler() override = default;

  // Only an area read from a broken text has none.
  bool hatBesitzer() const { return mBesitzer != nullptr; }
  ISpieler & getSpieler() const { return *mBesitzer; }
  // Whether the area names the player, as its owner or as the base's player.
  bool nenntSpieler(const ISpieler & spieler) const;
  // A departing player's heir takes the area over wherever it names him.
  void uebergebe(const ISpieler & gehender, ISpieler & erbe);

  // The build area's own tests, then the catchment test of the anchor (passed in edit mode). Both
  // run; when both fail, the catchment's reason is the one left.
  bool istGebaeudeBauenMoeglich(const CGebaeudeTyp & typ) const override;

  friend NORVELT_API std::istream & operator>>(std::istream & ein, CBauFlaecheSpieler & flaeche);

private:
  ISpieler * mBesitzer = nullptr;
};

// The base's text form, the owner reference and " ".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBauFlaecheSpieler & flaeche);
// The owner reference only: the stream constructor has read the base before.
NORVELT_API std::istream & operator>>(std::istream & ein, CBauFlaecheSpieler & flaeche);
