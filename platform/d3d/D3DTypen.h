#pragma once

// Types, constants and result codes of the drawing device and its utility library, declared by us
// with only the members the game's code uses. Colours are 32-bit ARGB, alpha in the top byte.

#include "platform/windows/WindowsTypen.h"

#include <cstdint>

constexpr std::uint32_t D3D_SDK_VERSION = 220;

constexpr HRESULT D3D_OK = 0;
constexpr HRESULT D3DERR_INVALIDCALL = static_cast<HRESULT>(0x8876086Cu);
constexpr HRESULT D3DERR_NOTAVAILABLE = static_cast<HRESULT>(0x8876086Au);
constexpr HRESULT D3DERR_NOTFOUND = static_cast<HRESULT>(0x88760866u);
constexpr HRESULT D3DERR_OUTOFVIDEOMEMORY = static_cast<HRESULT>(0x8876017Cu);
constexpr HRESULT D3DXERR_INVALIDDATA = static_cast<HRESULT>(0x88760B59u);

using D3DCOLOR = std::uint32_t;

constexpr D3DCOLOR D3DCOLOR_ARGB(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
  return ((a & 0xFF) << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}
constexpr D3DCOLOR D3DCOLOR_XRGB(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
  return D3DCOLOR_ARGB(0xFF, r, g, b);
}
constexpr std::uint32_t farbeAlpha(D3DCOLOR f) { return f >> 24; }
constexpr std::uint32_t farbeRot(D3DCOLOR f) { return (f >> 16) & 0xFF; }
constexpr std::uint32_t farbeGruen(D3DCOLOR f) { return (f >> 8) & 0xFF; }
constexpr std::uint32_t farbeBlau(D3DCOLOR f) { return f & 0xFF; }

// Pixel formats. In memory a pixel is one little-endian word with the channels from high to low bit
// in the order of the name (A8R8G8B8: 0xAARRGGBB). R8G8B8 is three bytes; no device takes it as a
// texture, so the utility library puts X8R8G8B8 in its place.
enum D3DFORMAT : std::uint32_t
{
  D3DFMT_UNKNOWN = 0,
  D3DFMT_R8G8B8,
  D3DFMT_A8R8G8B8,
  D3DFMT_X8R8G8B8,
  D3DFMT_R5G6B5,
  D3DFMT_A1R5G5B5,
  D3DFMT_A4R4G4B4,
  D3DFMT_D16,
  D3DFMT_INDEX16,
  D3DFMT_INDEX32, // the mesh indices of large maps
};

enum D3DPOOL : std::uint32_t
{
  D3DPOOL_DEFAULT = 0,
  D3DPOOL_MANAGED = 1,
  D3DPOOL_SYSTEMMEM = 2,
};

constexpr std::uint32_t D3DUSAGE_RENDERTARGET = 0x00000001;
constexpr std::uint32_t D3DUSAGE_DEPTHSTENCIL = 0x00000002;

constexpr std::uint32_t D3DLOCK_READONLY = 0x00000010;

constexpr std::uint32_t D3DADAPTER_DEFAULT = 0;

enum D3DDEVTYPE : std::uint32_t
{
  D3DDEVTYPE_HAL = 1,
  D3DDEVTYPE_REF = 2,
  D3DDEVTYPE_SW = 3,
};

constexpr std::uint32_t D3DCREATE_MULTITHREADED = 0x00000004;
constexpr std::uint32_t D3DCREATE_SOFTWARE_VERTEXPROCESSING = 0x00000020;
constexpr std::uint32_t D3DCREATE_HARDWARE_VERTEXPROCESSING = 0x00000040;
constexpr std::uint32_t D3DCREATE_MIXED_VERTEXPROCESSING = 0x00000080;

enum D3DSWAPEFFECT : std::uint32_t
{
  D3DSWAPEFFECT_DISCARD = 1,
  D3DSWAPEFFECT_FLIP = 2,
  D3DSWAPEFFECT_COPY = 3,
};

enum D3DMULTISAMPLE_TYPE : std::uint32_t
{
  D3DMULTISAMPLE_NONE = 0,
};

enum D3DBACKBUFFER_TYPE : std::uint32_t
{
  D3DBACKBUFFER_TYPE_MONO = 0,
};

constexpr std::uint32_t D3DPRESENT_RATE_DEFAULT = 0;
constexpr std::uint32_t D3DPRESENT_INTERVAL_DEFAULT = 0;
constexpr std::uint32_t D3DPRESENT_INTERVAL_ONE = 1;
constexpr std::uint32_t D3DPRESENT_INTERVAL_IMMEDIATE = 0x80000000;

struct D3DDISPLAYMODE
{
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  std::uint32_t RefreshRate = 0;
  D3DFORMAT Format = D3DFMT_UNKNOWN;
};

// Width and height 0 in window mode: the window's client size (written back by CreateDevice).
// BackBufferCount 0 means one back buffer.
struct D3DPRESENT_PARAMETERS
{
  std::uint32_t BackBufferWidth = 0;
  std::uint32_t BackBufferHeight = 0;
  D3DFORMAT BackBufferFormat = D3DFMT_UNKNOWN;
  std::uint32_t BackBufferCount = 0;
  D3DMULTISAMPLE_TYPE MultiSampleType = D3DMULTISAMPLE_NONE;
  D3DSWAPEFFECT SwapEffect = D3DSWAPEFFECT_DISCARD;
  HWND hDeviceWindow = nullptr;
  bool Windowed = false;
  bool EnableAutoDepthStencil = false;
  D3DFORMAT AutoDepthStencilFormat = D3DFMT_UNKNOWN;
  std::uint32_t Flags = 0;
  std::uint32_t FullScreen_RefreshRateInHz = 0;
  std::uint32_t FullScreen_PresentationInterval = 0;
};

struct D3DSURFACE_DESC
{
  D3DFORMAT Format = D3DFMT_UNKNOWN;
  std::uint32_t Usage = 0;
  D3DPOOL Pool = D3DPOOL_DEFAULT;
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
};

struct D3DLOCKED_RECT
{
  std::int32_t Pitch = 0; // bytes from one row to the next
  void * pBits = nullptr;
};

// A rectangle of Clear: x2 and y2 lie one past the last column and row.
struct D3DRECT
{
  std::int32_t x1 = 0;
  std::int32_t y1 = 0;
  std::int32_t x2 = 0;
  std::int32_t y2 = 0;
};

constexpr std::uint32_t D3DCLEAR_TARGET = 0x00000001;
constexpr std::uint32_t D3DCLEAR_ZBUFFER = 0x00000002;
constexpr std::uint32_t D3DCLEAR_STENCIL = 0x00000004;

enum D3DRENDERSTATETYPE : std::uint32_t
{
  D3DRS_ZENABLE = 7,
  D3DRS_ALPHATESTENABLE = 15,
  D3DRS_SRCBLEND = 19,
  D3DRS_DESTBLEND = 20,
  D3DRS_CULLMODE = 22,
  D3DRS_ALPHAREF = 24,
  D3DRS_ALPHAFUNC = 25,
  D3DRS_ALPHABLENDENABLE = 27,
  D3DRS_STENCILENABLE = 52,
  D3DRS_LIGHTING = 137,
};

// Which winding is not drawn; clockwise is as seen on the target, y running down.
enum D3DCULL : std::uint32_t
{
  D3DCULL_NONE = 1,
  D3DCULL_CW = 2,
  D3DCULL_CCW = 3,
};

enum D3DZBUFFERTYPE : std::uint32_t
{
  D3DZB_FALSE = 0,
  D3DZB_TRUE = 1,
};

enum D3DCMPFUNC : std::uint32_t
{
  D3DCMP_GREATEREQUAL = 7,
  D3DCMP_ALWAYS = 8,
};

enum D3DBLEND : std::uint32_t
{
  D3DBLEND_ZERO = 1,
  D3DBLEND_ONE = 2,
  D3DBLEND_SRCCOLOR = 3,
  D3DBLEND_INVSRCCOLOR = 4,
  D3DBLEND_SRCALPHA = 5,
  D3DBLEND_INVSRCALPHA = 6,
  D3DBLEND_DESTALPHA = 7,
  D3DBLEND_INVDESTALPHA = 8,
  D3DBLEND_DESTCOLOR = 9,
  D3DBLEND_INVDESTCOLOR = 10,
};

enum D3DTEXTURESTAGESTATETYPE : std::uint32_t
{
  D3DTSS_COLOROP = 1,
  D3DTSS_COLORARG1 = 2,
  D3DTSS_COLORARG2 = 3,
  D3DTSS_ALPHAOP = 4,
  D3DTSS_ALPHAARG1 = 5,
  D3DTSS_ALPHAARG2 = 6,
};

enum D3DTEXTUREOP : std::uint32_t
{
  D3DTOP_DISABLE = 1,
  D3DTOP_SELECTARG1 = 2,
  D3DTOP_MODULATE = 4,
};

constexpr std::uint32_t D3DTA_DIFFUSE = 0x00000000;
constexpr std::uint32_t D3DTA_CURRENT = 0x00000001;
constexpr std::uint32_t D3DTA_TEXTURE = 0x00000002;

enum D3DPRIMITIVETYPE : std::uint32_t
{
  D3DPT_TRIANGLELIST = 4,
  D3DPT_TRIANGLESTRIP = 5,
  D3DPT_TRIANGLEFAN = 6,
};

enum D3DTRANSFORMSTATETYPE : std::uint32_t
{
  D3DTS_VIEW = 2,
  D3DTS_PROJECTION = 3,
  D3DTS_WORLD = 256, // the object transform
};

// Flexible vertex format: the parts of a vertex, in memory in this order (position, normal, diffuse
// colour as one ARGB word, one pair of texture coordinates).
constexpr std::uint32_t D3DFVF_XYZ = 0x002;
constexpr std::uint32_t D3DFVF_NORMAL = 0x010;
constexpr std::uint32_t D3DFVF_DIFFUSE = 0x040;
constexpr std::uint32_t D3DFVF_TEX1 = 0x100;

// A matrix for row vectors (v' = v x M): the translation stands in the fourth row.
struct D3DMATRIX
{
  float _11 = 0.0f, _12 = 0.0f, _13 = 0.0f, _14 = 0.0f;
  float _21 = 0.0f, _22 = 0.0f, _23 = 0.0f, _24 = 0.0f;
  float _31 = 0.0f, _32 = 0.0f, _33 = 0.0f, _34 = 0.0f;
  float _41 = 0.0f, _42 = 0.0f, _43 = 0.0f, _44 = 0.0f;
};

struct D3DVECTOR
{
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// Colour channels as floats; a light's may lie above 1.0.
struct D3DCOLORVALUE
{
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

enum D3DLIGHTTYPE : std::uint32_t
{
  D3DLIGHT_DIRECTIONAL = 3,
};

// A light: a directional one shines along Direction (world space, any length but zero).
struct D3DLIGHT8
{
  D3DLIGHTTYPE Type = D3DLIGHT_DIRECTIONAL;
  D3DCOLORVALUE Diffuse;
  D3DVECTOR Direction;
  float Range = 0.0f;
};

// The utility library's sizes and filters.
constexpr std::uint32_t D3DX_DEFAULT = 0xFFFFFFFFu;

constexpr std::uint32_t D3DX_FILTER_NONE = 0x00000001;
constexpr std::uint32_t D3DX_FILTER_POINT = 0x00000002;
constexpr std::uint32_t D3DX_FILTER_LINEAR = 0x00000003;
constexpr std::uint32_t D3DX_FILTER_TRIANGLE = 0x00000004;
constexpr std::uint32_t D3DX_FILTER_BOX = 0x00000005;
constexpr std::uint32_t D3DX_FILTER_DITHER = 0x00080000;

enum D3DXIMAGE_FILEFORMAT : std::uint32_t
{
  D3DXIFF_BMP = 0,
  D3DXIFF_JPG = 1,
  D3DXIFF_PNG = 3,
};

// What a picture file holds: its own size and pixel format (not the texture's).
struct D3DXIMAGE_INFO
{
  std::uint32_t Width = 0;
  std::uint32_t Height = 0;
  D3DFORMAT Format = D3DFMT_UNKNOWN;
  D3DXIMAGE_FILEFORMAT ImageFileFormat = D3DXIFF_BMP;
};

struct D3DXVECTOR2
{
  float x = 0.0f;
  float y = 0.0f;
  D3DXVECTOR2() = default;
  D3DXVECTOR2(float xWert, float yWert) : x(xWert), y(yWert) {}
};
