/*
 * Borrows an animation from the factory for the rectangle's lifetime; texture and texture
 * coordinates are both taken from the animation's current picture.
 */
#include "gui/drawing/CAnimierterRechteck.h"

#include "foundation/CDateiName.h"
#include "graphics/CAnimation.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/framework/views/CPavrinManager.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/factories/CAnimationsFabrik.h"

CAnimierterRechteck::CAnimierterRechteck(const CDateiName & animationsDatei)
{
  mpAnimation = &getPavrinManager().getNorveltManager().getAnimationsFabrik().produziere(animationsDatei);
  setzeRechteck(mpAnimation->getGrafikObjekt(), mpAnimation->getReferenzPunkt());
  setzeTexturKoordinaten(mpAnimation->getGrafikObjekt());
  mpAnimation->play();
}

CAnimierterRechteck::~CAnimierterRechteck()
{
  // Stopped first, so the factory does not get back a playing animation.
  mpAnimation->stop();
  getPavrinManager().getNorveltManager().getAnimationsFabrik().recycle(*mpAnimation);
}

IDirect3DTexture8 * CAnimierterRechteck::getTextur()
{
  // Only a CGrafikObjekt3D supplies a texture here; another kind of picture, or none, gives null.
  const auto * bild = dynamic_cast<const CGrafikObjekt3D *>(mpAnimation->getGrafikObjekt());
  return bild != nullptr ? bild->getTextur() : nullptr;
}

void CAnimierterRechteck::aktualisiere() { setzeTexturKoordinaten(mpAnimation->getGrafikObjekt()); }
