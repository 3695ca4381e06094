#pragma once

#include "foundation/CKoordinate.h"
#include "gui/drawing/AStrassenStueckWaehler.h"
#include "gui/drawing/AWegeVorschau.h"

#include <cstdint>
#include <memory>
#include <vector>

class CStrassenTexturSatz;

// Shows on the terrain how the road network would look with the road being dragged: every field
// whose road record the road would change, with the piece it would then show (crossings and stubs
// included) in the texture set of its ground, tinted white when the road can be built and red when
// it cannot. The road is laid on the private copy only and taken off again in the same frame.
//
// Drawn as the road tools' cursor instead, it marks the same fields over everything in the view,
// trees and buildings included, as a building being placed marks its ground: a field the player
// drags across is never hidden behind what stands on it.
class PAVRIN_API CStrassenBauVorschau : public AWegeVorschau
{
public:
  enum class EDarstellung
  {
    Strasse,  // the road's pieces on the ground, among the terrain's drawers
    Markierung // plain marks of the fields over everything, as the cursor
  };
  // Marks of a field the road can take and of one it cannot.
  static constexpr std::uint32_t mcFarbeMarkeMoeglich = 0x70FFFFFF;
  static constexpr std::uint32_t mcFarbeMarkeUnmoeglich = 0x90FF0000;

  // One field the preview shows.
  struct SFeld
  {
    CKoordinate mKoordinate;
    unsigned int mStueck = 0;      // the piece of the field with the planned road
    unsigned int mUntergrund = 0;  // of the field, for its texture set
    std::uint32_t mFarbe = 0;      // ARGB tint
  };

  // strassenArt: mcSA_SpielerStrasse, mcSA_KartenStrasse or mcSA_Fussweg.
  explicit CStrassenBauVorschau(unsigned int strassenArt, EDarstellung darstellung = EDarstellung::Strasse);
  ~CStrassenBauVorschau() override;

  void berechneNeu() override {}
  void malen() override;

  // The fields of one frame in walking order; afterwards the private copy is the real map again.
  std::vector<SFeld> berechneFelder();

private:
  void malenFeld(const SFeld & feld) const;

  std::unique_ptr<AStrassenStueckWaehler> mpWaehler;
  EDarstellung mDarstellung;
};
