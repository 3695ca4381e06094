#pragma once

// Our stand-in for the window class, the window and its message queue as the program's main object
// uses them: a class names the window procedure, a window made of that class is a CProgrammFenster
// that this layer owns until DestroyWindow, and PeekMessageA turns SDL's events for that window into
// the few messages the window procedure knows (close, activation). Messages posted with PostMessageA
// come first. Main thread only.
//
// Sizes follow the platform: a framed window is given with its frame and caption, which take
// mcRahmenBreite and mcRahmenHoehe, so its drawable area is the given size less those; a pop-up
// window of default size takes the desktop's size.

#include "platform/windows/WindowsTypen.h"

#include <cstdint>
#include <string>

using HINSTANCE = void *;
using HCURSOR = void *;
using HICON = void *;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using BOOL = int;
using LPSTR = char *;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_SYSCOMMAND = 0x0112;

constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_MONITORPOWER = 0xF170;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000u);
constexpr UINT PM_REMOVE = 0x0001;
constexpr int SW_SHOWNORMAL = 1;

// The system's arrow, as the resource number the platform gives it.
inline const char * const IDC_ARROW = reinterpret_cast<const char *>(static_cast<std::uintptr_t>(32512));

struct MSG
{
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
};

struct WNDCLASSA
{
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  void * hbrBackground = nullptr;
  const char * lpszMenuName = nullptr;
  const char * lpszClassName = nullptr;
};

namespace NachrichtenMasse
{
constexpr int mcRahmenBreite = 8;
constexpr int mcRahmenHoehe = 27;
} // namespace NachrichtenMasse

BOOL RegisterClassA(const WNDCLASSA * klasse);
BOOL UnregisterClassA(const char * name, HINSTANCE instanz);

// Null when the class is unknown or the window cannot be made; getLetzterFensterFehler then says why.
HWND CreateWindowExA(DWORD erweiterterStil, const char * klasse, const char * titel, DWORD stil, int x, int y,
                     int breite, int hoehe, HWND eltern, void * menue, HINSTANCE instanz, void * parameter);
// Sends WM_DESTROY to the window procedure, then the window goes. False for a handle of no window.
BOOL DestroyWindow(HWND fenster);
BOOL ShowWindow(HWND fenster, int art);
BOOL UpdateWindow(HWND fenster);

BOOL PeekMessageA(MSG * nachricht, HWND fenster, UINT von, UINT bis, UINT entfernen);
BOOL PostMessageA(HWND fenster, UINT nachricht, WPARAM wParam, LPARAM lParam);
BOOL TranslateMessage(const MSG * nachricht);
// Calls the procedure of the message's window; 0 when the window is gone.
LRESULT DispatchMessageA(const MSG * nachricht);
// WM_CLOSE destroys the window; every other message is answered with 0.
LRESULT DefWindowProcA(HWND fenster, UINT nachricht, WPARAM wParam, LPARAM lParam);

HCURSOR LoadCursorA(HINSTANCE instanz, const char * name);
HCURSOR SetCursor(HCURSOR zeiger);
int ShowCursor(BOOL zeigen);

// The user's sentence for the last CreateWindowExA that failed, and the platform's own words.
const std::string & getLetzterFensterFehler();
const std::string & getLetzterFensterSystemText();
// The title and the drawable size of a living window (tests and the log).
std::string getFensterTitel(HWND fenster);
bool getFensterClientGroesse(HWND fenster, int & breite, int & hoehe);
