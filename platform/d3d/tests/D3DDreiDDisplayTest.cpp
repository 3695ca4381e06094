/*
 * Draws small scenes through the Direct3D 8 style device and compares the pixels read back with
 * values worked out on the CPU. The helpers build corner lists and pack them into the bytes a
 * vertex format asks for; the fixture supplies a fresh device and a camera under which scene and
 * pixel coordinates coincide, so expected outlines are simply the numbers drawn. The usual course
 * is to set states, clear, draw inside a scene, end it, read back and compare. Device states
 * persist from one draw to the next within a test, so a later check also rests on whatever earlier
 * steps left set.
 */
#include "foundation/tests/CLogMitschnitt.h"
#include "platform/d3d/D3DXMathe.h"
#include "platform/d3d/D3DXTexturen.h"
#include "platform/d3d/ID3DXSprite.h"
#include "platform/d3d/IDirect3DTexture8.h"
#include "platform/d3d/tests/TestGeraet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

// Vertices, their memory layout and pixel checks shared by the tests below.
struct SDreiDHilfen
{
  static constexpr int B = 320;
  static constexpr int H = 240;
  // Position 12, normal 12, colour 4 and texture coordinates 8 bytes make a stride of 36, the
  // number the tests pass literally when they call the device's draw methods directly. Changing
  // this format means changing those literals too.
  static constexpr std::uint32_t mcFormatSzene = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_TEX1;

  // The member order matters: packe copies whole groups starting at x, nx and u, so the floats of
  // each group must stay adjacent. The defaults let a test write SEcke{20, 20, 1} and get a white
  // corner whose normal points up at the camera.
  struct SEcke
  {
    float x = 0, y = 0, z = 0;
    float nx = 0, ny = 0, nz = 1;
    D3DCOLOR farbe = 0xFFFFFFFF;
    float u = 0, v = 0;
  };

  // The vertices laid out in memory as the flexible vertex format says.
  static std::vector<std::uint8_t> packe(std::uint32_t format, const std::vector<SEcke> & ecken)
  {
    std::vector<std::uint8_t> daten;
    // Appends raw bytes, so the result carries no padding whatever the layout of SEcke is.
    auto haenge = [&daten](const void * p, std::size_t n) {
      const auto * b = static_cast<const std::uint8_t *>(p);
      daten.insert(daten.end(), b, b + n);
    };
    for (const SEcke & e : ecken)
    {
      // Position is appended unconditionally; the optional parts follow in the fixed order normal,
      // colour, texture coordinates, which is the order the flexible vertex format prescribes
      // whatever order its flags were combined in.
      haenge(&e.x, 12);
      if (format & D3DFVF_NORMAL)
        haenge(&e.nx, 12);
      if (format & D3DFVF_DIFFUSE)
        haenge(&e.farbe, 4);
      if (format & D3DFVF_TEX1)
        haenge(&e.u, 8);
    }
    return daten;
  }

  // Has to agree with packe part by part, since the device steps through the packed bytes by this
  // amount. Without the normal, for example, a vertex takes 12 + 4 + 8 = 24 bytes.
  static std::uint32_t groesse(std::uint32_t format)
  {
    return 12 + ((format & D3DFVF_NORMAL) ? 12 : 0) + ((format & D3DFVF_DIFFUSE) ? 4 : 0) + ((format & D3DFVF_TEX1) ? 8 : 0);
  }

  // Two triangles covering the rectangle (links, oben) .. (rechts, unten) at height z, texture 0..1.
  static std::vector<SEcke> viereck(float links, float oben, float rechts, float unten, float z, D3DCOLOR farbe)
  {
    SEcke a{links, oben, z, 0, 0, 1, farbe, 0, 0}, b{rechts, oben, z, 0, 0, 1, farbe, 1, 0};
    // The six corners a, b, c and a, c, d both run clockwise on the target under the camera from
    // above, because scene y points down there. The texture's (0, 0) sits at the upper left
    // corner.
    SEcke c{rechts, unten, z, 0, 0, 1, farbe, 1, 1}, d{links, unten, z, 0, 0, 1, farbe, 0, 1};
    return {a, b, c, a, c, d};
  }

  // Pixels are stored row by row. For a target other than the back buffer the width must be
  // passed, otherwise the index lands in the wrong row: (45, 45) on a 128 wide target is 45 x 128
  // + 45 = 5805.
  static D3DCOLOR bei(const std::vector<D3DCOLOR> & pixel, int x, int y, int breite = B)
  {
    return pixel[static_cast<std::size_t>(y) * breite + x];
  }

  // Clamps before scaling, as a colour written to an 8 bit target saturates, then rounds to
  // nearest: 0.5 becomes 127.5 and so 128, and 2.2 becomes 255.
  static int kanal(float wert) { return static_cast<int>(std::lround(std::clamp(wert, 0.0f, 1.0f) * 255.0f)); }

  // Compares red, green and blue with a tolerance for rounding in the pipeline; alpha is left out,
  // so tests that care about it check it separately.
  static void erwarteFarbe(D3DCOLOR ist, int r, int g, int b, int toleranz = 2)
  {
    EXPECT_NEAR(static_cast<int>(farbeRot(ist)), r, toleranz) << std::hex << ist;
    EXPECT_NEAR(static_cast<int>(farbeGruen(ist)), g, toleranz) << std::hex << ist;
    EXPECT_NEAR(static_cast<int>(farbeBlau(ist)), b, toleranz) << std::hex << ist;
  }
};

// Owns the device and the list of textures to release. Tests start from culling off, lighting off
// and the full scene vertex format; any of these that a test needs otherwise it sets itself.
class D3DDreiDDisplayTest : public ::testing::Test, protected SDreiDHilfen
{
protected:
  void SetUp() override
  {
    // The device reports its failure as text and an empty string means success. A failed assertion
    // here makes GoogleTest skip the test body, so no test runs against a missing device.
    std::string fehler = t.erstelle(B, H);
    ASSERT_EQ(fehler, "");
    kameraVonOben(B, H);
    t.geraet->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    t.geraet->SetRenderState(D3DRS_LIGHTING, FALSE);
    // Set here because some tests call the draw methods directly and rely on this format being
    // current.
    ASSERT_EQ(t.geraet->SetVertexShader(mcFormatSzene), D3D_OK);
  }
  void TearDown() override
  {
    // Gives back one reference per listed texture while the device in t still exists, as members
    // are destroyed after TearDown. A texture on this list must therefore not be released by the
    // test as well.
    for (IDirect3DTexture8 * textur : mTexturen)
      textur->Release();
  }

  // Looking straight down on the ground (z is height) with scene y down the target: scene (x, y)
  // lands on pixel (x, y); heights 0 .. 9 lie between the near and the far plane.
  void kameraVonOben(int breite, int hoehe)
  {
    // The up vector is -y so that growing scene y runs down the target. With the eye at height 10,
    // a point at height z has view depth 10 - z, so the larger height is the nearer one.
    D3DXVECTOR3 auge(breite / 2.0f, hoehe / 2.0f, 10.0f), ziel(breite / 2.0f, hoehe / 2.0f, 0.0f), oben(0, -1, 0);
    D3DXMATRIX sicht, projektion, welt;
    D3DXMatrixLookAtLH(&sicht, &auge, &ziel, &oben);
    // One scene unit is one pixel, since the orthographic volume is as wide and high as the
    // target. The near distance of 1 puts the upper limit at height 9; heights of 5 and 2 give
    // depths (5 - 1) / 19 and (8 - 1) / 19.
    D3DXMatrixOrthoLH(&projektion, static_cast<float>(breite), static_cast<float>(hoehe), 1.0f, 20.0f);
    D3DXMatrixIdentity(&welt);
    t.geraet->SetTransform(D3DTS_VIEW, &sicht);
    t.geraet->SetTransform(D3DTS_PROJECTION, &projektion);
    t.geraet->SetTransform(D3DTS_WORLD, &welt);
  }

