#pragma once

#include "sound/HallvinAPI.h"
#include "sound/IMusikEngine.h"

#include <cstdint>
#include <string>
#include <vector>

class IGraphBuilder;
class IMediaControl;
class IMediaSeeking;
class IBaseFilter;
class IBasicAudio;

// A player of background music: it alternates between a music list and an ambience list, picks
// each piece at random and waits a random pause after it. It has no clock of its own; the main
// program asks IstTrackZuende on every pass and calls ZufaelligerTrack when the answer is true.
// Two of them run at once, "_main" as music and "_sub" as ambience; on and off is the one global
// flag "Musik" both share.
class HALLVIN_API CHinterGrundMusik : public IMusikEngine
{
public:
  explicit CHinterGrundMusik(std::string suffix);
  ~CHinterGrundMusik() override;
  CHinterGrundMusik(const CHinterGrundMusik &) = delete;
  CHinterGrundMusik & operator=(const CHinterGrundMusik &) = delete;

  void TrackWaehlen() override;
  void TrackVor() override;
  void TrackZurueck() override;
  void ZufaelligerTrack() override;
  void setMusikZustand(bool an) override;
  bool getMusikZustand() override;
  // Reads prefix + "musiken" + suffix + ".cfg" (pauses, then files) and prefix + "Athmo" + suffix + ".cfg".
  void LadeTrackListen(std::string praefix) override;
  bool IstTrackZuende() override;
  bool spieltMusik() override;
  void setVolume(CIntProzentWert lautstaerke) override;

  void beendeMusik();

  // A music list as the players and the film read it: the shortest and the longest pause between
  // tracks (milliseconds), then the tracks, files under %Musik%. A pause out of range or a pair out of
  // order is named with file and line and not taken (the tracks after it are read); a list that does
  // not begin with numbers ends there; a track whose file is not there is left out with its line.
  struct SMusikListe
  {
    bool mPausenGelesen = false; // both pauses read and in order
    std::uint32_t mMinPause = 0;
    std::uint32_t mMaxPause = 0;
    std::vector<std::string> mTitel;
  };
  static SMusikListe leseMusikListe(const std::string & name);

  // The state of the choice, for the options screens' and the tests' eyes.
  int getMusikIndex() const { return mMusikIndex; }
  int getAthmoIndex() const { return mAthmoIndex; }
  int getAnzahlMusiken() const { return mAnzahlMusiken; }
  int getAnzahlAthmos() const { return mAnzahlAthmos; }
  std::uint32_t getPause() const { return mPause; }
  std::uint32_t getMinPause() const { return mMinPause; }
  std::uint32_t getMaxPause() const { return mMaxPause; }
  // The file of the piece now in the player (expanded), empty when none.
  const std::string & getAktuelleDatei() const { return mAktuelleDatei; }

protected:
  // Milliseconds of the platform's tick count.
  virtual std::uint32_t getJetzt();

private:
  // Reads the words of a track list until the end of the stream; words without a file are dropped.
  static void leseTrackWoerter(std::istream & ein, std::vector<std::string> & liste);
  void gibQuelleFrei(IBaseFilter *& quelle);

  std::vector<std::string> mMusiken;
  std::vector<std::string> mAthmos;
  int mAnzahlMusiken = 0;
  int mMusikIndex = 0;
  int mAnzahlAthmos = 0;
  int mAthmoIndex = -1;
  IGraphBuilder * mpGraph = nullptr;
  IMediaControl * mpSteuerung = nullptr;
  IMediaSeeking * mpSuche = nullptr;
  IBaseFilter * mpAktuelleQuelle = nullptr;
  IBaseFilter * mpNeueQuelle = nullptr;
  IBasicAudio * mpAudio = nullptr;
  std::int64_t mAktuellePosition = 0;
  std::int64_t mStopPosition = 0;
  std::string mSuffix;
  std::uint32_t mPause = 0;
  // No list has supplied bounds yet: no pause.
  std::uint32_t mMinPause = 0;
  std::uint32_t mMaxPause = 0;
  std::uint32_t mLetzteAbfrage = 0;
  std::string mAktuelleDatei;
};
