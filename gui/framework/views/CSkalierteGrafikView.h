#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"
#include "gui/framework/views/CTView.h"

#include <cstdint>
#include <string>

class CRechteck;
class CViewRechteck;
class IGrafikObjekt;

// Shows one picture stretched to a target size. Its hit test follows the picture's transparent
// pixels, so a button built on it reacts only where it is drawn. A picture the view loaded itself goes
// back to the engine with the view; one handed in stays the caller's unless the release flag is set.
class PAVRIN_API CSkalierteGrafikView : public CTView
{
public:
  CSkalierteGrafikView(const CRechteck & rechteck, IGrafikObjekt & grafik, const CIntvector2D & sollGroesse);
  CSkalierteGrafikView(const CViewRechteck & rechteck, const CIntvector2D & sollGroesse, IGrafikObjekt * grafik);
  CSkalierteGrafikView(const CRechteck & rechteck, const CIntvector2D & sollGroesse, const std::string & datei,
                       std::uint32_t farbe, bool maske);
  CSkalierteGrafikView(const CViewRechteck & rechteck, const CIntvector2D & sollGroesse, const std::string & datei,
                       std::uint32_t farbe, bool maske);
  ~CSkalierteGrafikView() override;

  void zeigeDich() override;
  // Transparent where the picture is and no visible child covers the point with an opaque pixel.
  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;

  // The replaced picture is not released: a caller that swaps pictures keeps them.
  void setGrafikObjekt(IGrafikObjekt & grafik);
  IGrafikObjekt & getGrafikObjekt() const { return *mpGrafik; }
  // Picture size divided by target size; 0 on an axis whose target size is not positive.
  const CFloatVektor2D & getSkalierung() const { return mSkalierung; }
  const CIntvector2D & getSollGroesse() const { return mSollGroesse; }
  // Without recomputing the scaling.
  void setSollGroesse(const CIntvector2D & groesse) { mSollGroesse = groesse; }
  void setGrafikObjektBeimZerstoerenLoeschen(bool loeschen) { mGrafikLoeschen = loeschen; }
  // The colour the engine modulates the picture with: 0xffffffff leaves it unchanged.
  void setAlphawert(std::uint32_t farbe) { mFarbe = farbe; }

protected:
  void setNeueGroesse(const CIntvector2D & groesse) override;

private:
  void berechneSkalierung();
  void installiereStrategie();

  CIntvector2D mSollGroesse;
  IGrafikObjekt * mpGrafik; // never null
  bool mGrafikLoeschen = false;
  CFloatVektor2D mSkalierung{1.0f, 1.0f};
  std::uint32_t mFarbe = 0xffffffffu;
};
