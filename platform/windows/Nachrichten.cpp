/*
 * Imitates a small part of the Win32 window and message calls on top of SDL. A registered class
 * supplies the procedure, CreateWindowExA stores it with the new window, and DispatchMessageA
 * finds it again by handle. PeekMessageA serves the posted queue first and then translates SDL
 * events; an unhandled WM_CLOSE runs through DefWindowProcA into DestroyWindow, which sends
 * WM_DESTROY before the window goes. Classes, windows, queue, error texts and the arrow cursor
 * share one state object without a lock.
 */
#include "platform/windows/Nachrichten.h"

#include "platform/windows/CProgrammFenster.h"
#include "platform/windows/Zeitgeber.h"

#include <SDL.h>

#include <deque>
#include <map>
#include <memory>

namespace
{
struct SFensterEintrag
{
  std::unique_ptr<CProgrammFenster> fenster;
  // Copied from the class when the window is made, so unregistering the class later does not
  // affect living windows.
  WNDPROC prozedur = nullptr;
};

struct SNachrichtenZustand
{
  std::map<std::string, WNDPROC> klassen;
  std::map<HWND, SFensterEintrag> fenster;
  // Holds posted messages and also translated SDL events that were looked at without PM_REMOVE.
  std::deque<MSG> gepostet;
  std::string letzterFehler;
  std::string letzterSystemText;
  SDL_Cursor * pfeil = nullptr;
};

SNachrichtenZustand & nachrichtenZustand()
{
  static SNachrichtenZustand zustand;
  return zustand;
}

MSG baueNachricht(HWND fenster, UINT art, WPARAM wParam)
{
  MSG nachricht;
  nachricht.hwnd = fenster;
  nachricht.message = art;
  nachricht.wParam = wParam;
  nachricht.time = GetTickCount();
  return nachricht;
}

// The message an SDL event means for the window, false for events the window procedure never sees
// (input reaches DirectInput through its own event watch).
bool uebersetzeEreignis(const SDL_Event & ereignis, HWND fenster, MSG & nachricht)
{
  CProgrammFenster * programmFenster = CProgrammFenster::ausHandle(fenster);
  if (!programmFenster)
    return false;
  if (ereignis.type == SDL_QUIT)
  {
    // The system asks the program to end (the last window closed, or a signal): a close request.
    nachricht = baueNachricht(fenster, WM_CLOSE, 0);
    return true;
  }
  // Window events carry SDL's window number; those of another window are not reported for this
  // one.
  if (ereignis.type != SDL_WINDOWEVENT ||
      ereignis.window.windowID != SDL_GetWindowID(programmFenster->getSDLFenster()))
    return false;
  switch (ereignis.window.event)
  {
  case SDL_WINDOWEVENT_CLOSE:
    nachricht = baueNachricht(fenster, WM_CLOSE, 0);
    return true;
  case SDL_WINDOWEVENT_FOCUS_GAINED:
    nachricht = baueNachricht(fenster, WM_ACTIVATEAPP, 1);
    return true;
  case SDL_WINDOWEVENT_FOCUS_LOST:
    nachricht = baueNachricht(fenster, WM_ACTIVATEAPP, 0);
    return true;
  default:
    return false;
  }
}
} // namespace

BOOL RegisterClassA(const WNDCLASSA * klasse)
{
  if (!klasse || !klasse->lpszClassName || !klasse->lpfnWndProc)
    return FALSE;
  // emplace keeps an existing entry, so registering a name twice returns FALSE and the first
  // procedure stays.
  return nachrichtenZustand().klassen.emplace(klasse->lpszClassName, klasse->lpfnWndProc).second ? TRUE : FALSE;
}

BOOL UnregisterClassA(const char * name, HINSTANCE)
{
  return name && nachrichtenZustand().klassen.erase(name) > 0 ? TRUE : FALSE;
}

