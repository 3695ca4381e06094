/*
 * Starts SDL's video output, reports the desktop mode and creates the drawing device for a program
 * window. Direct3DCreate8 makes the object, whose constructor records in mVideoBereit whether SDL
 * started; the later calls refuse to work without it. CreateDevice first rejects what it cannot
 * provide, then completes a copy of the parameters, and only then builds and starts the device.
 */
#include "platform/d3d/IDirect3D8.h"

#include "foundation/CLog.h"
#include "platform/d3d/D3DFormate.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"

#include <SDL.h>

// Returns null for a version other than D3D_SDK_VERSION. A failed video start still yields an
// object, whose calls then report D3DERR_NOTAVAILABLE.
IDirect3D8 * Direct3DCreate8(std::uint32_t sdkVersion)
{
  if (sdkVersion != D3D_SDK_VERSION)
  {
    CLog::fehler("Grafikschnittstelle fuer SDK-Version " + std::to_string(sdkVersion) + " nicht vorhanden");
    return nullptr;
  }
  return new IDirect3D8();
}

IDirect3D8::IDirect3D8() : mVideoBereit(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
{
  if (!mVideoBereit)
    CLog::fehler(std::string("Die Grafikausgabe laesst sich nicht starten: ") + SDL_GetError());
}

IDirect3D8::~IDirect3D8()
{
  // SDL counts the starts of a subsystem, so only a successful start may be matched by a quit; an
  // extra one could end video for another user.
  if (mVideoBereit)
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

HRESULT IDirect3D8::GetAdapterDisplayMode(std::uint32_t adapter, D3DDISPLAYMODE * modus)
{
  if (adapter != D3DADAPTER_DEFAULT || !modus)
    return D3DERR_INVALIDCALL;
  if (!mVideoBereit)
    return D3DERR_NOTAVAILABLE;
  SDL_DisplayMode m = {};
  // Asks for the desktop's mode, not the current one, which could differ while a full-screen
  // window has switched the display.
  if (SDL_GetDesktopDisplayMode(0, &m) != 0)
  {
    CLog::fehler(std::string("Bildschirmmodus nicht lesbar: ") + SDL_GetError());
    return D3DERR_NOTAVAILABLE;
  }
  modus->Width = static_cast<std::uint32_t>(m.w);
  modus->Height = static_cast<std::uint32_t>(m.h);
  modus->RefreshRate = static_cast<std::uint32_t>(m.refresh_rate);
  // Only two answers are possible: 16 bits per pixel count as R5G6B5, any other depth as X8R8G8B8.
  modus->Format = SDL_BITSPERPIXEL(m.format) == 16 ? D3DFMT_R5G6B5 : D3DFMT_X8R8G8B8;
  return D3D_OK;
}

HRESULT IDirect3D8::CreateDevice(std::uint32_t adapter, D3DDEVTYPE art, HWND fokusFenster, std::uint32_t verhalten,
                                 D3DPRESENT_PARAMETERS * parameter, IDirect3DDevice8 ** geraet)
{
  (void)verhalten; // vertex processing and threading flags change nothing on this device
  if (!geraet || !parameter)
    return D3DERR_INVALIDCALL;
  *geraet = nullptr;
  // The window in the parameters has precedence; the focus window serves only when that one is
  // null.
  HWND handle = parameter->hDeviceWindow ? parameter->hDeviceWindow : fokusFenster;
  CProgrammFenster * fenster = CProgrammFenster::ausHandle(handle);
  // Logs the reason and passes the code through, so that a refusal fits in one return statement.
  auto ablehnen = [](HRESULT code, const std::string & grund) {
    CLog::fehler("Grafikgeraet nicht erstellt: " + grund);
    return code;
  };
  if (adapter != D3DADAPTER_DEFAULT || !fenster)
    return ablehnen(D3DERR_INVALIDCALL, "kein Programmfenster oder unbekannter Adapter");
  // Hardware and reference devices are both accepted and treated alike from here on; the software
  // type is refused.
  if (art != D3DDEVTYPE_HAL && art != D3DDEVTYPE_REF)
    return ablehnen(D3DERR_NOTAVAILABLE, "Geraeteart nicht vorhanden");
  if (!mVideoBereit)
    return ablehnen(D3DERR_NOTAVAILABLE, "keine Grafikausgabe");
  if (parameter->MultiSampleType != D3DMULTISAMPLE_NONE)
    return ablehnen(D3DERR_NOTAVAILABLE, "Kantenglaettung nicht vorhanden");
  if (parameter->BackBufferCount > 3)
    return ablehnen(D3DERR_INVALIDCALL, "zu viele Hintergrundpuffer");
  if (parameter->EnableAutoDepthStencil && parameter->AutoDepthStencilFormat != D3DFMT_D16)
    return ablehnen(D3DERR_NOTAVAILABLE, "nur 16-Bit-Tiefenpuffer vorhanden");
  // SDL can create an OpenGL context only for a window made with this flag, so it is checked
  // before a device is built.
  if (!(SDL_GetWindowFlags(fenster->getSDLFenster()) & SDL_WINDOW_OPENGL))
    return ablehnen(D3DERR_INVALIDCALL, "das Fenster ist kein OpenGL-Fenster");

  // Missing values are filled into a copy, so the caller's parameters stay as they were if a later
  // step fails.
  D3DPRESENT_PARAMETERS p = *parameter;
  D3DDISPLAYMODE modus;
  // An unreadable desktop mode does not stop creation; X8R8G8B8 then stands in for an unknown back
  // buffer format.
  if (FAILED(GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &modus)))
    modus.Format = D3DFMT_X8R8G8B8;
  if (p.BackBufferFormat == D3DFMT_UNKNOWN)
    p.BackBufferFormat = modus.Format;
  if (!istTexturFormat(p.BackBufferFormat))
    return ablehnen(D3DERR_NOTAVAILABLE, "Format des Hintergrundpuffers nicht vorhanden");
  // Width and height are completed separately: 0x600 in a window 800 wide becomes 800x600. In full
  // screen nothing is filled in, so a 0 is refused below.
  if (p.Windowed)
  {
    if (p.BackBufferWidth == 0)
      p.BackBufferWidth = static_cast<std::uint32_t>(fenster->getClientBreite());
    if (p.BackBufferHeight == 0)
      p.BackBufferHeight = static_cast<std::uint32_t>(fenster->getClientHoehe());
  }
  if (p.BackBufferWidth == 0 || p.BackBufferHeight == 0)
    return ablehnen(D3DERR_INVALIDCALL, "Groesse des Hintergrundpuffers fehlt");
  if (p.BackBufferCount == 0)
    p.BackBufferCount = 1;

  IDirect3DDevice8 * neu = new IDirect3DDevice8(*fenster, p);
  std::string fehler;
  // Starting is separate from construction because it can fail, with a code and a text for the
  // log.
  HRESULT ergebnis = neu->starte(fehler);
  if (FAILED(ergebnis))
  {
    // The device is given up through its reference count, and `*geraet` stays null.
    neu->Release();
    return ablehnen(ergebnis, fehler);
  }
  *parameter = p;
  *geraet = neu;
  return D3D_OK;
}
