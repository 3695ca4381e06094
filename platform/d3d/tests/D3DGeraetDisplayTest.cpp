/*
 * Drives a device through CTestGeraet and checks what it draws by reading surfaces back as ARGB
 * pixels. The tests cover clearing, the handing on of buffers at Present, sprites, textures as
 * render targets, locking, and objects that outlive their device. Sprite drawing follows one
 * order: clear, BeginScene, sprite Begin, Draw, End, EndScene, and only then the read. Many checks
 * compare the bounding box of matching pixels, and the counts that Release returns show which
 * object keeps which alive.
 */
#include "platform/d3d/D3DXTexturen.h"
#include "platform/d3d/ID3DXFont.h"
#include "platform/d3d/ID3DXSprite.h"
#include "platform/d3d/IDirect3DTexture8.h"
#include "platform/d3d/tests/TestGeraet.h"

#include <gtest/gtest.h>

namespace
{

// Rows lie one after another with a stride of kTestBreite, so this fits only pixels read from a
// surface of that width. The tests with 64 by 32 devices index the vector directly instead.
D3DCOLOR bei(const std::vector<D3DCOLOR> & pixel, int x, int y) { return pixel[static_cast<std::size_t>(y) * kTestBreite + x]; }

// A 64 by 64 texture: left half opaque red, right half opaque green.
IDirect3DTexture8 * zweifarbig(IDirect3DDevice8 * geraet)
{
  // The caller owns the one reference and must release it; a null result means the texture could
  // not be created.
  IDirect3DTexture8 * textur = nullptr;
  if (FAILED(D3DXCreateTexture(geraet, 64, 64, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &textur)))
    return nullptr;
  std::vector<D3DCOLOR> p(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      p[static_cast<std::size_t>(y) * 64 + x] = x < 32 ? 0xFFFF0000 : 0xFF00FF00;
  textur->fuelleMitArgb(p);
  return textur;
}
} // namespace

// Gives each test its own fresh device, so render states, targets and reference counts start out
// the same whatever ran before.
class D3DGeraetDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::string fehler = t.erstelle(kTestBreite, kTestHoehe);
    // An empty string means success. A fatal failure here makes gtest skip the test body, so the
    // tests may use the device without checking it.
    ASSERT_EQ(fehler, "");
  }
  CTestGeraet t;
};

TEST_F(D3DGeraetDisplayTest, GeraetNimmtDieFenstergroesse)
{
  EXPECT_EQ(t.parameter.BackBufferWidth, static_cast<std::uint32_t>(kTestBreite));
  EXPECT_EQ(t.parameter.BackBufferHeight, static_cast<std::uint32_t>(kTestHoehe));
  D3DSURFACE_DESC b;
  ASSERT_EQ(t.rueck->GetDesc(&b), D3D_OK);
  EXPECT_EQ(b.Width, static_cast<std::uint32_t>(kTestBreite));
  EXPECT_EQ(b.Format, t.parameter.BackBufferFormat);
  IDirect3DSurface8 * zweiter = nullptr;
  // The fixture asks for no extra back buffers, so index 0 is the only valid one and index 1 must
  // be refused.
  EXPECT_EQ(t.geraet->GetBackBuffer(1, D3DBACKBUFFER_TYPE_MONO, &zweiter), D3DERR_INVALIDCALL);
  std::uint32_t wert = 0;
  t.geraet->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  t.geraet->GetRenderState(D3DRS_SRCBLEND, &wert);
  EXPECT_EQ(wert, static_cast<std::uint32_t>(D3DBLEND_SRCALPHA));
  // The back buffer counts on the device: holding it keeps the device.
  std::uint32_t ueberPuffer = t.rueck->AddRef();
  // AddRef on the buffer answers the shared count, so the next AddRef on the device must answer
  // exactly one more. Both are given back below to leave the count as it was.
  EXPECT_EQ(t.geraet->AddRef(), ueberPuffer + 1);
  t.rueck->Release();
  t.geraet->Release();
}