  // Builds a one-level texture by asking the callback for the colour of each texel. The fixture
  // keeps the reference and releases it in TearDown; on failure nothing is listed and null comes
  // back.
  IDirect3DTexture8 * textur(int breite, int hoehe, const std::function<D3DCOLOR(int, int)> & farbe)
  {
    IDirect3DTexture8 * neu = nullptr;
    if (FAILED(t.geraet->CreateTexture(breite, hoehe, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &neu)))
      return nullptr;
    std::vector<D3DCOLOR> p(static_cast<std::size_t>(breite) * hoehe);
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < breite; ++x)
        p[static_cast<std::size_t>(y) * breite + x] = farbe(x, y);
    neu->fuelleMitArgb(p);
    mTexturen.push_back(neu);
    return neu;
  }

  // Packs the corners, makes their format current and draws them in a scene of its own. Tests that
  // need several draws in one scene, or something else between them, open the scene and call the
  // device themselves. The format stays set afterwards.
  HRESULT male(const std::vector<SEcke> & ecken, std::uint32_t format = mcFormatSzene,
               D3DPRIMITIVETYPE art = D3DPT_TRIANGLELIST)
  {
    std::vector<std::uint8_t> daten = packe(format, ecken);
    // A list uses three corners per triangle; a strip or fan gets one more triangle from each
    // corner after the second, so 4 corners give 2 and 6 give 4. The subtraction is unsigned, so
    // strips and fans need at least two corners.
    std::uint32_t anzahl = art == D3DPT_TRIANGLELIST ? static_cast<std::uint32_t>(ecken.size() / 3)
                                                     : static_cast<std::uint32_t>(ecken.size() - 2);
    t.geraet->SetVertexShader(format);
    t.geraet->BeginScene();
    HRESULT h = t.geraet->DrawPrimitiveUP(art, anzahl, daten.data(), groesse(format));
    t.geraet->EndScene();
    return h;
  }

  // Resets the depth to 1.0, the far plane, together with the colour. Clearing the colour alone
  // would leave the old depths in place, and they could reject the next picture's triangles.
  void loesche(D3DCOLOR farbe = 0xFF000000)
  {
    t.geraet->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, farbe, 1.0f, 0);
  }

  // Sets up two directional lights as numbers 0 and 1 and switches both on. The assertions leave
  // this helper but not the calling test, which goes on after a failure here.
  void lichter(const D3DCOLORVALUE & farbe1, const D3DXVECTOR3 & richtung1, const D3DCOLORVALUE & farbe2,
               const D3DXVECTOR3 & richtung2)
  {
    D3DLIGHT8 l;
    l.Type = D3DLIGHT_DIRECTIONAL;
    l.Diffuse = farbe1;
    l.Direction = richtung1;
    l.Range = 4000.0f;
    ASSERT_EQ(t.geraet->SetLight(0, &l), D3D_OK);
    ASSERT_EQ(t.geraet->LightEnable(0, TRUE), D3D_OK);
    // Type and range carry over from the first light; just colour and direction are replaced.
    l.Diffuse = farbe2;
    l.Direction = richtung2;
    ASSERT_EQ(t.geraet->SetLight(1, &l), D3D_OK);
    ASSERT_EQ(t.geraet->LightEnable(1, TRUE), D3D_OK);
  }

  // Holds the device as t.geraet and the back buffer as t.rueck, which tests make the render
  // target again after drawing elsewhere; t.lies() reads pixels back after a scene.
  CTestGeraet t;
  std::vector<IDirect3DTexture8 *> mTexturen;

  // Where a scene point lands on a target of breite x hoehe pixels under view x projection.
  static std::pair<float, float> aufZiel(const D3DXVECTOR3 & p, const D3DXMATRIX & vp, int breite, int hoehe)
  {
    // A row vector times the matrix, so the translation is taken from the fourth row. The division
    // by w yields -1 .. 1, which is then spread over the target with y turned round: the middle of
    // a 256 by 128 target is (128, 64).
    float x = p.x * vp._11 + p.y * vp._21 + p.z * vp._31 + vp._41;
    float y = p.x * vp._12 + p.y * vp._22 + p.z * vp._32 + vp._42;
    float w = p.x * vp._14 + p.y * vp._24 + p.z * vp._34 + vp._44;
    return {(x / w + 1.0f) / 2.0f * breite, (1.0f - y / w) / 2.0f * hoehe};
  }
};

TEST_F(D3DDreiDDisplayTest, DreieckeLandenAufDenPixelnDerTransformationInDerFarbeDerBeleuchtung)
{
  // Light 0 shines straight down, light 1 at a slant (N . -L = 0.8); diffuse above 1 stays.
  lichter({0.5f, 1.0f, 2.0f, 0.0f}, D3DXVECTOR3(0, 0, -1), {0.25f, 0.25f, 0.25f, 0.0f}, D3DXVECTOR3(0, -3, -4));
  // Per channel, light 0 in full plus 0.25 x 0.8 = 0.2 from light 1, giving 0.7, 1.2 and 2.2.
  // Direction (0, -3, -4) has length 5, so the 0.8 also depends on the device normalising it.
  const float licht[3] = {0.5f + 0.2f, 1.0f + 0.2f, 2.0f + 0.2f};
  const D3DCOLOR ecke = D3DCOLOR_ARGB(255, 200, 100, 50);
  const D3DCOLOR texel = D3DCOLOR_ARGB(255, 255, 128, 255);
  IDirect3DTexture8 * bild = textur(8, 8, [](int, int) { return texel; });
  // Here channel 0 is red, 1 green and 2 blue, matching the order of licht; alpha cannot be asked
  // for.
  auto anteil = [](D3DCOLOR f, int k) { return static_cast<float>((f >> (16 - 8 * k)) & 0xFF) / 255.0f; };

  struct SFall
  {
    std::uint32_t format;
    bool beleuchtet;
    bool mitTextur;
  };
  // The cases leave out one vertex part at a time, which shifts the offsets of the parts behind
  // it; a wrong offset would show as a wrong colour or outline.
  const SFall faelle[] = {
    {mcFormatSzene, true, true},
    {mcFormatSzene, false, true},
    {D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1, false, true},
    {D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1, false, true},
    {D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE, true, false},
    {D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_TEX1, true, true}, // lit without colour: the black default material
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.format);
    SCOPED_TRACE(fall.beleuchtet);
    t.geraet->SetRenderState(D3DRS_LIGHTING, fall.beleuchtet ? TRUE : FALSE);
    t.geraet->SetTexture(0, fall.mitTextur ? bild : nullptr);
    // The background is dark blue rather than black because one case is expected to draw black,
    // which must remain distinguishable from not drawing at all.
    loesche(0xFF000040);
    ASSERT_EQ(male(viereck(40, 30, 200, 150, 1, ecke), fall.format), D3D_OK);
    auto pixel = t.lies();
    RECT umr = umriss(pixel, B, RECT{0, 0, B, H}, [](D3DCOLOR p) { return p != 0xFF000040; });
    // The format offers no colour to light, so the result is black. The blue of the background,
    // 64, is far outside the tolerance, so this check fails if the rectangle is missing.
    if (fall.beleuchtet && !(fall.format & D3DFVF_DIFFUSE))
    {
      erwarteFarbe(bei(pixel, 120, 90), 0, 0, 0);
      continue;
    }
    // One pixel of leeway at each edge; right and bottom are exclusive, one past the last drawn
    // column and row.
    EXPECT_NEAR(umr.left, 40, 1);
    EXPECT_NEAR(umr.top, 30, 1);
    EXPECT_NEAR(umr.right, 200, 1);
    EXPECT_NEAR(umr.bottom, 150, 1);
    int soll[3];
    for (int k = 0; k < 3; ++k)
    {
      // Without a colour in the vertex an unlit corner counts as white, so the texel comes through
      // unchanged.
      float f = (fall.format & D3DFVF_DIFFUSE) ? anteil(ecke, k) : 1.0f;
      if (fall.beleuchtet)
        f = std::clamp(f * licht[k], 0.0f, 1.0f);
      // The lit colour is clamped before the texture multiplies it, not after. Green runs 100 x
      // 1.2 = 120, then times 128 / 255 gives 60; blue runs 50 x 2.2 = 110, where a light capped
      // at 1 would leave 50.
      if (fall.mitTextur)
        f *= anteil(texel, k);
      soll[k] = kanal(f);
    }
    erwarteFarbe(bei(pixel, 120, 90), soll[0], soll[1], soll[2]);
    erwarteFarbe(bei(pixel, 41, 31), soll[0], soll[1], soll[2]);
  }
  // A light turned away adds nothing; a normal turned by the world matrix follows it.
  t.geraet->SetRenderState(D3DRS_LIGHTING, TRUE);
  t.geraet->SetTexture(0, nullptr);
  // Light 1 has to go out for this check: its slanted direction has a y share of 3 / 5 and would
  // light a normal facing +y with 0.6 of its colour.
  ASSERT_EQ(t.geraet->LightEnable(1, FALSE), D3D_OK);
  std::vector<SEcke> kippe = viereck(40, 30, 200, 150, 1, 0xFFFFFFFF);
  for (SEcke & e : kippe)
  {
    e.nx = 0;
    e.ny = 1;
    e.nz = 0; // facing +y: light 0 (down) does not reach it
  }
  loesche();
  male(kippe);
  erwarteFarbe(t.lies()[90 * B + 120], 0, 0, 0);
}

