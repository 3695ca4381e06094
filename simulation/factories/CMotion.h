#pragma once

#include "foundation/CFloatRechteck.h"
#include "foundation/CFloatVektor2D.h"
#include "graphics/CAnimation.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <memory>

class CAnimationsFabrik;
class CAnimationsTaktVerbindung;
class CAnimationsTyp;
class CMapIterator;
class CMotionTyp;
class CSchiene;

// How a moving object is shown: an animation that plays once and travels along one rail, both on
// the animation clock. Every clock call advances the picture and moves the motion speed × frequency
// positions along the rail; it stops at the rail's last position or when its pictures run out.
// When its position lands exactly on its sound step, and only while the drawing shows it, it asks
// its sound strategy to play.
//
// Motions are made and deleted only by the animation factory: it sets the rail and registers the
// motion on the clock right after making it; `play` only sets the playing flag. A motion always
// leaves the clock when it is deleted, whether it was playing or not.
class NORVELT_API CMotion : public CAnimation
{
public:
  // No caller in the game uses this form.
  CMotion(const CAnimationsTyp & typ, CSchiene & schiene, const CAnimationsFabrik & fabrik);
  // Without a rail: the factory sets it before the first clock call.
  CMotion(const CMotionTyp & typ, const CAnimationsFabrik & fabrik);
  // Stopped and off the clock, with its own clone of the other's sound strategy.
  CMotion(const CMotion & andere);
  CMotion & operator=(const CMotion &) = delete;
  ~CMotion() override;

  void rewind() override;
  void stop() override;
  // Sets the playing flag of a stopped motion; the clock registration is the factory's.
  void play() override;
  // Asks the sound strategy, only while the motion is shown.
  void SpieleSoundEffektAb() override;
  // One clock call: the picture, then the move along the rail.
  virtual void naechsterSchritt();

  // The picture's place in the field: the rail position minus the reference point.
  CFloatVektor2D getPositionInFeld() const;
  CFloatRechteck getNachRechteck() const;
  // The field of the rail; the factory only gives motions rails that lie on a field.
  const CMapIterator & getMapIterator() const;

  const CSchiene * getSchiene() const { return mpSchiene; }
  int getPositionAufSchiene() const { return mPositionAufSchiene; }
  int getGeschwindigkeit() const { return mGeschwindigkeit; }
  // Also the step width of the pictures.
  void setGeschwindigkeit(int geschwindigkeit);
  bool getWirdAngezeigt() const { return mWirdAngezeigt; }
  void setWirdAngezeigt(bool angezeigt) { mWirdAngezeigt = angezeigt; }
  int getBeiWelchemMotionSchrittEffektAbspielen() const { return mTonSchritt; }
  void setBeiWelchemMotionSchrittEffektAbspielen(int schritt) { mTonSchritt = schritt; }
  bool istAngemeldet() const { return mpVerbindung != nullptr; }

protected:
  void abmelden() override;
  void abmeldenVerspaetet() override;
  // On the clock with the type's frequency as period; a motion already registered stays as it is.
  void anmelden() override;
  void setSchiene(CSchiene & schiene) { mpSchiene = &schiene; }

private:
  friend class CAnimationsFabrik;

  const CAnimationsFabrik & getAnimationsFabrik() const { return mAnimationsFabrik; }
  void bewegeDich();
  void setPositionAufSchiene(int position);
  void gibVerbindungAb(bool verspaetet);

  CSchiene * mpSchiene = nullptr; // not owned
  std::int32_t mPositionAufSchiene = 0;
  std::int32_t mGeschwindigkeit = 1; // rail positions per tick of the clock
  const CAnimationsFabrik & mAnimationsFabrik;
  std::unique_ptr<CAnimationsTaktVerbindung> mpVerbindung; // set while on the clock
  bool mWirdAngezeigt = false;
  std::int32_t mTonSchritt = 0; // the rail position at which the sound is asked for
};
