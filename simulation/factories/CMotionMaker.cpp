/*
 * Turns one rail type into an animation type by walking the rail's positions, picking a frame for
 * each and appending its picture as a step. The frame list decides what is possible: without it
 * nothing is built, and a caller can ask beforehand whether it knows the movement kind. The
 * heading comes from the rail, the place in the cycle from the position.
 */
#include "simulation/factories/CMotionMaker.h"

#include "foundation/CLog.h"
#include "graphics/CAnimationsFrameListe.h"
#include "graphics/IGrafik.h"
#include "graphics/IGrafikObjekt.h"
#include "simulation/mobiles/CSchienenTyp.h"

CMotionMaker::CMotionMaker(CAnimationsFabrik & fabrik) : mAnimationsFabrik(fabrik) {}

CMotionMaker::CMotionMaker(CAnimationsFrameListe & frames, CAnimationsFabrik & fabrik)
  : mAnimationsFabrik(fabrik), mpFrames(&frames)
{
}

bool CMotionMaker::istAnimationsErstellungMoehlich(const CSchienenTyp & typ) const
{
  return mpFrames != nullptr && mpFrames->istBewegungsTypEnthalten(typ.getBewegungsTyp());
}

CAnimationsTyp CMotionMaker::erstelleAnimationsTyp(const CSchienenTyp & typ)
{
  CAnimationsTyp animation;
  if (mpFrames == nullptr)
    return animation;
  const std::string & bewegungsTyp = typ.getBewegungsTyp();
  animation.setName(mpFrames->getName() + "_" + typ.getName());
  IGrafik * grafik = getGrafikEngine();
  if (grafik == nullptr)
  {
    CLog::fehler("Bewegungsmacher: ohne Grafikmodul keine Bilder fuer \"" + animation.getName() + "\"");
    return animation;
  }
  CAnimationsFrame letzter;
  for (int i = 0; i < typ.getLaenge(); ++i)
  {
    letzter = findeBestPassendenFrame(typ, i, bewegungsTyp, letzter);
    const CRechteck ausschnitt = letzter.getAuschnitt();
    IGrafikObjekt & bild = grafik->produziereGrafikObjektAusDatei(letzter.getGrafikDateiName(), 0, false, &ausschnitt);
    animation.fuegeAnimationsSchrittZu(bild);
  }
  // The whole animation has one frequency and one reference point, taken from the last position's
  // frame; a rail of length 0 leaves those of a default frame.
  animation.setAnimationsFrequenz(letzter.getFrequenz());
  animation.setReferenzPunkt(letzter.getReferenzPunkt());
  return animation;
}

CAnimationsFrame CMotionMaker::findeBestPassendenFrame(const CSchienenTyp & typ, int position,
                                                       const std::string & bewegungsTyp, const CAnimationsFrame &)
{
  const CGrad richtung = typ.getAusrichtungAufFeldNachLaenge(position);
  // The cycle repeats along the rail: with a maximum of 5, position 7 asks for sequence number 2.
  const int sequenzNummer = position % getMaximaleSequenzNummer(bewegungsTyp);
  const CAnimationsFrame * frame = mpFrames->getFrame(richtung, bewegungsTyp, sequenzNummer);
  return frame != nullptr ? *frame : CAnimationsFrame();
}

int CMotionMaker::getMaximaleSequenzNummer(const std::string & bewegungsTyp) const
{
  const int anzahl = mpFrames->getMaximaleSequenzNummer(bewegungsTyp);
  // At least 1, because the caller takes a remainder by this value and 0 would be a division by
  // zero.
  return anzahl > 0 ? anzahl : 1;
}