TEST_F(D3DGeraetDisplayTest, ClearFuelltGanzOderNurDieRechtecke)
{
  ASSERT_EQ(t.geraet->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF336699, 1.0f, 0), D3D_OK);
  auto pixel = t.lies();
  EXPECT_EQ(bei(pixel, 0, 0), 0xFF336699u);
  EXPECT_EQ(bei(pixel, kTestBreite - 1, kTestHoehe - 1), 0xFF336699u);

  // Right and bottom edges are exclusive. The second rectangle reaches 50 pixels past the buffer
  // and must be clipped to its last 5 by 5 pixels rather than rejected.
  const D3DRECT rechtecke[2] = {{10, 20, 30, 25}, {kTestBreite - 5, kTestHoehe - 5, kTestBreite + 50, kTestHoehe + 50}};
  ASSERT_EQ(t.geraet->Clear(2, rechtecke, D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0), D3D_OK);
  pixel = t.lies();
  // The search area ends at 200 so that the red corner from the second rectangle does not widen
  // the box.
  EXPECT_EQ(umriss(pixel, kTestBreite, RECT{0, 0, 200, 200}, [](D3DCOLOR p) { return p == 0xFFFF0000; }), (RECT{10, 20, 30, 25}));
  EXPECT_EQ(bei(pixel, kTestBreite - 1, kTestHoehe - 1), 0xFFFF0000u);
  // One pixel left of the corner rectangle, so it still has the colour of the first clear.
  EXPECT_EQ(bei(pixel, kTestBreite - 6, kTestHoehe - 1), 0xFF336699u);

  // A count of 1 without a rectangle list is contradictory and must fail, unlike the count of 0
  // above, which means the whole target.
  EXPECT_EQ(t.geraet->Clear(1, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->Clear(0, nullptr, D3DCLEAR_STENCIL, 0, 1.0f, 0), D3DERR_INVALIDCALL);
  // Setting the target with a null depth surface detaches the depth buffer. The same
  // D3DCLEAR_ZBUFFER flag that worked at the top of this test must now fail.
  ASSERT_EQ(t.geraet->SetRenderTarget(t.rueck, nullptr), D3D_OK);
  EXPECT_EQ(t.geraet->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0, 1.0f, 0), D3DERR_INVALIDCALL);
}

TEST(D3DPufferDisplayTest, PresentReichtDiePufferWieEinFlipWeiter)
{
  // One back buffer: after Present it holds what the front showed before.
  CTestGeraet einer;
  ASSERT_EQ(einer.erstelle(64, 32), "");
  einer.geraet->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0);
  ASSERT_EQ(einer.geraet->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
  // The front started as opaque black, and that is what comes back after the first flip.
  EXPECT_EQ(einer.lies()[0], 0xFF000000u);
  einer.geraet->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
  einer.geraet->Present(nullptr, nullptr, nullptr, nullptr);
  // Red went to the front with the first Present and returns with the second, while green is now
  // shown.
  EXPECT_EQ(einer.lies()[0], 0xFFFF0000u);

  // Two back buffers: each takes the next one's content, the last the former front.
  CTestGeraet zwei;
  ASSERT_EQ(zwei.erstelle(64, 32, 2), "");
  IDirect3DSurface8 * zweiter = nullptr;
  ASSERT_EQ(zwei.geraet->GetBackBuffer(1, D3DBACKBUFFER_TYPE_MONO, &zweiter), D3D_OK);
  zwei.geraet->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0);
  zwei.geraet->SetRenderTarget(zweiter, nullptr);
  zwei.geraet->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
  zwei.geraet->Present(nullptr, nullptr, nullptr, nullptr);
  // Before Present the front is black, buffer 0 red and buffer 1 blue. Afterwards the front is
  // red, buffer 0 blue and buffer 1 black.
  EXPECT_EQ(zwei.lies()[0], 0xFF0000FFu);
  EXPECT_EQ(zwei.lies(zweiter)[0], 0xFF000000u);
  // The target stays the second back buffer, now holding other storage.
  zwei.geraet->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFFFFFF, 1.0f, 0);
  EXPECT_EQ(zwei.lies(zweiter)[0], 0xFFFFFFFFu);
  zweiter->Release();
}