// Two overlapping squares at heights 5 and 2 are drawn in both orders and the complete pictures
// compared. It relies on the depth test being on in a new device, as neither SetUp nor the test
// switches it on beforehand.
TEST_F(D3DDreiDDisplayTest, DasNaehereGewinntInJederReihenfolge)
{
  t.geraet->SetTexture(0, nullptr);
  auto nah = viereck(50, 50, 150, 150, 5, 0xFFFF0000);
  auto fern = viereck(100, 100, 200, 200, 2, 0xFF00FF00);
  loesche();
  male(nah);
  male(fern);
  auto erst = t.lies();
  // The depths of the first round must go as well, or the second would be tested against them
  // instead of an empty target.
  loesche();
  male(fern);
  male(nah);
  auto dann = t.lies();
  EXPECT_EQ(erst, dann);
  // (120, 120) lies in the overlap 100 .. 150 and shows the higher red square; (170, 170) belongs
  // to the green one alone.
  EXPECT_EQ(bei(erst, 120, 120), 0xFFFF0000u);
  EXPECT_EQ(bei(erst, 170, 170), 0xFF00FF00u);
  // Without the depth test the last one drawn wins.
  t.geraet->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
  loesche();
  male(nah);
  male(fern);
  EXPECT_EQ(t.lies()[120 * B + 120], 0xFF00FF00u);
}

// The rectangle is 256 by 4 pixels for a 256 by 4 texture, so each pixel centre meets a texel
// centre and filtering cannot mix neighbouring alphas. Pixel x thus carries alpha x - 10.
TEST_F(D3DDreiDDisplayTest, AlphaTestSchneidetGenauDieTexelUnterDemBezug)
{
  // Column x of the texture has alpha x; one texel per pixel.
  IDirect3DTexture8 * verlauf = textur(256, 4, [](int x, int) { return D3DCOLOR_ARGB(x, 255, 255, 255); });
  t.geraet->SetTexture(0, verlauf);
  // Colour and alpha both come from the texture alone, so the alpha compared with the reference is
  // exactly the texel's.
  t.geraet->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  t.geraet->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  t.geraet->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  t.geraet->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  ASSERT_EQ(t.geraet->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE), D3D_OK);
  ASSERT_EQ(t.geraet->SetRenderState(D3DRS_ALPHAREF, 130), D3D_OK);
  ASSERT_EQ(t.geraet->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL), D3D_OK);
  loesche();
  male(viereck(10, 20, 266, 24, 1, 0xFFFFFFFF));
  auto pixel = t.lies();
  // With greater-or-equal and 130 the first pixel kept is 140. The comparison covers all 32 bits,
  // so it also expects the back buffer to read back as opaque although the texels drawn have
  // alphas from 130 up.
  for (int x = 10; x < 266; ++x)
    EXPECT_EQ(bei(pixel, x, 22) == 0xFFFFFFFFu, x - 10 >= 130) << x;
  // Reference 2, as the game sets it: only the fully transparent texels 0 and 1 go.
  t.geraet->SetRenderState(D3DRS_ALPHAREF, 2);
  loesche();
  male(viereck(10, 20, 266, 24, 1, 0xFFFFFFFF));
  pixel = t.lies();
  // Alphas 0 and 1 fall below the reference, so the outline begins at 10 + 2 = 12 and is otherwise
  // complete.
  EXPECT_EQ(umriss(pixel, B, RECT{0, 0, B, H}, nichtSchwarz), (RECT{12, 20, 266, 24}));
}

// More distinct stage states than the drawer keeps programs for: each draw still shows its own colour.
TEST_F(D3DDreiDDisplayTest, VieleStufenzustaendeZeichnenJedenInSeinerFarbe)
{
  t.geraet->SetTexture(0, nullptr);
  // Stage 0 passes the vertex colour straight through, which is why the check further down can ask
  // for the exact colour without a tolerance.
  t.geraet->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
  t.geraet->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  t.geraet->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  t.geraet->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  // Switching off the colour operation ends the chain after stage 0, so the arguments varied below
  // cannot influence the picture.
  t.geraet->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  const std::uint32_t argumente[] = {D3DTA_DIFFUSE, D3DTA_CURRENT, D3DTA_TEXTURE};
  // Counts the 3 x 3 x 3 x 3 = 81 combinations, 0 .. 80, and gives each one its own colour.
  int nummer = 0;
  for (std::uint32_t a1 : argumente)
    for (std::uint32_t a2 : argumente)
      for (std::uint32_t a3 : argumente)
        for (std::uint32_t a4 : argumente)
        {
          // The disabled second stage's arguments change nothing drawn, only the state.
          ASSERT_EQ(t.geraet->SetTextureStageState(1, D3DTSS_COLORARG1, a1), D3D_OK);
          ASSERT_EQ(t.geraet->SetTextureStageState(1, D3DTSS_COLORARG2, a2), D3D_OK);
          ASSERT_EQ(t.geraet->SetTextureStageState(1, D3DTSS_ALPHAARG1, a3), D3D_OK);
          ASSERT_EQ(t.geraet->SetTextureStageState(1, D3DTSS_ALPHAARG2, a4), D3D_OK);
          // At the last number, 80, red is 240 and green 15, so both channels stay within a byte.
          // A picture left over from an earlier combination would differ in colour.
          const D3DCOLOR farbe = D3DCOLOR_ARGB(255, 3 * nummer, 255 - 3 * nummer, 100);
          loesche();
          male(viereck(20, 20, 60, 60, 1, farbe));
          EXPECT_EQ(bei(t.lies(), 40, 40), farbe) << nummer;
          ++nummer;
        }
}

TEST_F(D3DDreiDDisplayTest, MischenLegtNachQuellAlphaUeberDasZiel)
{
  t.geraet->SetTexture(0, nullptr);
  // No texture is bound, so the alpha that steers the blending has to be taken from the vertex
  // colour.
  t.geraet->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
  t.geraet->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  t.geraet->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  t.geraet->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  loesche(0xFF0000FF);
  // Alpha 0x40 is 64 / 255, about a quarter: red and green become 64, and blue keeps 255 x 191 /
  // 255 = 191, which is 0xBF.
  male(viereck(20, 20, 100, 100, 1, D3DCOLOR_ARGB(0x40, 255, 255, 0)));
  // 1/4 of yellow over 3/4 of blue.
  erwarteFarbe(t.lies()[50 * B + 50], 0x40, 0x40, 0xBF);
  t.geraet->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
  // Drawn at the same height with no clear in between, so an equal depth must pass the test. With
  // blending off the alpha no longer matters and the full yellow replaces the mixture.
  male(viereck(20, 20, 100, 100, 1, D3DCOLOR_ARGB(0x40, 255, 255, 0)));
  erwarteFarbe(t.lies()[50 * B + 50], 255, 255, 0);
}

