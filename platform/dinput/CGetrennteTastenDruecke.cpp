/*
 * Unpacks X11 key events from SDL's system events and passes press or release with the key code to
 * wennRohesEreignis, which keeps the state.
 */
#include "platform/dinput/CGetrennteTastenDruecke.h"

#include <SDL.h>
#include <SDL_syswm.h>

void CGetrennteTastenDruecke::schalteRoheEreignisseEin() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void CGetrennteTastenDruecke::wennEreignis(const SDL_Event & ereignis)
{
#if defined(SDL_VIDEO_DRIVER_X11)
  if (ereignis.type == SDL_SYSWMEVENT && ereignis.syswm.msg != nullptr &&
      ereignis.syswm.msg->subsystem == SDL_SYSWM_X11)
  {
    const XEvent & roh = ereignis.syswm.msg->msg.x11.event;
    if (roh.type == KeyPress || roh.type == KeyRelease)
      wennRohesEreignis(roh.type == KeyPress, roh.xkey.keycode);
  }
#else
  (void)ereignis;
#endif
}

void CGetrennteTastenDruecke::wennRohesEreignis(bool druck, unsigned int tastenCode)
{
  if (tastenCode >= mLosgelassen.size())
  {
    mLetzterDruckNachLoslassen = false;
    return;
  }
  // Reads the flag before it is overwritten: release, press, press yields true, then false. A
  // release leaves the answer alone.
  if (druck)
    mLetzterDruckNachLoslassen = mLosgelassen[tastenCode];
  mLosgelassen[tastenCode] = !druck;
}
