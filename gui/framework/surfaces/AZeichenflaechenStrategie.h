#pragma once

#include "foundation/CFloatVektor2D.h"
#include "gui/framework/surfaces/CAllgemeineViewStrategie.h"
#include "gui/framework/surfaces/IZeichenflaechenStrategie.h"

// What the four surface strategies share: the current surface (the factory's null surface until the
// first one is made) and the scaling for the surfaces to come. The strategy does not own its surface:
// it gives it back to the factory when it makes the next one and when it ends.
class PAVRIN_API AZeichenflaechenStrategie : public CAllgemeineViewStrategie, public IZeichenflaechenStrategie
{
public:
  explicit AZeichenflaechenStrategie(CTView * view);
  // A copy serves the same view with the same scaling, but starts on the null surface: the surface
  // stays the original's, and two owners would give it back twice.
  AZeichenflaechenStrategie(const AZeichenflaechenStrategie & vorlage);
  AZeichenflaechenStrategie & operator=(const AZeichenflaechenStrategie &) = delete;
  ~AZeichenflaechenStrategie() override;

  void setSkalierung(const CFloatVektor2D & skalierung) override;
  CZeichenflaeche & getZeichenflaeche() override;
  const CFloatVektor2D & getSkalierung() const override;

protected:
  // Gives the current surface back; afterwards it is the null surface.
  void gibZeichenflaecheZurueck();

  CZeichenflaeche * mpZeichenflaeche;
  CFloatVektor2D mSkalierung{1.0f, 1.0f};
};