// Draws the same square with one set of stage states after another and checks each against a
// product of texture, vertex colour and light computed here, including the alpha written to the
// target.
TEST_F(D3DDreiDDisplayTest, TexturstufenWieDieSzeneSieSetzt)
{
  // Into a target with alpha, so that the stages' alpha can be read back; no blending.
  IDirect3DTexture8 * ziel = nullptr;
  ASSERT_EQ(t.geraet->CreateTexture(64, 64, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &ziel), D3D_OK);
  mTexturen.push_back(ziel);
  IDirect3DSurface8 * flaeche = nullptr;
  ziel->GetSurfaceLevel(0, &flaeche);
  ASSERT_EQ(t.geraet->SetRenderTarget(flaeche, nullptr), D3D_OK);
  // The camera from SetUp fits the back buffer; it is set again so that scene units equal pixels
  // on the 64 by 64 target too.
  kameraVonOben(64, 64);
  const D3DCOLOR tex = D3DCOLOR_ARGB(160, 200, 100, 50), diffus = D3DCOLOR_ARGB(100, 128, 255, 64);
  // Each texel has the same colour, so neither filtering nor the exact texture position can affect
  // the expected value.
  t.geraet->SetTexture(0, textur(4, 4, [](int, int) { return tex; }));
  D3DLIGHT8 l;
  // The light shines straight along the normals, so it scales the vertex colour by exactly 0.5,
  // the factor used for TxL below.
  l.Diffuse = {0.5f, 0.5f, 0.5f, 0.0f};
  l.Direction = {0, 0, -1};
  t.geraet->SetLight(0, &l);
  t.geraet->LightEnable(0, TRUE);

  // Names where an expected channel comes from; wert below turns it into a number. TxL includes
  // the vertex colour, because lighting replaces that colour by colour times light before the
  // stage sees it.
  enum EArt
  {
    T, D, L, TxD, TxL, TaxDa
  };
  struct SSatz
  {
    const char * name;
    bool licht;
    std::vector<std::pair<D3DTEXTURESTAGESTATETYPE, std::uint32_t>> stufe0;
    EArt farbe;
    EArt alpha;
  };
  // States a set does not name keep their earlier value, so the order of the sets matters. The
  // first one names no second colour argument and relies on the Direct3D default, the current
  // colour, which at stage 0 is the vertex colour.
  const SSatz saetze[] = {
    {"beleuchtet", true,
     {{D3DTSS_COLORARG1, D3DTA_TEXTURE}, {D3DTSS_COLOROP, D3DTOP_MODULATE}, {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
      {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}},
     TxL, T},
    {"alphaTest", false,
     {{D3DTSS_COLORARG1, D3DTA_TEXTURE}, {D3DTSS_COLOROP, D3DTOP_SELECTARG1}, {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
      {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}},
     T, T},
    {"beleuchtetTransparent", true,
     {{D3DTSS_COLORARG1, D3DTA_TEXTURE}, {D3DTSS_COLOROP, D3DTOP_MODULATE}, {D3DTSS_ALPHAARG1, D3DTA_TEXTURE},
      {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE}, {D3DTSS_ALPHAOP, D3DTOP_MODULATE}},
     TxL, TaxDa},
    {"standard", false,
     {{D3DTSS_COLORARG1, D3DTA_TEXTURE}, {D3DTSS_COLORARG2, D3DTA_DIFFUSE}, {D3DTSS_COLOROP, D3DTOP_MODULATE},
      {D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {D3DTSS_ALPHAARG2, D3DTA_DIFFUSE}, {D3DTSS_ALPHAOP, D3DTOP_MODULATE}},
     TxD, TaxDa},
    {"farbigAlphaTest", false,
     {{D3DTSS_COLORARG1, D3DTA_TEXTURE}, {D3DTSS_COLORARG2, D3DTA_DIFFUSE}, {D3DTSS_COLOROP, D3DTOP_MODULATE},
      {D3DTSS_ALPHAARG1, D3DTA_TEXTURE}, {D3DTSS_ALPHAOP, D3DTOP_SELECTARG1}},
     TxD, T},
  };
  auto k = [](D3DCOLOR f, int i) { return static_cast<float>((f >> (24 - 8 * i)) & 0xFF) / 255.0f; }; // i 0 = alpha
  for (const SSatz & satz : saetze)
  {
    SCOPED_TRACE(satz.name);
    t.geraet->SetRenderState(D3DRS_LIGHTING, satz.licht ? TRUE : FALSE);
    t.geraet->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    for (const auto & [zustand, wert] : satz.stufe0)
      ASSERT_EQ(t.geraet->SetTextureStageState(0, zustand, wert), D3D_OK);
    t.geraet->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    t.geraet->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    // Only the colour is cleared, as no depth buffer is bound to this target. Clearing to 0 also
    // makes the alpha transparent, so the alpha read later must come from the draw.
    t.geraet->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
    male(viereck(8, 8, 56, 56, 1, diffus));
    std::vector<D3DCOLOR> pixel;
    t.geraet->lesePixel(flaeche, pixel);
    // The centre of the target, well inside the square from 8 to 56.
    D3DCOLOR p = pixel[32 * 64 + 32];
    // Worked values: red is 200 for T, 200 x 128 / 255 = 100 for TxD and half of that, 50, for
    // TxL; the alpha product of 160 and 100 gives 63.
    auto wert = [&](EArt art, int i) {
      switch (art)
      {
      case T:
        return k(tex, i);
      case TxD:
        return k(tex, i) * k(diffus, i);
      case TxL:
        return k(tex, i) * k(diffus, i) * 0.5f;
      case TaxDa:
        // Uses the alpha channels whatever channel is asked for, so it serves as an expectation
        // for alpha and not for colour.
        return k(tex, 0) * k(diffus, 0);
      default:
        return 0.0f;
      }
    };
    erwarteFarbe(p, kanal(wert(satz.farbe, 1)), kanal(wert(satz.farbe, 2)), kanal(wert(satz.farbe, 3)));
    EXPECT_NEAR(static_cast<int>(farbeAlpha(p)), kanal(wert(satz.alpha, 0)), 2);
  }
  // The back buffer is made the target again before the reference to the texture's surface is
  // given back; the texture itself stays on the fixture's list.
  t.geraet->SetRenderTarget(t.rueck, nullptr);
  flaeche->Release();
}

// Draws one lit, textured landscape three ways: as an unrolled triangle list, with 16 bit indices
// and with 32 bit indices. The triangles come in the same order each time, so the pictures must
// match bit for bit.
TEST_F(D3DDreiDDisplayTest, IndiziertGleichUnindiziertUnd16Gleich32Bit)
{
  // A landscape of 12 x 8 fields, each a centre and four corners (five vertices), the centre raised,
  // lit by the game's two field lights, with a checked texture.
  D3DXVECTOR3 r1(-0.2f, -3, -0.5f), r2(-0.2f, -3, -2);
  D3DXVec3Normalize(&r1, &r1);
  D3DXVec3Normalize(&r2, &r2);
  lichter({2.4f, 2.4f, 2.3f, 0}, r1, {0.7f, 0.7f, 0.6f, 0}, r2);
  t.geraet->SetRenderState(D3DRS_LIGHTING, TRUE);
  t.geraet->SetTexture(0, textur(16, 16, [](int x, int y) { return ((x / 4 + y / 4) % 2) ? 0xFFC08040u : 0xFF4080C0u; }));
  std::vector<SEcke> ecken;
  std::vector<std::uint32_t> indizes;
  for (int fy = 0; fy < 8; ++fy)
    for (int fx = 0; fx < 12; ++fx)
    {
      std::uint32_t c = static_cast<std::uint32_t>(ecken.size());
      // Fields of 23 by 25 pixels from (20, 20) end at (296, 220), inside the target. Neighbours
      // repeat their shared corners, since each field brings its own normals and colours.
      float x0 = 20.0f + fx * 23.0f, y0 = 20.0f + fy * 25.0f;
      auto ecke = [&](float x, float y, float z, float u, float v) {
        // The normal leans away from the field's centre, so the centre vertex points straight up
        // while the corners tilt outwards and the light varies across each triangle.
        D3DXVECTOR3 n(x - (x0 + 11.5f), y - (y0 + 12.5f), 30.0f);
        D3DXVec3Normalize(&n, &n);
        ecken.push_back({x, y, z, n.x, n.y, n.z, D3DCOLOR_ARGB(255, 230, 210, 190 - fx * 10), u, v});
      };
      ecke(x0 + 11.5f, y0 + 12.5f, 3, 0.5f, 0.5f);
      ecke(x0, y0, 1, 0, 0);
      ecke(x0 + 23, y0, 1, 1, 0);
      ecke(x0 + 23, y0 + 25, 1, 1, 1);
      ecke(x0, y0 + 25, 1, 0, 1);
      // Four triangles round the centre c. The last index of a field is c + 1, a detail the vertex
      // range computed further down depends on.
      const std::uint32_t dreiecke[12] = {c, c + 1, c + 2, c, c + 2, c + 3, c, c + 3, c + 4, c, c + 4, c + 1};
      indizes.insert(indizes.end(), dreiecke, dreiecke + 12);
    }
  std::vector<SEcke> ausgerollt;
  for (std::uint32_t i : indizes)
    ausgerollt.push_back(ecken[i]);
  // 96 fields of 5 vertices make 480, so each index fits in 16 bits.
  std::vector<std::uint16_t> indizes16(indizes.begin(), indizes.end());
  std::vector<std::uint8_t> daten = packe(mcFormatSzene, ecken);

  loesche();
  male(ausgerollt);
  auto flach = t.lies();
  // Makes sure something was drawn at all; otherwise two empty pictures would count as equal.
  EXPECT_NE(flach[100 * B + 100], 0xFF000000u);

  // As the scene draws: chunks of 831 indices, each with the whole list's vertex range.
  auto indiziert = [&](const void * daten16oder32, D3DFORMAT format, std::uint32_t ab) {
    loesche();
    t.geraet->BeginScene();
    // The range comes from the ends of the list: the first index is 0 and the last is 476, the
    // second vertex of the last field, so 476 + 4 gives all 480 vertices. This works only while
    // fields keep five vertices and end on c + 1.
    std::uint32_t erster = indizes.front(), letzter = indizes.back();
    for (std::uint32_t start = 0; start < indizes.size(); start += 831)
    {
      // 831 is divisible by 3, so no triangle is split between chunks: the 1152 indices go out as
      // 831 and 321, that is 277 and 107 triangles.
      std::uint32_t n = std::min<std::uint32_t>(831, static_cast<std::uint32_t>(indizes.size()) - start);
      // The pointer moves in bytes, so the start must be scaled by the index size, 2 or 4.
      const auto * i = static_cast<const std::uint8_t *>(daten16oder32) + start * (format == D3DFMT_INDEX16 ? 2 : 4);
      EXPECT_EQ(t.geraet->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, erster - ab, letzter + 4 - erster + ab, n / 3, i,
                                                 format, daten.data(), 36),
                D3D_OK);
    }
    t.geraet->EndScene();
    return t.lies();
  };
  EXPECT_EQ(indiziert(indizes16.data(), D3DFMT_INDEX16, 0), flach);
  EXPECT_EQ(indiziert(indizes.data(), D3DFMT_INDEX32, 0), flach);
}

TEST_F(D3DDreiDDisplayTest, StreifenFaecherUndKulling)
{
  t.geraet->SetTexture(0, nullptr);
  // A strip and a fan of the same rectangle; clockwise on the target as laid out.
  SEcke a{20, 20, 1}, b{80, 20, 1}, c{20, 60, 1}, d{80, 60, 1};
  loesche();
  ASSERT_EQ(male({a, b, c, d}, mcFormatSzene, D3DPT_TRIANGLESTRIP), D3D_OK);
  EXPECT_EQ(umriss(t.lies(), B, RECT{0, 0, B, H}, nichtSchwarz), (RECT{20, 20, 80, 60}));
  SEcke m{50, 40, 1};
  loesche();
  // The fan starts at the middle and repeats a at the end to close the ring, so six corners give
  // the four triangles that fill the rectangle.
  ASSERT_EQ(male({m, a, b, d, c, a}, mcFormatSzene, D3DPT_TRIANGLEFAN), D3D_OK);
  EXPECT_EQ(umriss(t.lies(), B, RECT{0, 0, B, H}, nichtSchwarz), (RECT{20, 20, 80, 60}));

  // The default culls counter-clockwise triangles.
  t.geraet->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
  loesche();
  male({a, b, c}); // clockwise on the target
  // Upper left, lower left, upper right: the reverse winding of a, b, c. The points sampled below,
  // (30, 30) and (110, 30), each lie inside one of the two triangles.
  male({SEcke{100, 20, 1}, SEcke{100, 60, 1}, SEcke{160, 20, 1}}); // counter-clockwise
  auto pixel = t.lies();
  EXPECT_TRUE(nichtSchwarz(bei(pixel, 30, 30)));
  EXPECT_FALSE(nichtSchwarz(bei(pixel, 110, 30)));
  t.geraet->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
  loesche();
  male({a, b, c});
  male({SEcke{100, 20, 1}, SEcke{100, 60, 1}, SEcke{160, 20, 1}});
  pixel = t.lies();
  EXPECT_FALSE(nichtSchwarz(bei(pixel, 30, 30)));
  EXPECT_TRUE(nichtSchwarz(bei(pixel, 110, 30)));
}

// Invalid calls must come back as an error result with a log entry, leave the target untouched and
// keep the states as they were. The first half covers draw calls, the second state setters.
TEST_F(D3DDreiDDisplayTest, FehlerSindErgebnisseMitLogzeileUndErreichenOpenGLNicht)
{
  // Has to exist before the first refused call so that its log entry is captured.
  CLogMitschnitt log;
  std::vector<std::uint8_t> daten = packe(mcFormatSzene, viereck(10, 10, 50, 50, 1, 0xFFFFFFFF));
  const std::uint16_t ueber[6] = {0, 1, 2, 0, 2, 9};
  const std::uint16_t gut[6] = {0, 1, 2, 3, 4, 5};
  loesche();
  EXPECT_EQ(t.geraet->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, daten.data(), 36), D3DERR_INVALIDCALL); // no scene
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Szene"));
  t.geraet->BeginScene();
  // Three corners for each of 0x7FFFFFFF triangles exceed 32 bits, so a size check done in 32 bit
  // arithmetic would wrap round to a smaller number.
  EXPECT_EQ(t.geraet->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 0x7FFFFFFF, daten.data(), 36), D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, nullptr, 36), D3DERR_INVALIDCALL);
  // A stride of 20 cannot hold the 36 bytes the current format needs.
  EXPECT_EQ(t.geraet->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, daten.data(), 20), D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->DrawPrimitiveUP(static_cast<D3DPRIMITIVETYPE>(1), 2, daten.data(), 36), D3DERR_INVALIDCALL);
  // An index beyond the vertex range, below it, or a range too large.
  EXPECT_EQ(t.geraet->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, 6, 2, ueber, D3DFMT_INDEX16, daten.data(), 36),
            D3DERR_INVALIDCALL);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Index 9"));
  // The range starts at 1 and holds 5 vertices, 1 .. 5, so index 0 in gut lies below it.
  EXPECT_EQ(t.geraet->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 1, 5, 2, gut, D3DFMT_INDEX16, daten.data(), 36),
            D3DERR_INVALIDCALL);
  // Here the indices are fine but the range is not: 0xFFFFFFF0 vertices of 36 bytes overflow a 32
  // bit byte count.
  EXPECT_EQ(t.geraet->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, 0xFFFFFFF0u, 2, gut, D3DFMT_INDEX16, daten.data(), 36),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, 6, 2, gut, D3DFMT_D16, daten.data(), 36),
            D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, 6, 2, nullptr, D3DFMT_INDEX16, daten.data(), 36),
            D3DERR_INVALIDCALL);
  t.geraet->EndScene();
  // An empty rectangle means no pixel differs from black: none of the refused draws reached the
  // target.
  EXPECT_EQ(umriss(t.lies(), B, RECT{0, 0, B, H}, nichtSchwarz), RECT{});
  // Five refused plain draws and five refused indexed ones, each expected to leave at least one
  // error entry.
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 10u);

  // States the device does not have.
  EXPECT_EQ(t.geraet->SetVertexShader(0x004 | D3DFVF_DIFFUSE), D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->SetVertexShader(mcFormatSzene | 0x200), D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->SetRenderState(D3DRS_CULLMODE, 7), D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->SetRenderState(D3DRS_ALPHAFUNC, 3), D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->SetTextureStageState(0, D3DTSS_COLOROP, 13), D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->SetTextureStageState(1, D3DTSS_COLORARG1, 0x10), D3DERR_INVALIDCALL);
  D3DLIGHT8 punkt;
  punkt.Type = static_cast<D3DLIGHTTYPE>(1);
  punkt.Direction = {0, 0, 1};
  EXPECT_EQ(t.geraet->SetLight(0, &punkt), D3DERR_INVALIDCALL);
  D3DLIGHT8 ohneRichtung;
  // Refused because no direction was given to this light.
  EXPECT_EQ(t.geraet->SetLight(0, &ohneRichtung), D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->SetTransform(static_cast<D3DTRANSFORMSTATETYPE>(17), nullptr), D3DERR_INVALIDCALL);
  EXPECT_EQ(t.geraet->SetTexture(1, nullptr), D3DERR_INVALIDCALL);
  // Light numbers are free, but the count of enabled lights is not: 10 .. 17 fill the eight
  // places, and number 20 is refused as the ninth.
  for (std::uint32_t i = 0; i < 8; ++i)
    EXPECT_EQ(t.geraet->LightEnable(10 + i, TRUE), D3D_OK);
  EXPECT_EQ(t.geraet->LightEnable(20, TRUE), D3DERR_INVALIDCALL);
  std::uint32_t wert = 0;
  // The refused value 7 must not have stuck; the mode SetUp chose is still in force.
  t.geraet->GetRenderState(D3DRS_CULLMODE, &wert);
  EXPECT_EQ(wert, static_cast<std::uint32_t>(D3DCULL_NONE));
}

