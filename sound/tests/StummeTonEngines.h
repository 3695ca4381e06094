/*
 * Implements the sound and music engine interfaces with empty bodies and fixed answers, so code
 * that talks to an engine can run in a test without a device or sound files; no state is kept, so
 * nothing passed to a setter can be read back.
 */
#pragma once

#include "sound/ISoundEngine.h"
#include "sound/IMusikEngine.h"

#include <string>

// Engines for tests that do nothing; a test overrides only the operations it watches.
class CStummeSoundEngine : public ISoundEngine
{
public:
  void playSound(const std::string &) override {}
  bool anmeldenAnSoundEndeInfo(std::string, CEreignisVerbindung0 *) override { return false; }
  bool abmeldenVonSoundEndeInfo(std::string, CEreignisVerbindung0 *) override { return false; }
  void stopSound(std::string &) override {}
  void stopAllSounds() override {}
  void setSoundZustand(bool) override {}
  bool getSoundZustand() override { return false; }
  void setVolume(CIntProzentWert) override {}
  void AlleSoundZuruecksetzen() override {}
  void ladeNeueSoundListe(CDateiName) override {}
  void ergaenzeSoundListe(CDateiName) override {}
};

class CStummeMusikEngine : public IMusikEngine
{
public:
  void TrackWaehlen() override {}
  void TrackVor() override {}
  void TrackZurueck() override {}
  void ZufaelligerTrack() override {}
  void setMusikZustand(bool) override {}
  bool getMusikZustand() override { return false; }
  void LadeTrackListen(std::string) override {}
  bool IstTrackZuende() override { return false; }
  // Answers true while the other queries here answer false: callers see music playing although
  // getMusikZustand says it is off.
  bool spieltMusik() override { return true; }
  void setVolume(CIntProzentWert) override {}
};