HWND CreateWindowExA(DWORD, const char * klasse, const char * titel, DWORD stil, int, int, int breite, int hoehe,
                     HWND, void *, HINSTANCE, void *)
{
  SNachrichtenZustand & zustand = nachrichtenZustand();
  zustand.letzterFehler.clear();
  zustand.letzterSystemText.clear();
  const auto eintrag = klasse ? zustand.klassen.find(klasse) : zustand.klassen.end();
  if (eintrag == zustand.klassen.end())
  {
    zustand.letzterFehler = "Die Fensterklasse ist nicht angemeldet";
    return nullptr;
  }
  const bool gerahmt = (stil & WS_THICKFRAME) != 0;
  int clientBreite = breite;
  int clientHoehe = hoehe;
  if (gerahmt)
  {
    // For example, a framed window of 648x507 gets a client area of 640x480. A frame size too
    // small for the deduction ends at zero or below, which `erstelle` refuses with an error text.
    clientBreite -= NachrichtenMasse::mcRahmenBreite;
    clientHoehe -= NachrichtenMasse::mcRahmenHoehe;
  }
  else if (breite == CW_USEDEFAULT || hoehe == CW_USEDEFAULT)
  {
    if (!CProgrammFenster::getAnzeigeGroesse(clientBreite, clientHoehe))
    {
      // A valid size lets `erstelle` get past its size check and report the display problem
      // itself.
      clientBreite = 640;
      clientHoehe = 480;
    }
  }
  std::unique_ptr<CProgrammFenster> fenster = CProgrammFenster::erstelle(
    titel ? titel : "", clientBreite, clientHoehe, gerahmt, zustand.letzterFehler, &zustand.letzterSystemText);
  if (!fenster)
    return nullptr;
  // Read before the move below, which leaves `fenster` empty.
  HWND handle = fenster->getHandle();
  zustand.fenster[handle] = SFensterEintrag{std::move(fenster), eintrag->second};
  return handle;
}

BOOL DestroyWindow(HWND fenster)
{
  SNachrichtenZustand & zustand = nachrichtenZustand();
  const auto eintrag = zustand.fenster.find(fenster);
  if (eintrag == zustand.fenster.end())
    return FALSE;
  // The window is still registered during this call, so the procedure can use the handle while it
  // handles WM_DESTROY.
  if (eintrag->second.prozedur)
    eintrag->second.prozedur(fenster, WM_DESTROY, 0, 0);
  // The procedure may have destroyed the window itself.
  const auto nochDa = zustand.fenster.find(fenster);
  if (nochDa == zustand.fenster.end())
    return TRUE;
  // Ownership moves out first, so erasing the entry does not yet destroy the window: the arrow
  // must be freed while the video subsystem is still up, and `weg.reset()` may shut it down.
  std::unique_ptr<CProgrammFenster> weg = std::move(nochDa->second.fenster);
  zustand.fenster.erase(nochDa);
  // The arrow belongs to the display connection that the last window takes with it.
  if (zustand.fenster.empty() && zustand.pfeil)
  {
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_FreeCursor(zustand.pfeil);
    zustand.pfeil = nullptr;
  }
  weg.reset();
  // Handles are object addresses, and a later window may get the same one; messages left in the
  // queue would then reach it.
  std::erase_if(zustand.gepostet, [fenster](const MSG & m) { return m.hwnd == fenster; });
  return TRUE;
}

BOOL ShowWindow(HWND fenster, int)
{
  CProgrammFenster * programmFenster = CProgrammFenster::ausHandle(fenster);
  if (!programmFenster)
    return FALSE;
  programmFenster->zeige();
  return TRUE;
}

BOOL UpdateWindow(HWND fenster) { return CProgrammFenster::ausHandle(fenster) ? TRUE : FALSE; }