TEST_F(D3DDreiDDisplayTest, EigenerTiefenpufferAnEinemZielUndSpritesDanach)
{
  EXPECT_EQ(t.geraet->GetAvailableTextureMem() % 1024u, 0u);
  IDirect3DSurface8 * falsch = nullptr;
  // A colour format cannot serve as a depth buffer; the call must say so and leave the output
  // pointer null.
  EXPECT_EQ(t.geraet->CreateDepthStencilSurface(64, 64, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, &falsch),
            D3DERR_NOTAVAILABLE);
  EXPECT_EQ(falsch, nullptr);

  IDirect3DTexture8 * ziel = nullptr;
  ASSERT_EQ(t.geraet->CreateTexture(128, 128, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &ziel), D3D_OK);
  mTexturen.push_back(ziel);
  IDirect3DSurface8 * flaeche = nullptr, * tiefe = nullptr;
  ziel->GetSurfaceLevel(0, &flaeche);
  ASSERT_EQ(t.geraet->CreateDepthStencilSurface(128, 128, D3DFMT_D16, D3DMULTISAMPLE_NONE, &tiefe), D3D_OK);
  D3DSURFACE_DESC b;
  tiefe->GetDesc(&b);
  EXPECT_EQ(b.Format, D3DFMT_D16);
  EXPECT_EQ(b.Width, 128u);
  ASSERT_EQ(t.geraet->SetRenderTarget(flaeche, tiefe), D3D_OK);
  // The device holds the bound depth buffer: releasing it here does not end it.
  EXPECT_EQ(tiefe->Release(), 1u);
  IDirect3DSurface8 * gebunden = nullptr;
  ASSERT_EQ(t.geraet->GetDepthStencilSurface(&gebunden), D3D_OK);
  EXPECT_EQ(gebunden, tiefe);
  // The getter hands out a reference of its own, which must be returned or the surface would
  // outlive its binding.
  gebunden->Release();

  kameraVonOben(128, 128);
  t.geraet->SetTexture(0, nullptr);
  // D16 has no stencil bits, so enabling the stencil test must not keep anything from being drawn.
  t.geraet->SetRenderState(D3DRS_STENCILENABLE, TRUE);
  ASSERT_EQ(t.geraet->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0), D3D_OK);
  // The higher square is drawn first, so it can stay on top in the overlap 30 .. 60 only if the
  // newly bound depth buffer really is used.
  male(viereck(10, 10, 60, 60, 6, 0xFFFF0000));
  male(viereck(30, 30, 90, 90, 2, 0xFF00FF00));
  std::vector<D3DCOLOR> pixel;
  t.geraet->lesePixel(flaeche, pixel);
  EXPECT_EQ(bei(pixel, 45, 45, 128), 0xFFFF0000u);
  EXPECT_EQ(bei(pixel, 70, 70, 128), 0xFF00FF00u);

  // Back to the 2D path of the graphics engine: sprites ignore the 3D states (depth, alpha test, culling).
  t.geraet->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
  // With this reference an alpha test would drop the sprite drawn below, whose alpha is 0x80. It
  // appearing shows that sprites do not inherit the state.
  t.geraet->SetRenderState(D3DRS_ALPHAREF, 255);
  t.geraet->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
  t.geraet->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW);
  ASSERT_EQ(t.geraet->SetRenderTarget(t.rueck, nullptr), D3D_OK);
  ID3DXSprite * sprite = nullptr;
  ASSERT_EQ(D3DXCreateSprite(t.geraet, &sprite), D3D_OK);
  t.geraet->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0);
  t.geraet->BeginScene();
  sprite->Begin();
  D3DXVECTOR2 ort(100, 50);
  // The target just drawn becomes the sprite's texture. Shifted by (100, 50), its points (45, 45)
  // and (70, 70) land on (145, 95) and (170, 120), and half alpha over black halves red and green
  // to 0x80.
  sprite->Draw(ziel, nullptr, nullptr, nullptr, 0, &ort, 0x80FFFFFF);
  sprite->End();
  t.geraet->EndScene();
  pixel = t.lies();
  erwarteFarbe(bei(pixel, 145, 95), 0x80, 0, 0);
  erwarteFarbe(bei(pixel, 170, 120), 0, 0x80, 0);
  sprite->Release();
  flaeche->Release();
}

