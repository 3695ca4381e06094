/*
 * Creates the inner billboard from a kind number and passes each billboard operation on to it. The
 * pointer is set only in the constructor, so the kind stays fixed for the object's life. Reference
 * point, picture, animation, phase and vertices are kept by the inner billboard alone; the wrapper
 * holds no copy that could drift from it. Since an unknown kind leaves the pointer null, each
 * forwarding method tests it first.
 */
#include "gui/drawing/AAufstellerHuelle.h"

#include "foundation/CLog.h"
#include "gui/drawing/CAufstellerMitDreieckBoden.h"
#include "gui/drawing/CAufstellerMitFeldBodenUndRueckwaenden.h"
#include "gui/drawing/CAufstellerMitRechteckBoden.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/CAufstellerOhneFeldBodenMitVorderwaenden.h"

#include <string>

AAufstellerHuelle::AAufstellerHuelle(int art, const char * name)
{
  // A new kind needs its own case here, otherwise its number ends in the default branch and the
  // wrapper stays empty.
  switch (art)
  {
    case mcAufstellerArtMitRechteckBoden:
      mpAufsteller = std::make_unique<CAufstellerMitRechteckBoden>();
      break;
    case mcAufstellerArtMitDreieckBoden:
      mpAufsteller = std::make_unique<CAufstellerMitDreieckBoden>();
      break;
    case mcAufstellerArtOhneBoden:
      mpAufsteller = std::make_unique<CAufstellerOhneBoden>();
      break;
    case mcAufstellerArtMitFeldBodenUndRueckwaenden:
      mpAufsteller = std::make_unique<CAufstellerMitFeldBodenUndRueckwaenden>();
      break;
    case mcAufstellerArtOhneFeldBodenMitVorderwaenden:
      mpAufsteller = std::make_unique<CAufstellerOhneFeldBodenMitVorderwaenden>();
      break;
    default:
      // The name is read only on this path, but it must not be null, because a std::string cannot
      // be built from a null pointer.
      CLog::fehler(std::string(name) + ": unbekannte Art " + std::to_string(art));
      break;
  }
}

AAufstellerHuelle::~AAufstellerHuelle() = default;

void AAufstellerHuelle::malen(IDirect3DDevice8 * device) const
{
  if (mpAufsteller)
    mpAufsteller->malen(device);
}

// Null can mean two things to the caller: there is no inner billboard, or the inner one has no
// texture to give.
IDirect3DTexture8 * AAufstellerHuelle::getTextur() { return mpAufsteller ? mpAufsteller->getTextur() : nullptr; }

void AAufstellerHuelle::setReferenzPunkt(const CFloatVektor2D & punkt)
{
  if (mpAufsteller)
    mpAufsteller->setReferenzPunkt(punkt);
}

void AAufstellerHuelle::setReferenzPunktGebaeude(int felder)
{
  if (mpAufsteller)
    mpAufsteller->setReferenzPunktGebaeude(felder);
}

void AAufstellerHuelle::setGrafik(const IGrafikObjekt * grafik)
{
  if (mpAufsteller)
    mpAufsteller->setGrafik(grafik);
}

void AAufstellerHuelle::setAnimation(const CAnimation * animation)
{
  if (mpAufsteller)
    mpAufsteller->setAnimation(animation);
}

void AAufstellerHuelle::setAnimationsPhase(int phase)
{
  // Without an inner billboard the value is dropped, not remembered, as the wrapper has no field
  // for it.
  if (mpAufsteller)
    mpAufsteller->setAnimationsPhase(phase);
}

void AAufstellerHuelle::setFarbe(std::uint32_t argb)
{
  if (mpAufsteller)
    mpAufsteller->setFarbe(argb);
}

SKnotenDaten * AAufstellerHuelle::getArray() const { return mpAufsteller ? mpAufsteller->getArray() : nullptr; }

const CAnimation * AAufstellerHuelle::getAnimation() const
{
  return mpAufsteller ? mpAufsteller->getAnimation() : nullptr;
}

const IGrafikObjekt * AAufstellerHuelle::getGrafik() const
{
  return mpAufsteller ? mpAufsteller->getGrafik() : nullptr;
}

int AAufstellerHuelle::getAnzahlKnotenProAufsteller() const
{
  // With 0 there is no vertex array either. Code that takes the triangle count as this number
  // minus 2 must rule out 0 first.
  return mpAufsteller ? mpAufsteller->getAnzahlKnotenProAufsteller() : 0;
}

const CFloatVektor2D & AAufstellerHuelle::getReferenzPunkt() const
{
  // The method returns a reference, so the fallback has to outlive the call. One constant origin
  // serves all empty wrappers; a local value would leave the reference dangling.
  static const CFloatVektor2D sUrsprung(0.0f, 0.0f);
  return mpAufsteller ? mpAufsteller->getReferenzPunkt() : sUrsprung;
}

void AAufstellerHuelle::berechneKnoten(float zVersatz)
{
  if (mpAufsteller)
    mpAufsteller->berechneKnoten(zVersatz);
}