TEST_F(D3DGeraetDisplayTest, SpriteZeichnetLageAusschnittSkalierungUndFarbe)
{
  IDirect3DTexture8 * textur = zweifarbig(t.geraet);
  ASSERT_NE(textur, nullptr);
  ID3DXSprite * sprite = nullptr;
  ASSERT_EQ(D3DXCreateSprite(t.geraet, &sprite), D3D_OK);
  t.geraet->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
  D3DXVECTOR2 ort(10, 20);
  EXPECT_EQ(sprite->Draw(textur, nullptr, nullptr, nullptr, 0, &ort, 0xFFFFFFFF), D3DERR_INVALIDCALL); // no scene

  ASSERT_EQ(t.geraet->BeginScene(), D3D_OK);
  ASSERT_EQ(sprite->Begin(), D3D_OK);
  EXPECT_EQ(sprite->Draw(textur, nullptr, nullptr, nullptr, 0, &ort, 0xFFFFFFFF), D3D_OK);
  // Starts at x = 32, the first green column, so a sprite that ignored the source offset would
  // show red.
  RECT ausschnitt{32, 0, 48, 8};
  D3DXVECTOR2 ort2(100, 150);
  sprite->Draw(textur, &ausschnitt, nullptr, nullptr, 0, &ort2, 0xFFFFFFFF);
  D3DXVECTOR2 halb(0.5f, 0.5f), ort3(200, 20);
  sprite->Draw(textur, nullptr, &halb, nullptr, 0, &ort3, 0xFFFFFFFF);
  RECT rot{0, 0, 16, 16};
  D3DXVECTOR2 ort4(250, 150);
  sprite->Draw(textur, &rot, nullptr, nullptr, 0, &ort4, 0x80FFFFFF);
  ASSERT_EQ(sprite->End(), D3D_OK);
  ASSERT_EQ(t.geraet->EndScene(), D3D_OK);

  auto pixel = t.lies();
  // Each check searches only the area around its own sprite, since all four share one back buffer.
  // Here 10 + 64 and 20 + 64 give the exclusive edges 74 and 84.
  EXPECT_EQ(umriss(pixel, kTestBreite, RECT{0, 0, 90, 100}, nichtSchwarz), (RECT{10, 20, 74, 84}));
  EXPECT_EQ(bei(pixel, 10, 20), 0xFFFF0000u);
  EXPECT_EQ(bei(pixel, 73, 83), 0xFF00FF00u);
  // Source rectangle: 16 by 8 of the green half.
  EXPECT_EQ(umriss(pixel, kTestBreite, RECT{90, 130, 190, 190}, nichtSchwarz), (RECT{100, 150, 116, 158}));
  EXPECT_EQ(bei(pixel, 115, 157), 0xFF00FF00u);
  // Scaled by one half: 64 by 64 becomes 32 by 32, each colour 16 wide.
  EXPECT_EQ(umriss(pixel, kTestBreite, RECT{190, 0, 300, 100}, nichtSchwarz), (RECT{200, 20, 232, 52}));
  // The colours must meet sharply at x = 200 + 16: column 215 is pure red and 216 pure green, with
  // no blended column between them.
  EXPECT_EQ(bei(pixel, 215, 30), 0xFFFF0000u);
  EXPECT_EQ(bei(pixel, 216, 30), 0xFF00FF00u);
  // Modulation alpha 0x80 over black: half the red.
  D3DCOLOR halbRot = bei(pixel, 255, 155);
  // 0xFF times 0x80 / 0xFF is 0x80; the tolerance of 2 leaves room for rounding in the blend.
  EXPECT_NEAR(static_cast<int>(farbeRot(halbRot)), 0x80, 2);
  EXPECT_EQ(farbeGruen(halbRot), 0u);

  sprite->Release();
  // Zero proves that neither the released sprite nor the device still holds a reference to the
  // texture.
  EXPECT_EQ(textur->Release(), 0u);
}

