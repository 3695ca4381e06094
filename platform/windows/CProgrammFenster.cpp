#include "platform/windows/CProgrammFenster.h"

#include "platform/windows/Codepage.h"

#include <SDL.h>

std::unique_ptr<CProgrammFenster> CProgrammFenster::erstelle(const std::string & titel, int breite,
                                                             int hoehe, bool fenstermodus,
                                                             std::string & fehler)
{
  if (breite <= 0 || hoehe <= 0)
  {
    fehler = "Fenstergroesse " + std::to_string(breite) + "x" + std::to_string(hoehe) + " ist ungueltig";
    return nullptr;
  }
  // SDL counts the initialisations of each subsystem; every window holds one.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
  {
    fehler = std::string("Die Grafikausgabe laesst sich nicht starten: ") + SDL_GetError();
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
  flags |= fenstermodus ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS;
  SDL_Window * fenster = SDL_CreateWindow(windows1252NachUtf8(titel).c_str(), SDL_WINDOWPOS_UNDEFINED,
                                          SDL_WINDOWPOS_UNDEFINED, breite, hoehe, flags);
  if (!fenster)
  {
    fehler = std::string("Das Programmfenster laesst sich nicht erstellen: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<CProgrammFenster>(new CProgrammFenster(fenster, fenstermodus));
}

CProgrammFenster::CProgrammFenster(SDL_Window * fenster, bool fenstermodus)
  : mpFenster(fenster), mFenstermodus(fenstermodus)
{
}

CProgrammFenster::~CProgrammFenster()
{
  SDL_DestroyWindow(mpFenster);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void CProgrammFenster::setTitel(const std::string & titel)
{
  SDL_SetWindowTitle(mpFenster, windows1252NachUtf8(titel).c_str());
}

void CProgrammFenster::zeige() { SDL_ShowWindow(mpFenster); }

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