// One vertex array is drawn three times in a single scene with just the world matrix changing, so
// each draw has to use the matrix current at its own call and not the last one set.
TEST_F(D3DDreiDDisplayTest, ObjekttransformationVerschiebtUndDrehtAuchInFolgeGezeichnet)
{
  t.geraet->SetTexture(0, nullptr);
  // A billboard-like strip about its own origin, drawn three times with different transforms.
  std::vector<SEcke> streifen = {SEcke{-10, -5, 0}, SEcke{10, -5, 0}, SEcke{-10, 5, 0}, SEcke{10, 5, 0}};
  std::vector<std::uint8_t> daten = packe(mcFormatSzene, streifen);
  D3DLIGHT8 l;
  l.Diffuse = {1, 1, 1, 0};
  l.Direction = {0, 0, -1};
  t.geraet->SetLight(0, &l);
  t.geraet->LightEnable(0, TRUE);
  t.geraet->SetRenderState(D3DRS_LIGHTING, TRUE);
  loesche();
  t.geraet->BeginScene();
  const float orte[3][2] = {{100, 80}, {200, 80}, {150, 180}};
  for (int i = 0; i < 3; ++i)
  {
    D3DXMATRIX welt, drehung, schieben;
    D3DXMatrixTranslation(&schieben, orte[i][0], orte[i][1], 1.0f);
    // The third turned by 60 degrees about y first: half as wide, its normal half turned from the light.
    D3DXMatrixRotationY(&drehung, i == 2 ? 3.14159265f / 3.0f : 0.0f);
    // Rotation first, then translation, as vectors multiply from the left. Swapped, the strip
    // would swing round the scene's y axis instead of its own and leave its place.
    D3DXMatrixMultiply(&welt, &drehung, &schieben);
    t.geraet->SetTransform(D3DTS_WORLD, &welt);
    ASSERT_EQ(t.geraet->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, daten.data(), 36), D3D_OK);
  }
  t.geraet->EndScene();
  auto pixel = t.lies();
  // Each strip is searched for in its own window. The one moved to (100, 80) covers 100 - 10 ..
  // 100 + 10 by 80 - 5 .. 80 + 5.
  EXPECT_EQ(umriss(pixel, B, RECT{60, 50, 140, 120}, nichtSchwarz), (RECT{90, 75, 110, 85}));
  EXPECT_EQ(umriss(pixel, B, RECT{160, 50, 240, 120}, nichtSchwarz), (RECT{190, 75, 210, 85}));
  RECT gedreht = umriss(pixel, B, RECT{100, 150, 200, 220}, nichtSchwarz);
  // cos 60 degrees is 0.5, so the half width shrinks from 10 to 5 and the strip spans 145 .. 155.
  EXPECT_NEAR(gedreht.left, 145, 1);
  EXPECT_NEAR(gedreht.right, 155, 1);
  EXPECT_EQ(bei(pixel, 100, 80), 0xFFFFFFFFu);
  // The normal turns with the object: its share towards the light is 0.5, so white becomes 128.
  erwarteFarbe(bei(pixel, 150, 180), 128, 128, 128);
}

