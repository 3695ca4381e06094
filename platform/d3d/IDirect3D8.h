#pragma once

// The entry to the drawing device: display mode and device creation. Every failure is a result
// code and a log line; nothing here ends the program.

#include "platform/d3d/AD3DReferenz.h"
#include "platform/d3d/D3DTypen.h"

class IDirect3DDevice8;

class IDirect3D8 : public AD3DReferenz
{
public:
  HRESULT GetAdapterDisplayMode(std::uint32_t adapter, D3DDISPLAYMODE * modus);
  // The device draws into `parameter->hDeviceWindow`, or the focus window when that is null. In
  // window mode a back-buffer size of 0 takes the window's client size and is written back.
  // Supported: the default adapter, HAL or REF (both the same GL context), no multisampling,
  // one to three back buffers, an automatic depth buffer of format D16.
  HRESULT CreateDevice(std::uint32_t adapter, D3DDEVTYPE art, HWND fokusFenster, std::uint32_t verhalten,
                       D3DPRESENT_PARAMETERS * parameter, IDirect3DDevice8 ** geraet);

private:
  friend IDirect3D8 * Direct3DCreate8(std::uint32_t sdkVersion);
  IDirect3D8();
  ~IDirect3D8() override;

  bool mVideoBereit;
};

// Null only for another SDK version than D3D_SDK_VERSION.
IDirect3D8 * Direct3DCreate8(std::uint32_t sdkVersion);