BOOL PeekMessageA(MSG * nachricht, HWND fenster, UINT, UINT, UINT entfernen)
{
  if (!nachricht)
    return FALSE;
  SNachrichtenZustand & zustand = nachrichtenZustand();
  for (auto it = zustand.gepostet.begin(); it != zustand.gepostet.end(); ++it)
  {
    // A null window accepts posted messages of every window.
    if (fenster != nullptr && it->hwnd != fenster)
      continue;
    *nachricht = *it;
    if (entfernen & PM_REMOVE)
      zustand.gepostet.erase(it);
    return TRUE;
  }
  // Before the first window SDL's events are not running, so there is nothing to poll.
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0)
    return FALSE;
  SDL_Event ereignis;
  // Events without a meaning for this window are taken off SDL's queue and dropped, until one
  // translates or the queue is empty.
  while (SDL_PollEvent(&ereignis))
  {
    MSG neu;
    if (!uebersetzeEreignis(ereignis, fenster, neu))
      continue;
    *nachricht = neu;
    // Polling has already taken the event from SDL, so a mere look must keep it here; at the
    // front, the next call finds it first.
    if (!(entfernen & PM_REMOVE))
      zustand.gepostet.push_front(neu);
    return TRUE;
  }
  return FALSE;
}

BOOL PostMessageA(HWND fenster, UINT art, WPARAM wParam, LPARAM lParam)
{
  // The handle is not checked here; a message whose window is unknown by then gets 0 from
  // DispatchMessageA.
  MSG nachricht = baueNachricht(fenster, art, wParam);
  nachricht.lParam = lParam;
  nachrichtenZustand().gepostet.push_back(nachricht);
  return TRUE;
}

BOOL TranslateMessage(const MSG *) { return FALSE; }

LRESULT DispatchMessageA(const MSG * nachricht)
{
  if (!nachricht)
    return 0;
  SNachrichtenZustand & zustand = nachrichtenZustand();
  const auto eintrag = zustand.fenster.find(nachricht->hwnd);
  if (eintrag == zustand.fenster.end() || !eintrag->second.prozedur)
    return 0;
  // The procedure may destroy its window and with it this entry, so `eintrag` must not be used
  // after the call.
  return eintrag->second.prozedur(nachricht->hwnd, nachricht->message, nachricht->wParam, nachricht->lParam);
}

LRESULT DefWindowProcA(HWND fenster, UINT nachricht, WPARAM, LPARAM)
{
  if (nachricht == WM_CLOSE)
    DestroyWindow(fenster);
  return 0;
}

HCURSOR LoadCursorA(HINSTANCE, const char * name)
{
  // IDC_ARROW is a number in the shape of a pointer, so it is compared as an address and must
  // never be read as text.
  if (name != IDC_ARROW)
    return nullptr;
  SNachrichtenZustand & zustand = nachrichtenZustand();
  // Made once and shared by later calls; DestroyWindow frees it with the last window. Without a
  // video subsystem the result is null.
  if (!zustand.pfeil && SDL_WasInit(SDL_INIT_VIDEO) != 0)
    zustand.pfeil = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  return zustand.pfeil;
}

HCURSOR SetCursor(HCURSOR zeiger)
{
  SDL_Cursor * vorher = SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCursor() : nullptr;
  // A null cursor changes nothing; it does not hide the pointer.
  if (zeiger)
    SDL_SetCursor(static_cast<SDL_Cursor *>(zeiger));
  return vorher;
}

int ShowCursor(BOOL zeigen)
{
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
    return zeigen ? 0 : -1;
  SDL_ShowCursor(zeigen ? SDL_ENABLE : SDL_DISABLE);
  // Not a running count: showing gives 0 and hiding gives -1 at once, so a caller that repeats
  // until the sign changes stops after one call.
  return zeigen ? 0 : -1;
}

const std::string & getLetzterFensterFehler() { return nachrichtenZustand().letzterFehler; }
const std::string & getLetzterFensterSystemText() { return nachrichtenZustand().letzterSystemText; }

std::string getFensterTitel(HWND fenster)
{
  CProgrammFenster * programmFenster = CProgrammFenster::ausHandle(fenster);
  return programmFenster ? SDL_GetWindowTitle(programmFenster->getSDLFenster()) : std::string();
}

bool getFensterClientGroesse(HWND fenster, int & breite, int & hoehe)
{
  CProgrammFenster * programmFenster = CProgrammFenster::ausHandle(fenster);
  if (!programmFenster)
    return false;
  breite = programmFenster->getClientBreite();
  hoehe = programmFenster->getClientHoehe();
  return true;
}
