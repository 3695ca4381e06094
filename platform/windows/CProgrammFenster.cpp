/*
 * Creates and steers SDL windows for OpenGL and keeps a register of those alive. `erstelle` checks
 * the size, takes one count on SDL's video subsystem and makes the window hidden; the constructor
 * then enters the object in the register. The destructor takes it out, destroys the SDL window and
 * gives the count back. `ausHandle` answers from this register, which a mutex guards.
 */
#include "platform/windows/CProgrammFenster.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <mutex>
#include <set>

namespace
{
// The living windows, so that a handle can be checked before it is used.
struct SFensterListe
{
  std::mutex sperre;
  std::set<const CProgrammFenster *> fenster;
};

SFensterListe & lebende()
{
  static SFensterListe liste;
  return liste;
}
} // namespace

bool CProgrammFenster::getAnzeigeGroesse(int & breite, int & hoehe)
{
  // Takes its own count on the video subsystem, so it works before the first window exists; the
  // quit below gives that count back and leaves living windows undisturbed. Without a usable size
  // both outputs stay untouched.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    return false;
  SDL_DisplayMode modus = {};
  const bool gefunden = SDL_GetDesktopDisplayMode(0, &modus) == 0 && modus.w > 0 && modus.h > 0;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (gefunden)
  {
    breite = modus.w;
    hoehe = modus.h;
  }
  return gefunden;
}

std::string CProgrammFenster::getAnzeigeTreiber()
{
  const char * treiber = SDL_GetCurrentVideoDriver();
  return treiber != nullptr ? treiber : "";
}

bool CProgrammFenster::istAnzeigeSichtbar()
{
  const std::string treiber = getAnzeigeTreiber();
  if (treiber.empty())
    return false;
  // For example, "offscreen" with SDL_VIDEODRIVER unset gives false, and with
  // SDL_VIDEODRIVER=offscreen it gives true.
  if (treiber != "offscreen" && treiber != "dummy")
    return true;
  const char * verlangt = SDL_getenv("SDL_VIDEODRIVER");
  return verlangt != nullptr && treiber == verlangt;
}

