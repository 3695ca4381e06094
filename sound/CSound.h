#pragma once

#include "foundation/CDateiName.h"
#include "sound/HallvinAPI.h"

#include <memory>

class CEreignis0;
class IDirectMusicSegment8;

// One entry of the sound table: the wave file, its segment while loaded, and the end event that
// subscribers of this sound hear. The segment is not counted here: entries of the same file may
// share one, and the sound-effect engine decides when it goes.
class HALLVIN_API CSound
{
public:
  CSound();
  // Copies file, segment and both flags; the copy gets an empty end event of its own, so
  // subscriptions never travel with a copy.
  CSound(const CSound & anderer);
  CSound & operator=(const CSound & anderer);
  // Deletes the end event (not its subscribers' connections) and never releases the segment.
  virtual ~CSound();

  virtual void setDateiName(CDateiName & name);
  virtual void setDatenZeiger(IDirectMusicSegment8 * segment);
  virtual void setWarVorherSchonAmSpielen(bool warAmSpielen);
  virtual void setIstSoundImRam(bool imRam);
  virtual CDateiName & getDateiName();
  virtual IDirectMusicSegment8 * getDatenZeiger();
  virtual CEreignis0 * getEndeEreignis();
  virtual bool getWarVorherSchonAmSpielen();
  virtual bool istSoundImRam();

private:
  CDateiName mDateiName;
  IDirectMusicSegment8 * mpSegment = nullptr;
  bool mIstImRam = false;
  std::unique_ptr<CEreignis0> mpEndeEreignis;
  bool mWarVorherSchonAmSpielen = false;
};