TEST_F(D3DGeraetDisplayTest, RenderZielWirdAufDenRueckpufferGemalt)
{
  IDirect3DTexture8 * ziel = nullptr;
  ASSERT_EQ(D3DXCreateTexture(t.geraet, 100, 50, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &ziel),
            D3D_OK);
  D3DSURFACE_DESC b;
  ziel->GetLevelDesc(0, &b);
  EXPECT_EQ(b.Width, 128u); // texture edges are powers of two
  EXPECT_EQ(b.Height, 64u);
  IDirect3DSurface8 * flaeche = nullptr;
  ASSERT_EQ(ziel->GetSurfaceLevel(0, &flaeche), D3D_OK);
  IDirect3DTexture8 * textur = zweifarbig(t.geraet);
  ID3DXSprite * sprite = nullptr;
  D3DXCreateSprite(t.geraet, &sprite);

  // A plain texture is no target.
  IDirect3DSurface8 * keinZiel = nullptr;
  textur->GetSurfaceLevel(0, &keinZiel);
  EXPECT_EQ(t.geraet->SetRenderTarget(keinZiel, nullptr), D3DERR_INVALIDCALL);
  keinZiel->Release();

  ASSERT_EQ(t.geraet->SetRenderTarget(flaeche, nullptr), D3D_OK);
  // Clears just the 100 by 50 part that was asked for. The rest of the 128 by 64 texture keeps
  // undefined content, so the later draw uses a source rectangle of the same size.
  const D3DRECT blau{0, 0, 100, 50};
  t.geraet->Clear(1, &blau, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
  t.geraet->BeginScene();
  sprite->Begin();
  RECT rot{0, 0, 16, 16};
  D3DXVECTOR2 ort(10, 10);
  sprite->Draw(textur, &rot, nullptr, nullptr, 0, &ort, 0xFFFFFFFF);
  sprite->End();
  t.geraet->EndScene();

  // The device holds its target: our references can go.
  flaeche->Release();
  // The one reference left is the device's hold on its current target.
  EXPECT_EQ(ziel->Release(), 1u);
  ziel->AddRef(); // ours again, for drawing it below

  // Moving the target back to the buffer ends the device's hold on the texture, which must happen
  // before the texture serves as a source and before the final count can reach zero.
  t.geraet->SetRenderTarget(t.rueck, nullptr);
  t.geraet->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
  t.geraet->BeginScene();
  sprite->Begin();
  RECT ganz{0, 0, 100, 50};
  D3DXVECTOR2 ort2(30, 40);
  sprite->Draw(ziel, &ganz, nullptr, nullptr, 0, &ort2, 0xFFFFFFFF);
  sprite->End();
  t.geraet->EndScene();
  auto pixel = t.lies();
  // Position (80, 80) shows texel (50, 40), which is blue. The next check at (42, 52) shows texel
  // (12, 12), inside the red square from 10 to 26, so the picture is neither flipped nor shifted.
  EXPECT_EQ(bei(pixel, 30 + 50, 40 + 40), 0xFF0000FFu);
  EXPECT_EQ(bei(pixel, 30 + 12, 40 + 12), 0xFFFF0000u);
  EXPECT_EQ(umriss(pixel, kTestBreite, RECT{0, 0, kTestBreite, kTestHoehe}, nichtSchwarz), (RECT{30, 40, 130, 90}));

  sprite->Release();
  textur->Release();
  EXPECT_EQ(ziel->Release(), 0u);
}

TEST_F(D3DGeraetDisplayTest, SperrenLiestUndSchreibtImFormatDerTextur)
{
  IDirect3DTexture8 * textur = nullptr;
  ASSERT_EQ(D3DXCreateTexture(t.geraet, 8, 4, 1, 0, D3DFMT_A4R4G4B4, D3DPOOL_MANAGED, &textur), D3D_OK);
  textur->fuelleMitArgb(std::vector<D3DCOLOR>(8 * 4, 0x80FF0010));
  D3DLOCKED_RECT gesperrt;
  RECT teil{2, 1, 4, 3};
  ASSERT_EQ(textur->LockRect(0, &gesperrt, &teil, 0), D3D_OK);
  // The pitch is that of the whole row, 8 texels of 2 bytes, although the locked part is only 2
  // texels wide. pBits points at texel (2, 1), the corner of that part.
  EXPECT_EQ(gesperrt.Pitch, 16);
  auto * wort = static_cast<std::uint16_t *>(gesperrt.pBits);
  EXPECT_EQ(wort[0], 0x8F01);
  wort[1] = 0xF0F0; // (3, 1) opaque green
  EXPECT_EQ(textur->LockRect(0, &gesperrt, nullptr, 0), D3DERR_INVALIDCALL); // locked already
  ASSERT_EQ(textur->UnlockRect(0), D3D_OK);
  ASSERT_EQ(textur->LockRect(0, &gesperrt, nullptr, D3DLOCK_READONLY), D3D_OK);
  // Pitch counts bytes, so the step to row 1 has to be made on a byte pointer before casting to
  // 16-bit words.
  auto * zeile1 = reinterpret_cast<std::uint16_t *>(static_cast<std::uint8_t *>(gesperrt.pBits) + gesperrt.Pitch);
  EXPECT_EQ(zeile1[3], 0xF0F0);
  // The neighbour of the written texel keeps its fill value, so the write went to one texel only.
  EXPECT_EQ(zeile1[4], 0x8F01);
  textur->UnlockRect(0);
  EXPECT_EQ(textur->UnlockRect(0), D3DERR_INVALIDCALL);
  textur->Release();
}

TEST_F(D3DGeraetDisplayTest, ObjekteUeberlebenIhrGeraetOhneAbsturz)
{
  IDirect3DTexture8 * textur = zweifarbig(t.geraet);
  ID3DXSprite * sprite = nullptr;
  D3DXCreateSprite(t.geraet, &sprite);
  LOGFONTA schrift;
  schrift.lfHeight = 12;
  ID3DXFont * font = nullptr;
  ASSERT_EQ(D3DXCreateFontIndirect(t.geraet, &schrift, &font), D3D_OK);
  // The back buffer counts on the device and has to go first. The device then reaches zero
  // although texture, sprite and font still exist, so those three do not keep it alive.
  t.rueck->Release();
  t.rueck = nullptr;
  EXPECT_EQ(t.geraet->Release(), 0u);
  // The fixture's t outlives this test body, so it must not keep pointers to objects that are
  // gone.
  t.geraet = nullptr;

  D3DLOCKED_RECT gesperrt;
  // From here each call has to notice that its device is gone and report failure: an error code
  // from texture and sprite, a height of 0 from the font.
  EXPECT_EQ(textur->LockRect(0, &gesperrt, nullptr, 0), D3DERR_INVALIDCALL);
  EXPECT_EQ(sprite->Begin(), D3DERR_INVALIDCALL);
  RECT r{0, 0, 100, 100};
  EXPECT_EQ(font->DrawTextW(L"Text", -1, &r, DT_CALCRECT, 0), 0);
  // Releasing still works without the device, and each object's own count ends at zero.
  EXPECT_EQ(textur->Release(), 0u);
  EXPECT_EQ(sprite->Release(), 0u);
  EXPECT_EQ(font->Release(), 0u);
}