// Mixes triangles and sprites in one scene and expects them to cover one another strictly in call
// order, even while a sprite batch is open.
TEST_F(D3DDreiDDisplayTest, DreieckeUndSpritesBleibenInDerReihenfolgeDesAufrufs)
{
  IDirect3DTexture8 * weiss = textur(16, 16, [](int, int) { return 0xFFFFFFFFu; });
  t.geraet->SetTexture(0, nullptr);
  // Without the depth test the order of the calls alone decides what is on top.
  t.geraet->SetRenderState(D3DRS_ZENABLE, D3DZB_FALSE);
  ID3DXSprite * sprite = nullptr;
  ASSERT_EQ(D3DXCreateSprite(t.geraet, &sprite), D3D_OK);
  loesche();
  t.geraet->BeginScene();
  std::vector<std::uint8_t> rot = packe(mcFormatSzene, viereck(10, 10, 60, 60, 1, 0xFFFF0000));
  std::vector<std::uint8_t> gruen = packe(mcFormatSzene, viereck(10, 10, 60, 60, 1, 0xFF00FF00));
  t.geraet->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, rot.data(), 36);
  // Between Begin and End as well: each call draws in its turn.
  sprite->Begin();
  D3DXVECTOR2 ort(20, 20);
  // Covers 20 .. 36 and must vanish under the red and green squares that follow. If sprites were
  // held back until End, blue would show at (25, 25).
  sprite->Draw(weiss, nullptr, nullptr, nullptr, 0, &ort, 0xFF0000FF);
  t.geraet->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, rot.data(), 36);
  t.geraet->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 2, gruen.data(), 36);
  D3DXVECTOR2 ort2(40, 40);
  // Covers 40 .. 56 and comes after the green square, so it stays visible at (45, 45).
  sprite->Draw(weiss, nullptr, nullptr, nullptr, 0, &ort2, 0xFF0000FF);
  sprite->End();
  t.geraet->EndScene();
  auto pixel = t.lies();
  EXPECT_EQ(bei(pixel, 25, 25), 0xFF00FF00u);
  EXPECT_EQ(bei(pixel, 45, 45), 0xFF0000FFu);
  sprite->Release();
}


