#pragma once

#include "foundation/CFloatVektor2D.h"
#include "foundation/CProdukt.h"
#include "graphics/AGrafikEngineTaktKlient.h"
#include "graphics/QuilbeckAPI.h"

#include <cstdint>
#include <memory>
#include <string>

class CAnimationsTaktVerbindung;
class CAnimationsTyp;
class IAnimationTonAbspielStrategie;
class IFabrik;
class IGrafikObjekt;

// A playing animation of a type: its own current step, step width, loop flag and sound strategy.
// While it plays it advances on the animation clock, `Schrittweite` steps every `Frequenz` ticks of
// its type, and fires its sound each time it lands on its sound step. The type must outlive it.
class QUILBECK_API CAnimation : public CProdukt, public AGrafikEngineTaktKlient
{
public:
  // Stopped, at step 0, looping, one step at a time, without sound.
  explicit CAnimation(const CAnimationsTyp & typ);
  // A new identity, stopped and off the clock, with a copy of the other's sound strategy.
  CAnimation(const CAnimation & andere);
  // Takes the other's values and a copy of its sound strategy; this animation keeps playing or
  // standing as it did, each keeping its own clock connection.
  CAnimation & operator=(const CAnimation & andere);
  // Takes the animation off the clock.
  ~CAnimation() override;

  // Keeps a copy of the strategy.
  virtual void setTonStrategie(const IAnimationTonAbspielStrategie & strategie);
  virtual const IAnimationTonAbspielStrategie & getTonStrategie() const;
  // Width and height of the current step's cut-out; 0 without a picture.
  virtual int getBreite() const;
  virtual int getHoehe() const;
  // Back to step 0, without sound.
  virtual void rewind();
  virtual void stop();
  // Registers on the animation clock. Refused (logged) for a period the clock cannot take and for
  // a looping animation whose type has no steps.
  virtual void play();

protected:
  virtual void abmelden();
  // For use while the clock is firing: the clock removes the connection when the firing is over.
  virtual void abmeldenVerspaetet();
  virtual void anmelden();
  virtual void SpieleSoundEffektAb();

public:
  bool IstGestoppt() const { return !mSpielt; }
  // One clock event: `Schrittweite` steps on; a looping animation starts again after its last step,
  // any other stops there.
  void naechsterSchritt();

  int getAktuellerAnimationsSchritt() const { return mAktuellerSchritt; }
  void setLoop(bool loop) { mLoop = loop; }
  bool getLoop() const { return mLoop; }
  // A negative width would step before the first picture: it is refused and logged.
  void setSchrittweite(int schrittweite);
  int getSchrittweite() const { return mSchrittweite; }
  void setBeiWelchemAnimationsSchrittEffektAbspielen(int schritt) { mTonSchritt = schritt; }
  int getBeiWelchemAnimationsSchrittEffektAbspielen() const { return mTonSchritt; }

  const CAnimationsTyp & getAnimationsTyp() const { return *mpTyp; }
  std::uint32_t getFrequenz() const;
  int getLaenge() const;
  CFloatVektor2D getReferenzPunkt() const;
  // The current step's picture; null when the type has no picture there.
  IGrafikObjekt * getGrafikObjekt() const;

  // The same animation only.
  bool operator==(const CAnimation & andere) const { return this == &andere; }

  static void setFabrik(IFabrik * fabrik) { mpFabrik = fabrik; }
  static const std::string & getAnimationsProduktTypID();

protected:
  // Fires the sound when the new step is the sound step.
  void setAktuellerAnimationsSchritt(int schritt);
  // For a derived animation that keeps its own clock connection and only needs the flag.
  void setSpielt(bool spielt) { mSpielt = spielt; }

private:
  // Whether the clock can take the animation; logs why not.
  bool kannSpielen() const;
  void gibVerbindungAb(bool verspaetet);

  std::int32_t mSchrittweite = 1;
  bool mLoop = true;
  std::int32_t mAktuellerSchritt = 0;
  const CAnimationsTyp * mpTyp;
  std::int32_t mTonSchritt = 0;
  std::unique_ptr<CAnimationsTaktVerbindung> mpVerbindung;
  bool mSpielt = false;
  std::unique_ptr<IAnimationTonAbspielStrategie> mpTonStrategie;

  static IFabrik * mpFabrik;
};
