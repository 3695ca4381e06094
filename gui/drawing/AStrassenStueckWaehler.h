#pragma once

#include "gui/framework/PavrinAPI.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/paths/KStrassen.h"

class CFeld;

// Which road piece a field shows for one road kind. Normally the field's own connection mask; a
// road (not a footpath) crossed by a footpath shows a crossing piece instead, and a road that ends on
// a gravel track passing through shows a short stub. Used by the road drawers and the road previews;
// it reads the setting once, at construction, and changes nothing.
class PAVRIN_API AStrassenStueckWaehler : public KStrassen,
                                          public ASimulationsKlientExtern,
                                          public ASimulationsParameterKlient
{
public:
  // strassenArt: mcSA_SpielerStrasse, mcSA_KartenStrasse or mcSA_Fussweg.
  explicit AStrassenStueckWaehler(unsigned int strassenArt);
  virtual ~AStrassenStueckWaehler() = default;

  // 0 to 15 (the mask), 16/17 (crossed by a footpath) or 18 to 21 (stub onto a gravel track).
  unsigned int berechneStueck(const CFeld & feld) const;
  // Whether a road kind that the setting draws with this graphics kind (on ground 0) is in the field.
  bool hatStrasseDerGrafikArt(const CFeld & feld, unsigned int grafikArt) const;
  // The same, but only a kind that leaves the field in exactly one direction.
  bool hatSackgasseDerGrafikArt(const CFeld & feld, unsigned int grafikArt) const;

  unsigned int getStrassenArt() const { return mStrassenArt; }
  unsigned int getGrafikArt() const { return mGrafikArt; }

private:
  // The setting's graphics kind of a road kind on ground 0; without a setting the usual look.
  static unsigned int grafikArtVon(unsigned int strassenArt);

  unsigned int mStrassenArt;
  unsigned int mGrafikArt; // of the road kind on ground 0, fixed at construction
};
