#pragma once

// Test-only: a window with a drawing device made as the graphics engine makes it (window mode,
// back buffer of the window's size, display format, flip, 16-bit depth), and pixel helpers.

#include "platform/d3d/IDirect3D8.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DSurface8.h"
#include "platform/windows/CProgrammFenster.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The back buffer size the display tests draw into unless they ask for another.
constexpr int kTestBreite = 320;
constexpr int kTestHoehe = 240;

class CTestGeraet
{
public:
  CTestGeraet() = default;
  ~CTestGeraet()
  {
    if (rueck)
      rueck->Release();
    if (geraet)
      geraet->Release();
    if (d3d)
      d3d->Release();
  }
  CTestGeraet(const CTestGeraet &) = delete;
  CTestGeraet & operator=(const CTestGeraet &) = delete;

  // Empty on success, else what failed.
  std::string erstelle(int breite = kTestBreite, int hoehe = kTestHoehe, std::uint32_t puffer = 0)
  {
    std::string fehler;
    fenster = CProgrammFenster::erstelle("Test", breite, hoehe, true, fehler);
    if (!fenster)
      return fehler;
    d3d = Direct3DCreate8(D3D_SDK_VERSION);
    if (!d3d)
      return "Direct3DCreate8";
    D3DDISPLAYMODE modus;
    if (FAILED(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &modus)))
      return "GetAdapterDisplayMode";
    parameter.Windowed = true;
    parameter.BackBufferFormat = modus.Format;
    parameter.BackBufferCount = puffer;
    parameter.SwapEffect = D3DSWAPEFFECT_FLIP;
    parameter.hDeviceWindow = fenster->getHandle();
    parameter.EnableAutoDepthStencil = true;
    parameter.AutoDepthStencilFormat = D3DFMT_D16;
    if (FAILED(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, fenster->getHandle(),
                                 D3DCREATE_SOFTWARE_VERTEXPROCESSING, &parameter, &geraet)))
      return "CreateDevice";
    if (FAILED(geraet->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &rueck)))
      return "GetBackBuffer";
    return "";
  }

  std::vector<D3DCOLOR> lies(IDirect3DSurface8 * flaeche = nullptr)
  {
    std::vector<D3DCOLOR> pixel;
    geraet->lesePixel(flaeche ? flaeche : rueck, pixel);
    return pixel;
  }

  std::unique_ptr<CProgrammFenster> fenster;
  IDirect3D8 * d3d = nullptr;
  IDirect3DDevice8 * geraet = nullptr;
  IDirect3DSurface8 * rueck = nullptr;
  D3DPRESENT_PARAMETERS parameter;
};

// The smallest rectangle (right and bottom exclusive) around the pixels that pass `treffer`
// inside `bereich`; empty (all 0) when none does.
inline RECT umriss(const std::vector<D3DCOLOR> & pixel, int breite, RECT bereich,
                   const std::function<bool(D3DCOLOR)> & treffer)
{
  RECT r{bereich.right, bereich.bottom, bereich.left, bereich.top};
  bool gefunden = false;
  for (int y = bereich.top; y < bereich.bottom; ++y)
    for (int x = bereich.left; x < bereich.right; ++x)
      if (treffer(pixel[static_cast<std::size_t>(y) * breite + x]))
      {
        gefunden = true;
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
  return gefunden ? r : RECT{};
}

inline bool nichtSchwarz(D3DCOLOR p) { return (p & 0x00FFFFFF) != 0; }

inline bool operator==(const RECT & a, const RECT & b)
{
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream & operator<<(std::ostream & aus, const RECT & r)
{
  return aus << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
