#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CIntProzentWert.h"
#include "foundation/ISchnittstelle.h"
#include "sound/HallvinAPI.h"

#include <string>

class CEreignisVerbindung0;

// Sound effects played by name from sound lists. The slot order is binding: the other libraries call
// through this table.
class HALLVIN_API ISoundEngine : public ISchnittstelle
{
public:
  virtual void playSound(const std::string & name) = 0;
  // True only while that sound has been started and its end is not yet settled.
  virtual bool anmeldenAnSoundEndeInfo(std::string name, CEreignisVerbindung0 * verbindung) = 0;
  // Takes effect after the sound's next end; true under the same condition.
  virtual bool abmeldenVonSoundEndeInfo(std::string name, CEreignisVerbindung0 * verbindung) = 0;
  virtual void stopSound(std::string & name) = 0;
  virtual void stopAllSounds() = 0;
  // The global flag "Sound", saved at once.
  virtual void setSoundZustand(bool an) = 0;
  virtual bool getSoundZustand() = 0;
  virtual void setVolume(CIntProzentWert lautstaerke) = 0;
  // Stops everything and settles every pending sound end.
  virtual void AlleSoundZuruecksetzen() = 0;
  virtual void ladeNeueSoundListe(CDateiName datei) = 0;
  virtual void ergaenzeSoundListe(CDateiName datei) = 0;
};