// A frame as the game view draws it: its own depth surface at a render-target texture, the engine's
// states in their order, the tilted camera, a lit terrain of index lists and billboards standing on
// it, each drawer in a scene of its own; then the engine lays the picture onto the back buffer.
TEST_F(D3DDreiDDisplayTest, EinBildWieDieSpielansichtEsZeichnet)
{
  constexpr int W = 256, HZ = 128;
  IDirect3DTexture8 * ziel = nullptr;
  ASSERT_EQ(D3DXCreateTexture(t.geraet, W, HZ, 1, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &ziel), D3D_OK);
  mTexturen.push_back(ziel);
  IDirect3DSurface8 * flaeche = nullptr, * tiefe = nullptr;
  ziel->GetSurfaceLevel(0, &flaeche);
  ASSERT_EQ(t.geraet->CreateDepthStencilSurface(W, HZ, D3DFMT_D16, D3DMULTISAMPLE_NONE, &tiefe), D3D_OK);
  IDirect3DTexture8 * boden = textur(32, 32, [](int, int) { return D3DCOLOR_ARGB(255, 120, 160, 80); });
  // A billboard picture: opaque red inside, fully transparent (alpha 1) round its edge.
  IDirect3DTexture8 * baum = textur(16, 32, [](int x, int y) {
    // Texture rows count from the top while heights count from the ground: on a billboard 32 units
    // high, row 4 is at height 28, so red fills the heights 0 .. 28. The edge's alpha of 1 is
    // below the reference of 2 and gets discarded.
    return (x >= 4 && x < 12 && y >= 4) ? 0xFFFF0000u : 0x01000000u;
  });

  ASSERT_EQ(t.geraet->SetRenderTarget(flaeche, tiefe), D3D_OK);
  t.geraet->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
  t.geraet->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
  t.geraet->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
  t.geraet->SetRenderState(D3DRS_ALPHAREF, 2);
  t.geraet->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
  t.geraet->SetRenderState(D3DRS_STENCILENABLE, TRUE);
  t.geraet->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
  t.geraet->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
  // Camera: zoom 1, behind the target in +y by c x H and H above it, up -y; orthographic W x HZ.
  const float c = 1.38039f, kameraHoehe = 1500.0f, reichweite = 3500.0f;
  // The slope c shortens ground distances along y by 1 / sqrt(1 + c x c) = 88 / 150. Looking at y
  // = 64 x 150 / 88 therefore puts scene y 0 on the top row of the 128 high target. The eye is
  // about 2557 units away, between the near and far planes.
  D3DXVECTOR3 blick(W * 0.5f, HZ * 0.5f * (150.0f / 88.0f), 0), auge(blick.x, blick.y + c * kameraHoehe, kameraHoehe);
  D3DXVECTOR3 oben(0, -1, 0);
  D3DXMATRIX sicht, projektion, vp;
  D3DXMatrixLookAtLH(&sicht, &auge, &blick, &oben);
  D3DXMatrixOrthoLH(&projektion, static_cast<float>(W), static_cast<float>(HZ), 1.0f, reichweite);
  t.geraet->SetTransform(D3DTS_VIEW, &sicht);
  t.geraet->SetTransform(D3DTS_PROJECTION, &projektion);
  D3DXMatrixMultiply(&vp, &sicht, &projektion);
  t.geraet->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);

  // Terrain: 4 x 4 flat fields of 150 x 88, five vertices each, normals up, white.
  std::vector<SEcke> gelaende;
  std::vector<std::uint16_t> liste;
  for (int fy = 0; fy < 4; ++fy)
    for (int fx = 0; fx < 4; ++fx)
    {
      auto c0 = static_cast<std::uint16_t>(gelaende.size());
      // The fields reach from (-130, -40) to (470, 312), while the target shows ground x 0 .. 256
      // and y 0 .. 218. The ground thus fills the whole picture and no black should remain.
      float x0 = fx * 150.0f - 130.0f, y0 = fy * 88.0f - 40.0f;
      const float p[5][2] = {{0.5f, 0.5f}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};
      for (const auto & q : p)
        gelaende.push_back({x0 + q[0] * 150, y0 + q[1] * 88, 0, 0, 0, 1, 0xFFFFFFFF, q[0], q[1]});
      for (int k : {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1})
        liste.push_back(static_cast<std::uint16_t>(c0 + k));
    }
  std::vector<std::uint8_t> netz = packe(mcFormatSzene, gelaende);
  ASSERT_EQ(t.geraet->BeginScene(), D3D_OK);
  // The literal is the same format as mcFormatSzene: 0x002 + 0x010 + 0x040 + 0x100. netz was
  // packed with that format, so the two must stay in step.
  ASSERT_EQ(t.geraet->SetVertexShader(0x152), D3D_OK);
  D3DXMATRIX eins;
  D3DXMatrixIdentity(&eins);
  t.geraet->SetTransform(D3DTS_WORLD, &eins);
  t.geraet->SetRenderState(D3DRS_LIGHTING, TRUE);
  t.geraet->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
  t.geraet->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
  t.geraet->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
  t.geraet->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
  t.geraet->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
  t.geraet->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
  t.geraet->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
  D3DXVECTOR3 r1(-0.2f, -3, -0.5f), r2(-0.2f, -3, -2);
  D3DXVec3Normalize(&r1, &r1);
  D3DXVec3Normalize(&r2, &r2);
  lichter({2.4f, 2.4f, 2.3f, 0}, r1, {0.7f, 0.7f, 0.6f, 0}, r2);
  t.geraet->SetTexture(0, boden);
  // The 16 fields give 192 indices, so the loop runs once here; the chunk size matches the one
  // used in the landscape test above.
  for (std::size_t start = 0; start < liste.size(); start += 831)
  {
    auto n = static_cast<std::uint32_t>(std::min<std::size_t>(831, liste.size() - start));
    ASSERT_EQ(t.geraet->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, liste.front(), liste.back() + 4 - liste.front(),
                                               n / 3, liste.data() + start, D3DFMT_INDEX16, netz.data(), 36),
              D3D_OK);
  }
  ASSERT_EQ(t.geraet->EndScene(), D3D_OK);

  // Billboards: upright 16 x 32, standing at their positions; plain texture states, lights off.
  const D3DXVECTOR3 orte[2] = {D3DXVECTOR3(100, 100, 0), D3DXVECTOR3(180, 60, 0)};
  // Corners in strip order: upper left, upper right, lower left, lower right. y is constant and z
  // runs from 32 down to 0, so the picture stands upright with its foot on the ground.
  std::vector<SEcke> streifen = {SEcke{-8, 0, 32, 0, 0, 1, 0xFFFFFFFF, 0, 0}, SEcke{8, 0, 32, 0, 0, 1, 0xFFFFFFFF, 1, 0},
                                 SEcke{-8, 0, 0, 0, 0, 1, 0xFFFFFFFF, 0, 1}, SEcke{8, 0, 0, 0, 0, 1, 0xFFFFFFFF, 1, 1}};
  std::vector<std::uint8_t> aufsteller = packe(mcFormatSzene, streifen);
  t.geraet->BeginScene();
  t.geraet->SetVertexShader(0x152);
  t.geraet->LightEnable(0, FALSE);
  t.geraet->LightEnable(1, FALSE);
  t.geraet->SetRenderState(D3DRS_LIGHTING, FALSE);
  t.geraet->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
  // Takes the colour from the texture alone. The alpha states are still those of the ground pass,
  // so the alpha test sees the texture's alpha.
  t.geraet->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
  t.geraet->SetTexture(0, baum);
  for (const D3DXVECTOR3 & o : orte)
  {
    D3DXMATRIX welt;
    D3DXMatrixTranslation(&welt, o.x, o.y, o.z);
    t.geraet->SetTransform(D3DTS_WORLD, &welt);
    ASSERT_EQ(t.geraet->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, aufsteller.data(), 36), D3D_OK);
  }
  t.geraet->EndScene();

  std::vector<D3DCOLOR> bild;
  ASSERT_EQ(t.geraet->lesePixel(flaeche, bild), D3D_OK);
  // Ground: texture x (white x the two lights' sum), each N . -L the light's z share.
  float licht[3] = {2.4f * -r1.z + 0.7f * -r2.z, 2.4f * -r1.z + 0.7f * -r2.z, 2.3f * -r1.z + 0.6f * -r2.z};
  // The ground point is away from both billboards. The lights add up to about 0.78, 0.78 and 0.71,
  // so texel (120, 160, 80) should appear as roughly (94, 125, 57).
  auto [gx, gy] = aufZiel(D3DXVECTOR3(40, 20, 0), vp, W, HZ);
  erwarteFarbe(bei(bild, static_cast<int>(gx), static_cast<int>(gy), W), kanal(std::min(licht[0], 1.0f) * 120 / 255.0f),
               kanal(std::min(licht[1], 1.0f) * 160 / 255.0f), kanal(std::min(licht[2], 1.0f) * 80 / 255.0f));
  for (const D3DXVECTOR3 & o : orte)
  {
    // The picture's red block spans x -4 .. 4 and heights 0 .. 28; its transparent edge shows ground.
    auto [lx, fussY] = aufZiel(D3DXVECTOR3(o.x - 4, o.y, 0), vp, W, HZ);
    // Under this camera heights shrink to about 0.81, so the 28 units of red come out nearly 23
    // pixels high.
    auto [rx, kopfY] = aufZiel(D3DXVECTOR3(o.x + 4, o.y, 28), vp, W, HZ);
    RECT hier = umriss(bild, W,
                       RECT{static_cast<int>(lx) - 6, static_cast<int>(kopfY) - 6, static_cast<int>(rx) + 6,
                            static_cast<int>(fussY) + 6},
                       [](D3DCOLOR p) { return p == 0xFFFF0000u; });
    EXPECT_NEAR(hier.left, lx, 1.0f);
    EXPECT_NEAR(hier.right, rx, 1.0f);
    EXPECT_NEAR(hier.top, kopfY, 1.0f);
    EXPECT_NEAR(hier.bottom, fussY, 1.0f);
    // Six units left of the centre is texel column 2, in the transparent edge. The pixel there
    // must be neither red nor black but the ground showing through.
    auto [randX, randY] = aufZiel(D3DXVECTOR3(o.x - 6, o.y, 10), vp, W, HZ);
    EXPECT_NE(bei(bild, static_cast<int>(randX), static_cast<int>(randY), W), 0xFFFF0000u);
    EXPECT_NE(bei(bild, static_cast<int>(randX), static_cast<int>(randY), W), 0xFF000000u);
  }

  // The engine lays the picture onto the back buffer as a sprite.
  ASSERT_EQ(t.geraet->SetRenderTarget(t.rueck, nullptr), D3D_OK);
  ID3DXSprite * sprite = nullptr;
  ASSERT_EQ(D3DXCreateSprite(t.geraet, &sprite), D3D_OK);
  t.geraet->BeginScene();
  sprite->Begin();
  D3DXVECTOR2 null(0, 0);
  sprite->Draw(ziel, nullptr, nullptr, nullptr, 0, &null, 0xFFFFFFFF);
  sprite->End();
  t.geraet->EndScene();
  auto rueck = t.lies();
  // Samples a coarse grid. The picture is expected to arrive unchanged, and since the back buffer
  // reads back as opaque, the alpha of the expected colour is forced to full.
  for (int y = 0; y < HZ; y += 7)
    for (int x = 0; x < W; x += 5)
      ASSERT_EQ(bei(rueck, x, y), bei(bild, x, y, W) | 0xFF000000u) << x << "," << y;
  sprite->Release();
  tiefe->Release();
  flaeche->Release();
}