std::unique_ptr<CProgrammFenster> CProgrammFenster::erstelle(const std::string & titelUtf8, int breite,
                                                             int hoehe, bool fenstermodus,
                                                             std::string & fehler, std::string * systemText)
{
  // Tested before SDL is touched, so this path has no video count to give back.
  if (breite <= 0 || hoehe <= 0)
  {
    fehler = "Die Fenstergroesse " + std::to_string(breite) + "x" + std::to_string(hoehe) + " ist ungueltig";
    return nullptr;
  }
  // SDL counts the initialisations of each subsystem; every window holds one.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
  {
    fehler = "Es gibt keine Bildschirmausgabe: keine Anzeige gefunden oder kein passender Grafiktreiber";
    if (systemText)
      *systemText = SDL_GetError();
    return nullptr;
  }
  // The click that gives the window the focus is the player's first click on what it shows: by
  // default SDL drops it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  flags |= fenstermodus ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS;
  SDL_Window * fenster = SDL_CreateWindow(titelUtf8.c_str(), SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, breite, hoehe, flags);
  if (!fenster)
  {
    // Copied at once, because later SDL calls may overwrite the text behind SDL_GetError.
    const std::string sdlText = SDL_GetError();
    fehler = beschreibeFensterFehler(sdlText, breite, hoehe);
    if (systemText)
      *systemText = sdlText;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it. From here the object owns
  // both the SDL window and the video count.
  return std::unique_ptr<CProgrammFenster>(new CProgrammFenster(fenster, fenstermodus));
}

std::string CProgrammFenster::beschreibeFensterFehler(const std::string & sdlText, int breite, int hoehe)
{
  const std::string satz = "Das Programmfenster laesst sich nicht erstellen";
  if (sdlText.find("too large") != std::string::npos)
    return satz + ": " + std::to_string(breite) + "x" + std::to_string(hoehe) +
           " Bildpunkte sind fuer diese Anzeige zu gross (AUFLOESUNG in konfiguration.ini verkleinern)";
  if (sdlText.find("GL") != std::string::npos || sdlText.find("OpenGL") != std::string::npos)
    return satz + ": die Anzeige bietet kein passendes OpenGL";
  return satz;
}

CProgrammFenster * CProgrammFenster::ausHandle(HWND handle)
{
  SFensterListe & liste = lebende();
  std::lock_guard<std::mutex> halte(liste.sperre);
  // The pointer is only compared with the register, not followed, so even the handle of a
  // destroyed window can be asked about.
  auto * fenster = static_cast<CProgrammFenster *>(handle);
  return liste.fenster.count(fenster) ? fenster : nullptr;
}

CProgrammFenster::CProgrammFenster(SDL_Window * fenster, bool fenstermodus)
  : mpFenster(fenster), mFenstermodus(fenstermodus)
{
  SFensterListe & liste = lebende();
  std::lock_guard<std::mutex> halte(liste.sperre);
  liste.fenster.insert(this);
}

CProgrammFenster::~CProgrammFenster()
{
  {
    // Leaves the register before the SDL window goes, so `ausHandle` no longer returns a window
    // that is being taken apart. The inner block frees the lock before the SDL calls.
    SFensterListe & liste = lebende();
    std::lock_guard<std::mutex> halte(liste.sperre);
    liste.fenster.erase(this);
  }
  SDL_DestroyWindow(mpFenster);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void CProgrammFenster::setTitel(const std::string & titelUtf8)
{
  SDL_SetWindowTitle(mpFenster, titelUtf8.c_str());
}

void CProgrammFenster::zeige() { SDL_ShowWindow(mpFenster); }

unsigned long CProgrammFenster::getSystemKennung() const
{
  SDL_SysWMinfo info;
  // SDL reads this version to know the layout of the struct, so it must be filled in before the
  // query.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(mpFenster, &info))
    return 0;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11)
    return static_cast<unsigned long>(info.info.x11.window);
#endif
  return 0;
}

void CProgrammFenster::verberge() { SDL_HideWindow(mpFenster); }

int CProgrammFenster::getClientBreite() const
{
  int b = 0, h = 0;
  SDL_GetWindowSize(mpFenster, &b, &h);
  return b;
}

int CProgrammFenster::getClientHoehe() const
{
  int b = 0, h = 0;
  SDL_GetWindowSize(mpFenster, &b, &h);
  return h;
}

bool CProgrammFenster::setVollbild(int breite, int hoehe, std::string & fehler)
{
  SDL_DisplayMode wunsch = {};
  wunsch.w = breite;
  wunsch.h = hoehe;
  SDL_DisplayMode passend = {};
  int anzeige = SDL_GetWindowDisplayIndex(mpFenster);
  // The closest mode may be larger than the wish, so only an exact match counts: if 640x480 is
  // answered with 800x600, the chain stops and desktop full screen is tried below. A negative
  // display index means an error and falls back to the first display.
  if (SDL_GetClosestDisplayMode(anzeige < 0 ? 0 : anzeige, &wunsch, &passend) && passend.w == breite &&
      passend.h == hoehe && SDL_SetWindowDisplayMode(mpFenster, &passend) == 0 &&
      SDL_SetWindowFullscreen(mpFenster, SDL_WINDOW_FULLSCREEN) == 0)
  {
    mVollbild = true;
    return true;
  }
  if (SDL_SetWindowFullscreen(mpFenster, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
  {
    mVollbild = true;
    return true;
  }
  fehler = std::string("Vollbild nicht moeglich: ") + SDL_GetError();
  return false;
}

void CProgrammFenster::beendeVollbild()
{
  if (!mVollbild)
    return;
  SDL_SetWindowFullscreen(mpFenster, 0);
  mVollbild = false;
}
