#pragma once

#include "gui/drawing/AKnotenRechteck.h"

class CAnimation;
class CDateiName;

// A picture rectangle that plays an animation of its own from construction to destruction; its
// owner calls aktualisiere before drawing so that the texture follows the current step. The size
// stays that of the picture it was built with.
class PAVRIN_API CAnimierterRechteck : public AKnotenRechteck
{
public:
  explicit CAnimierterRechteck(const CDateiName & animationsDatei);
  CAnimierterRechteck(const CAnimierterRechteck &) = delete;
  CAnimierterRechteck & operator=(const CAnimierterRechteck &) = delete;
  ~CAnimierterRechteck() override;

  IDirect3DTexture8 * getTextur() override;
  virtual void aktualisiere();
  const CAnimation * getAnimation() const { return mpAnimation; }

private:
  CAnimation * mpAnimation = nullptr; // produced by the module's animation factory, handed back at the end
};
