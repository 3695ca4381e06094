#pragma once

// The program's one window, on SDL2. The drawing device renders into it with OpenGL, so it is always
// made as an OpenGL window. Sizes are client sizes: the drawable area without frame and caption.
// A window that cannot be made is an empty pointer and an error text, never a crash. Its handle
// (HWND) is opaque; `ausHandle` finds the window of a handle, or null for anything else.

#include "platform/windows/WindowsTypen.h"

#include <memory>
#include <string>

struct SDL_Window;

class CProgrammFenster
{
public:
  // fenstermodus: a framed, resizable window of the given client size; otherwise a borderless window
  // of that size that the drawing device switches to full screen. The title is UTF-8 (the caller
  // converts the system's text with cp1252NachUtf8). The window starts hidden.
  // On failure `fehler` is a German sentence for the user; `systemText`, when given, gets the
  // platform's own (English) words for the log.
  static std::unique_ptr<CProgrammFenster> erstelle(const std::string & titelUtf8, int breite, int hoehe,
                                                    bool fenstermodus, std::string & fehler,
                                                    std::string * systemText = nullptr);
  // The living window behind a handle; null for a handle of no living window.
  static CProgrammFenster * ausHandle(HWND handle);
  // The size of the first display's desktop; false when there is no display to ask.
  static bool getAnzeigeGroesse(int & breite, int & hoehe);
  // Whether the user sees the windows made now. Where no display can be reached, SDL falls back to
  // drivers without a screen ("offscreen", "dummy"); those count only when SDL_VIDEODRIVER names
  // them. Asked while a window exists.
  static bool istAnzeigeSichtbar();
  // The name of SDL's video driver in use; empty while none is.
  static std::string getAnzeigeTreiber();

  ~CProgrammFenster();
  CProgrammFenster(const CProgrammFenster &) = delete;
  CProgrammFenster & operator=(const CProgrammFenster &) = delete;

  HWND getHandle() { return this; }

  void setTitel(const std::string & titelUtf8);
  void zeige();
  void verberge();

  int getClientBreite() const;
  int getClientHoehe() const;
  bool istFenstermodus() const { return mFenstermodus; }

  // Full screen at the given resolution; when the display cannot take that mode, the desktop's
  // resolution is used and the picture is scaled. false when neither works (the error in fehler).
  bool setVollbild(int breite, int hoehe, std::string & fehler);
  // Back to the window of before.
  void beendeVollbild();
  bool istVollbild() const { return mVollbild; }

  SDL_Window * getSDLFenster() const { return mpFenster; }
  // The display system's own number of the window (the X11 window id), 0 where there is none;
  // scripts that drive the program from outside find its window by it.
  unsigned long getSystemKennung() const;

private:
  CProgrammFenster(SDL_Window * fenster, bool fenstermodus);
  // The user's sentence for why the window failed, from SDL's own text where it is a known one.
  static std::string beschreibeFensterFehler(const std::string & sdlText, int breite, int hoehe);

  SDL_Window * mpFenster;
  bool mFenstermodus;
  bool mVollbild = false;
};
