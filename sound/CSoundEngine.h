#pragma once

#include "foundation/AGrundTaktKlient.h"
#include "foundation/CEreignisBehandler0.h"
#include "sound/CSound.h"
#include "sound/HallvinAPI.h"
#include "sound/ISoundEngine.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class IDirectMusicLoader8;
class IDirectMusicPerformance8;
class IDirectMusicSegment8;
class IDirectMusicSegmentState;
class IDirectMusicAudioPath8;

// Plays the sound effects by name. Sound lists say which name stands for which file and whether it
// is loaded at once or when first played. The engine notices on the ground clock (every fifth tick)
// when a started sound has fallen silent, then fires that sound's end event once and gives an
// on-demand sound's segment back. On and off live in the global flag "Sound".
class HALLVIN_API CSoundEngine : public ISoundEngine, public AGrundTaktKlient
{
public:
  CSoundEngine();
  ~CSoundEngine() override;
  CSoundEngine(const CSoundEngine &) = delete;
  CSoundEngine & operator=(const CSoundEngine &) = delete;

  void playSound(const std::string & name) override;
  bool anmeldenAnSoundEndeInfo(std::string name, CEreignisVerbindung0 * verbindung) override;
  bool abmeldenVonSoundEndeInfo(std::string name, CEreignisVerbindung0 * verbindung) override;
  // A name the table does not hold, or a sound not loaded, stops nothing.
  void stopSound(std::string & name) override;
  void stopAllSounds() override;
  void setSoundZustand(bool an) override;
  bool getSoundZustand() override;
  void setVolume(CIntProzentWert lautstaerke) override;
  void AlleSoundZuruecksetzen() override;
  // A missing file keeps the current table.
  void ladeNeueSoundListe(CDateiName datei) override;
  void ergaenzeSoundListe(CDateiName datei) override;

  // The table entry of the name, null when none (diagnostics and tests).
  CSound * getSound(const std::string & name);
  // Names started and not yet settled, in start order.
  const std::vector<std::string> & getAbgespielteSounds() const { return mAbgespielt; }

  // Clean-ups in a row that find a started sound silent without ever having heard it before it
  // counts as ended (a very short sound may be over before the first look).
  static constexpr int mcUngehoertBisEnde = 2;

private:
  virtual void playTempSound(CSound & sound, std::string name);
  virtual void TempSoundFreigeben(CSound & sound);
  virtual void AbgespielteSoundsAufraeumen();
  virtual void SoundManagement();
  virtual IDirectMusicSegment8 * ladeSound(CDateiName datei);
  virtual void AlleSounsLoeschen();

  IDirectMusicSegment8 * getSoundDatenZeigerAusDemRam(CDateiName datei);

  void spieleSegment(IDirectMusicSegment8 * segment);
  bool istSegmentAmSpielen(IDirectMusicSegment8 * segment);
  // Unloads and releases the segment unless an entry of the table other than the one excluded holds it.
  void gibSegmentFreiWennUngeteilt(IDirectMusicSegment8 * segment, const CSound * ausser);
  // Fires the end events of the names and takes them out of the played list.
  void erledigeEnden(const std::vector<std::string> & namen);
  void leseSoundListe(std::istream & ein, const std::string & dateiName);
  bool stehtInAbgespielt(const std::string & name) const;

  IDirectMusicLoader8 * mpLoader = nullptr;
  IDirectMusicPerformance8 * mpPerformance = nullptr;
  IDirectMusicSegment8 * mpLetztesSegment = nullptr;
  IDirectMusicSegmentState * mpSegmentZustand = nullptr;
  IDirectMusicAudioPath8 * mpAudioPfad = nullptr;
  std::vector<std::string> mAbgespielt;
  std::map<std::string, CSound> mSounds;
  std::set<std::string> mFehlendeKlaenge; // names played that no list holds, each said once
  std::unique_ptr<CEreignisBehandler0<CSoundEngine>> mpTaktVerbindung;
  // Per started name: clean-ups that found it silent before it was ever heard.
  std::map<std::string, int> mUngehoert;
};
