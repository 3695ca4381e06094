#pragma once

#include "foundation/CIntProzentWert.h"
#include "foundation/ISchnittstelle.h"
#include "sound/HallvinAPI.h"

#include <string>

// A player of background music or ambience. The slot order is binding: the other libraries call
// through this table.
class HALLVIN_API IMusikEngine : public ISchnittstelle
{
public:
  // Starts the current track from its beginning.
  virtual void TrackWaehlen() = 0;
  virtual void TrackVor() = 0;
  virtual void TrackZurueck() = 0;
  virtual void ZufaelligerTrack() = 0;
  // The global flag "Musik", shared by every player and saved at once.
  virtual void setMusikZustand(bool an) = 0;
  virtual bool getMusikZustand() = 0;
  virtual void LadeTrackListen(std::string praefix) = 0;
  // Whether the current track and the pause after it are over.
  virtual bool IstTrackZuende() = 0;
  // Whether the current track comes from the music list rather than the ambience list.
  virtual bool spieltMusik() = 0;
  virtual void setVolume(CIntProzentWert lautstaerke) = 0;
};
