#include "platform/windows/Meldungsfenster.h"

#include <SDL.h>

#include <cstdlib>

int MessageBoxA(HWND, const char * text, const char * titel, std::uint32_t art)
{
  // Without a display (tests, a server shell) a box would hang or fail; report that it was not shown.
  const char * anzeige = std::getenv("DISPLAY");
  const char * wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!anzeige || !*anzeige) && (!wayland || !*wayland))
    return 0;
  Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
  if ((art & 0xF0) == MB_ICONERROR)
    flags = SDL_MESSAGEBOX_ERROR;
  else if ((art & 0xF0) == MB_ICONWARNING)
    flags = SDL_MESSAGEBOX_WARNING;
  return SDL_ShowSimpleMessageBox(flags, titel ? titel : "", text ? text : "", nullptr) == 0 ? IDOK : 0;
}
