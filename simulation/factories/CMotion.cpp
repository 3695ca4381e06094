/*
 * Moves an animation along a rail in step with the clock. Registering hands the clock a callback;
 * each call while playing advances the picture first and the rail position second, and the new
 * position decides whether the sound is asked for. Playing and being registered are separate
 * states: a motion advances by the clock only when it has both, and stopping a playing one ends
 * both.
 */
#include "simulation/factories/CMotion.h"

#include "foundation/CLog.h"
#include "foundation/CTaktgeber.h"
#include "graphics/CAnimationsTaktVerbindung.h"
#include "simulation/factories/CMotionTyp.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CSchiene.h"

#include <algorithm>

CMotion::CMotion(const CAnimationsTyp & typ, CSchiene & schiene, const CAnimationsFabrik & fabrik)
  : CAnimation(typ), mpSchiene(&schiene), mAnimationsFabrik(fabrik)
{
  setLoop(false);
}

CMotion::CMotion(const CMotionTyp & typ, const CAnimationsFabrik & fabrik) : CAnimation(typ), mAnimationsFabrik(fabrik)
{
  setLoop(false);
}

CMotion::CMotion(const CMotion & andere)
  : CAnimation(andere),
    mpSchiene(andere.mpSchiene),
    mPositionAufSchiene(andere.mPositionAufSchiene),
    mGeschwindigkeit(andere.mGeschwindigkeit),
    mAnimationsFabrik(andere.mAnimationsFabrik),
    mWirdAngezeigt(andere.mWirdAngezeigt),
    mTonSchritt(andere.mTonSchritt)
{
}

CMotion::~CMotion()
{
  stop();
  // A motion registered but not yet playing must not stay on the clock either.
  abmelden();
}

void CMotion::naechsterSchritt()
{
  if (IstGestoppt())
    return;
  CAnimation::naechsterSchritt();
  // Also when the pictures have just run out: that call still moves the motion once more.
  bewegeDich();
}

void CMotion::play()
{
  if (IstGestoppt())
    setSpielt(true);
}

void CMotion::stop()
{
  // A motion that is registered but not playing returns here and stays on the clock, so whoever
  // discards it must also call abmelden. After a real stop, play alone does not bring the clock
  // calls back; anmelden has to run again.
  if (IstGestoppt())
    return;
  setSpielt(false);
  abmelden();
}

void CMotion::rewind()
{
  CAnimation::rewind();
  // Going back to 0 passes through the sound check, so a motion that is shown and has sound step 0
  // asks for its sound on rewind.
  setPositionAufSchiene(0);
}

void CMotion::anmelden()
{
  if (mpVerbindung)
    return;
  const std::uint32_t periode = getFrequenz();
  if (!CTaktgeber::pruefePeriode(periode))
  {
    CLog::fehler("Motion \"" + getAnimationsTyp().getName() + "\": Frequenz " + std::to_string(periode) +
                 " passt auf keinen Takt; sie bleibt stehen");
    return;
  }
  mpVerbindung = std::make_unique<CAnimationsTaktVerbindung>([this] { naechsterSchritt(); }, periode);
  anmeldenAnTakt(mpVerbindung.get(), periode, 0);
}

void CMotion::abmelden() { gibVerbindungAb(false); }

void CMotion::abmeldenVerspaetet() { gibVerbindungAb(true); }

void CMotion::gibVerbindungAb(bool verspaetet)
{
  if (!mpVerbindung)
    return;
  // The period comes from the connection, so signing off names the same period that anmelden
  // registered with.
  if (verspaetet)
    abmeldenVonTaktVerspaetet(mpVerbindung.get(), mpVerbindung->getPeriode());
  else
    abmeldenVonTakt(mpVerbindung.get(), mpVerbindung->getPeriode());
  // The clock may be firing this very connection: it is let go, not freed.
  CAnimationsTaktVerbindung::entlasse(std::move(mpVerbindung));
}

void CMotion::SpieleSoundEffektAb()
{
  if (mWirdAngezeigt)
    CAnimation::SpieleSoundEffektAb();
}

void CMotion::setGeschwindigkeit(int geschwindigkeit)
{
  mGeschwindigkeit = geschwindigkeit;
  setSchrittweite(geschwindigkeit);
}

void CMotion::bewegeDich()
{
  const int laenge = (mpSchiene != nullptr && mpSchiene->hatSchienenTyp()) ? mpSchiene->getLaenge() : 0;
  // A rail without positions has nowhere to go.
  if (laenge <= 0 || mPositionAufSchiene == laenge - 1)
  {
    stop();
    return;
  }
  // With length 10, speed 2 and frequency 3 the positions run 0, 6, 9: the 12 is clamped to the
  // last position, and the call after that stops the motion. The sum is 64-bit so that a large
  // speed cannot overflow before the clamp.
  const std::int64_t neu =
    static_cast<std::int64_t>(mPositionAufSchiene) + static_cast<std::int64_t>(mGeschwindigkeit) * getFrequenz();
  setPositionAufSchiene(static_cast<int>(std::clamp<std::int64_t>(neu, 0, laenge - 1)));
}

void CMotion::setPositionAufSchiene(int position)
{
  mPositionAufSchiene = position;
  // Only the landing position is compared: a move from 0 to 6 skips a sound step of 4 silently.
  if (mPositionAufSchiene == mTonSchritt)
    SpieleSoundEffektAb();
}

CFloatVektor2D CMotion::getPositionInFeld() const
{
  // Needs a rail to be set, unlike bewegeDich, which treats a missing one as length 0 and stops.
  return mpSchiene->PositionAufFeldNachLaenge(mPositionAufSchiene) - getReferenzPunkt();
}

CFloatRechteck CMotion::getNachRechteck() const
{
  const CFloatVektor2D p = getPositionInFeld();
  return CFloatRechteck(p.getX(), p.getY(), static_cast<float>(getBreite()), static_cast<float>(getHoehe()));
}

const CMapIterator & CMotion::getMapIterator() const { return *mpSchiene->getMapIterator(); }
