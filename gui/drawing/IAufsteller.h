#pragma once

#include "foundation/CFloatVektor2D.h"
#include "gui/drawing/IGrafikKnotenObjekt.h"
#include "gui/drawing/SKnotenDaten.h"

class CAnimation;
class IGrafikObjekt;

// A billboard: one frame of a picture or an animation standing upright in the scene, its lower part
// laid on the ground so that it takes part in the depth test. It knows nothing of where it stands:
// the drawer sets the texture and the object transform, then asks it to draw.
class IAufsteller : public IGrafikKnotenObjekt
{
public:
  virtual void setReferenzPunkt(const CFloatVektor2D & punkt) = 0;
  // The ground line felder × 44 rows above the picture's bottom edge, at x = 0.
  virtual void setReferenzPunktGebaeude(int felder) = 0;
  virtual void setGrafik(const IGrafikObjekt * grafik) = 0;
  virtual void setAnimation(const CAnimation * animation) = 0;
  // A fixed frame; −1 follows the animation.
  virtual void setAnimationsPhase(int phase) = 0;
  virtual void setFarbe(std::uint32_t argb) = 0;
  virtual SKnotenDaten * getArray() const = 0;
  virtual const CAnimation * getAnimation() const = 0;
  virtual const IGrafikObjekt * getGrafik() const = 0;
  virtual int getAnzahlKnotenProAufsteller() const = 0;
  virtual const CFloatVektor2D & getReferenzPunkt() const = 0;
  // Once per change of picture, animation or reference point; a repeated call does nothing.
  virtual void berechneKnoten(float zVersatz) = 0;
};
