// Failure paths that need no display: every one is a result code and a log line, never a crash.

#include "platform/d3d/D3DXTexturen.h"
#include "platform/d3d/ID3DXFont.h"
#include "platform/d3d/ID3DXSprite.h"
#include "platform/d3d/IDirect3D8.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "platform/d3d/tests/TestHilfen.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Points SDL at a video driver that does not exist, so that no display is ever reached.
class COhneVideo
{
public:
  // Copies the old value into a string before setenv runs, because setenv may invalidate the
  // pointer getenv returned. The destructor puts the environment back, so later tests in the same
  // process see the driver setting they started with.
  COhneVideo()
  {
    const char * alt = std::getenv("SDL_VIDEODRIVER");
    // Tells an unset variable from one set to an empty string: the first is removed again at the
    // end, the second is written back.
    mHatteAlt = alt != nullptr;
    if (alt)
      mAlt = alt;
    setenv("SDL_VIDEODRIVER", "gibt_es_nicht", 1);
  }
  ~COhneVideo()
  {
    if (mHatteAlt)
      setenv("SDL_VIDEODRIVER", mAlt.c_str(), 1);
    else
      unsetenv("SDL_VIDEODRIVER");
  }

private:
  bool mHatteAlt = false;
  std::string mAlt;
};
} // namespace

TEST(GeraetOhneAnzeigeTest, OhneGrafikausgabeEntstehtKeinGeraet)
{
  // Comes before any Direct3D call, so the missing driver is already named when the first of them
  // runs.
  COhneVideo ohne;
  CLogMitschnitt log;
  EXPECT_EQ(Direct3DCreate8(120), nullptr);
  // The interface itself exists without a display; only asking for the display mode or a device
  // fails.
  IDirect3D8 * d3d = Direct3DCreate8(D3D_SDK_VERSION);
  ASSERT_NE(d3d, nullptr);
  D3DDISPLAYMODE modus;
  EXPECT_EQ(d3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &modus), D3DERR_NOTAVAILABLE);
  D3DPRESENT_PARAMETERS parameter;
  parameter.Windowed = true;
  // Starts as a non-null dummy that is never dereferenced. The null check after the call thus
  // proves that CreateDevice clears the output on failure, which a null start value could not
  // show.
  IDirect3DDevice8 * geraet = reinterpret_cast<IDirect3DDevice8 *>(1);
  EXPECT_EQ(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                              &parameter, &geraet),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(geraet, nullptr);
  EXPECT_EQ(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, nullptr, &geraet), D3DERR_INVALIDCALL);
  // A handle that is no program window is refused before it is used.
  int keinFenster = 0;
  EXPECT_EQ(d3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &keinFenster, 0, &parameter, &geraet),
            D3DERR_INVALIDCALL);
  // A count of 0 shows that the three refused CreateDevice calls left no reference behind.
  EXPECT_EQ(d3d->Release(), 0u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Grafik"));
}

TEST(GeraetOhneAnzeigeTest, UtilityAufrufeOhneGeraetScheitern)
{
  LOGFONTA schrift;
  schrift.lfHeight = 12;
  // Each output here starts as a non-null dummy for the same reason: it must come back null, not
  // merely untouched.
  ID3DXFont * font = reinterpret_cast<ID3DXFont *>(1);
  EXPECT_EQ(D3DXCreateFontIndirect(nullptr, &schrift, &font), D3DERR_INVALIDCALL);
  EXPECT_EQ(font, nullptr);
  ID3DXSprite * sprite = reinterpret_cast<ID3DXSprite *>(1);
  EXPECT_EQ(D3DXCreateSprite(nullptr, &sprite), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite, nullptr);
  IDirect3DTexture8 * textur = reinterpret_cast<IDirect3DTexture8 *>(1);
  EXPECT_EQ(D3DXCreateTextureFromFileExA(nullptr, "bild.png", D3DX_DEFAULT, D3DX_DEFAULT, 1, 0, D3DFMT_A8R8G8B8,
                                         D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_FILTER_NONE, 0, nullptr, nullptr,
                                         &textur),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(textur, nullptr);
  EXPECT_EQ(D3DXCreateTexture(nullptr, 16, 16, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &textur), D3DERR_INVALIDCALL);
  EXPECT_EQ(D3DXGetImageInfoFromFileA(nullptr, nullptr), D3DERR_INVALIDCALL);
}
