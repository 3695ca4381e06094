// Frames per second of the drawing device on a landscape-sized scene: a terrain mesh of 128 x 128
// fields (five vertices each, lit by the two field lights, four ground textures drawn as index
// lists in chunks of 831 indices as the game view does) and 2,000 billboards batched by texture
// (alpha-tested triangle strips, one object transform each), into a 1024 x 768 back buffer with a
// 16-bit depth buffer, presented every frame. Two cameras: the game's zoom 1 (a section of the
// map on screen, everything submitted) and the whole map on screen.
// Run under a display, e.g. xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" build/.../zeichenbenchmark

#include "platform/d3d/D3DXMathe.h"
#include "platform/d3d/IDirect3D8.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DTexture8.h"
#include "platform/windows/CProgrammFenster.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int mcBreite = 1024;
constexpr int mcHoehe = 768;
constexpr int mcFelder = 128;
constexpr float mcFeldBreite = 150.0f;
constexpr float mcFeldTiefe = 88.0f;
constexpr int mcAufsteller = 2000;
constexpr int mcAufstellerTexturen = 20;
constexpr int mcBodenArten = 4;
constexpr std::uint32_t mcFormat = D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_TEX1;

struct SKnoten
{
  // The member order must match mcFormat: position, normal, diffuse colour, texture coordinates.
  // Nine values of four bytes give the 36 bytes checked below, which the draw calls use as the
  // vertex stride.
  float x, y, z, nx, ny, nz;
  D3DCOLOR farbe;
  float u, v;
};
static_assert(sizeof(SKnoten) == 36);

// Owns the window, the device and the scene's data. Calls must come in the order erstelle,
// setzeKamera, maleBild, because drawing reads mOrte and the matrices, which setzeKamera fills.
class CBenchSzene
{
public:
  bool erstelle(std::string & fehler)
  {
    mpFenster = CProgrammFenster::erstelle("Zeichenbenchmark", mcBreite, mcHoehe, true, fehler);
    if (!mpFenster)
      return false;
    mpD3d = Direct3DCreate8(D3D_SDK_VERSION);
    D3DDISPLAYMODE modus;
    if (!mpD3d || FAILED(mpD3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &modus)))
      return (fehler = "keine Grafik"), false;
    D3DPRESENT_PARAMETERS p;
    p.Windowed = true;
    p.BackBufferFormat = modus.Format;
    p.SwapEffect = D3DSWAPEFFECT_FLIP;
    p.hDeviceWindow = mpFenster->getHandle();
    p.EnableAutoDepthStencil = true;
    p.AutoDepthStencilFormat = D3DFMT_D16;
    if (FAILED(mpD3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, p.hDeviceWindow,
                                   D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p, &mpGeraet)))
      return (fehler = "kein Geraet"), false;
    // The ground textures must be made first: drawing expects them at 0 to 3 of mTexturen and the
    // billboard textures from 4 on.
    baueGelaende();
    baueAufstellerTexturen();
    return true;
  }

  ~CBenchSzene()
  {
    // Textures are released before the device that made them; the window, being a member, goes
    // after this body. The null tests below cover an erstelle that failed halfway.
    for (IDirect3DTexture8 * t : mTexturen)
      t->Release();
    if (mpGeraet)
      mpGeraet->Release();
    if (mpD3d)
      mpD3d->Release();
  }

  // Camera of the game view at zoom `zoom`, looking at the map's centre.
  void setzeKamera(float zoom)
  {
    const float c = 1.38039f, h = 1500.0f;
    D3DXVECTOR3 ziel(mcFelder * mcFeldBreite / 2, mcFelder * mcFeldTiefe / 2, 0);
    // The eye is 1.38 times as far towards larger y as it is high. Ground depth therefore appears
    // shortened to 1 / sqrt(1 + c x c) = 0.587 and heights to 0.81, with smaller y further up the
    // screen.
    D3DXVECTOR3 auge(ziel.x, ziel.y + c * h * zoom, h * zoom), oben(0, -1, 0);
    D3DXMatrixLookAtLH(&mSicht, &auge, &ziel, &oben);
    // At zoom 1 the view is 1024 x 768 units, one per pixel. The far plane grows with zoom just as
    // the eye distance does, about 2557 x zoom, so the map's centre stays inside it.
    D3DXMatrixOrthoLH(&mProjektion, mcBreite * zoom, mcHoehe * zoom, 1.0f, zoom * 3500.0f);
    // Billboards stand all over the map, as a landscape's plants and buildings do.
    std::mt19937 zufall(7);
    std::uniform_real_distribution<float> x(0.0f, mcFelder * mcFeldBreite), y(0.0f, mcFelder * mcFeldTiefe);
    mOrte.assign(mcAufsteller, D3DXVECTOR3());
    for (D3DXVECTOR3 & o : mOrte)
      o = D3DXVECTOR3(x(zufall), y(zufall), 0.0f);
  }

  void maleBild()
  {
    IDirect3DDevice8 * g = mpGeraet;
    g->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    g->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    g->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    // With GREATEREQUAL this drops pixels of alpha 0 or 1 once the test is enabled for the
    // billboards. Dropped pixels write no depth, so the empty corners of a billboard hide nothing
    // behind them.
    g->SetRenderState(D3DRS_ALPHAREF, 2);
    g->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    g->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    g->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    g->SetTransform(D3DTS_VIEW, &mSicht);
    g->SetTransform(D3DTS_PROJECTION, &mProjektion);
    g->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);

    // Ground: lit, texture x lit diffuse, alpha from the texture.
    g->BeginScene();
    g->SetVertexShader(mcFormat);
    D3DXMATRIX eins;
    D3DXMatrixIdentity(&eins);
    // Terrain vertices are already in map coordinates. The identity also replaces the transform
    // left by the last billboard of the previous frame.
    g->SetTransform(D3DTS_WORLD, &eins);
    g->SetRenderState(D3DRS_LIGHTING, TRUE);
    g->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    g->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_TEXTURE);
    g->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    g->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    g->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    g->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_DISABLE);
    g->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_DISABLE);
    D3DLIGHT8 licht;
    D3DXVECTOR3 r(-0.2f, -3.0f, -0.5f);
    licht.Diffuse = {2.4f, 2.4f, 2.3f, 0.0f};
    D3DXVec3Normalize(&r, &r);
    licht.Direction = r;
    licht.Range = 4000.0f;
    g->SetLight(0, &licht);
    g->LightEnable(0, TRUE);
    r = D3DXVECTOR3(-0.2f, -3.0f, -2.0f);
    D3DXVec3Normalize(&r, &r);
    licht.Diffuse = {0.7f, 0.7f, 0.6f, 0.0f};
    licht.Direction = r;
    g->SetLight(1, &licht);
    g->LightEnable(1, TRUE);
    for (int art = 0; art < mcBodenArten; ++art)
    {
      const std::vector<std::uint32_t> & liste = mListen[art];
      if (liste.empty())
        continue;
      g->SetTexture(0, mTexturen[art]);
      // Fields are appended in rising vertex order, so the front is the smallest index. The back
      // is c + 1 of the last field, whose highest vertex is c + 4. With a first c of 0 and a last
      // c of 100, the back is 101 and the count 101 + 4 - 0 = 105. This relies on the index order
      // in baueGelaende.
      std::uint32_t erster = liste.front(), letzter = liste.back();
      // The chunk size must be divisible by three or triangles would be torn apart; 831 indices
      // are 277 triangles. A chunk may end in the middle of a field, which does no harm.
      for (std::size_t start = 0; start < liste.size(); start += 831)
      {
        std::uint32_t n = static_cast<std::uint32_t>(std::min<std::size_t>(831, liste.size() - start));
        g->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, erster, letzter + 4 - erster, n / 3, liste.data() + start,
                                  D3DFMT_INDEX32, mGelaende.data(), sizeof(SKnoten));
      }
    }
    g->EndScene();

    // Billboards: unlit, alpha-tested, one texture set per group.
    g->BeginScene();
    g->SetVertexShader(mcFormat);
    g->LightEnable(0, FALSE);
    g->LightEnable(1, FALSE);
    g->SetRenderState(D3DRS_LIGHTING, FALSE);
    g->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    g->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    for (int k = 0; k < mcAufstellerTexturen; ++k)
    {
      g->SetTexture(0, mTexturen[mcBodenArten + k]);
      // Billboard i uses texture i % 20, so group 3 draws 3, 23, 43 and so on up to 1983. Each
      // texture is set once per frame for its 100 billboards.
      for (int i = k; i < mcAufsteller; i += mcAufstellerTexturen)
      {
        D3DXMATRIX welt;
        D3DXMatrixTranslation(&welt, mOrte[i].x, mOrte[i].y, mOrte[i].z);
        g->SetTransform(D3DTS_WORLD, &welt);
        g->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, mAufsteller, sizeof(SKnoten));
      }
    }
    g->EndScene();
    g->Present(nullptr, nullptr, nullptr, nullptr);
  }

private:
  // Appends the texture to mTexturen, which keeps the reference until the destructor; the returned
  // pointer is not a second one. Since farbe is a plain function pointer, the lambdas cannot
  // capture and get their variant through art.
  IDirect3DTexture8 * textur(int breite, int hoehe, D3DCOLOR (*farbe)(int, int, int), int art)
  {
    IDirect3DTexture8 * t = nullptr;
    mpGeraet->CreateTexture(breite, hoehe, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &t);
    std::vector<D3DCOLOR> p(static_cast<std::size_t>(breite) * hoehe);
    for (int y = 0; y < hoehe; ++y)
      for (int x = 0; x < breite; ++x)
        p[static_cast<std::size_t>(y) * breite + x] = farbe(x, y, art);
    t->fuelleMitArgb(p);
    mTexturen.push_back(t);
    return t;
  }

  void baueGelaende()
  {
    for (int art = 0; art < mcBodenArten; ++art)
      textur(64, 64, [](int x, int y, int a) {
        return D3DCOLOR_ARGB(255, 60 + a * 40 + (x ^ y) % 16, 120 + (x * 3) % 32, 60 + a * 20);
      }, art);
    // Rolling heights; each field a raised or lowered centre and four corners.
    auto hoehe = [](float x, float y) { return 40.0f * std::sin(x * 0.002f) * std::cos(y * 0.003f); };
    mListen.assign(mcBodenArten, {});
    for (int fy = 0; fy < mcFelder; ++fy)
      for (int fx = 0; fx < mcFelder; ++fx)
      {
        std::uint32_t c = static_cast<std::uint32_t>(mGelaende.size());
        float x0 = fx * mcFeldBreite, y0 = fy * mcFeldTiefe;
        // Each row is the offset within the field followed by the texture coordinates, centre
        // first. Neighbouring fields have their own corner vertices but compute equal heights
        // there, so no gaps open.
        const float punkte[5][4] = {{0.5f, 0.5f, 0.5f, 0.5f}, {0, 0, 0, 0}, {1, 0, 1, 0}, {1, 1, 1, 1}, {0, 1, 0, 1}};
        for (const auto & p : punkte)
        {
          float x = x0 + p[0] * mcFeldBreite, y = y0 + p[1] * mcFeldTiefe;
          // The factors are the steepest slopes of the height function, 40 x 0.002 = 0.08 along x
          // and 40 x 0.003 = 0.12 along y. Each component follows its own axis only, so the normal
          // is an approximation for the lighting.
          D3DXVECTOR3 n(-0.08f * std::cos(x * 0.002f), 0.12f * std::sin(y * 0.003f), 1.0f);
          D3DXVec3Normalize(&n, &n);
          mGelaende.push_back({x, y, hoehe(x, y), n.x, n.y, n.z, 0xFFFFFFFF, p[2], p[3]});
        }
        // Ground types change in patches of 9 x 7 fields: field (20, 10) gives 2 + 1 = 3.
        int art = ((fx / 9) + (fy / 7)) % mcBodenArten;
        // Four triangles around the centre. The last index must stay c + 1, because maleBild
        // derives the vertex count from it.
        const std::uint32_t d[12] = {c, c + 1, c + 2, c, c + 2, c + 3, c, c + 3, c + 4, c, c + 4, c + 1};
        mListen[art].insert(mListen[art].end(), d, d + 12);
      }
  }

  void baueAufstellerTexturen()
  {
    for (int k = 0; k < mcAufstellerTexturen; ++k)
      textur(64, 128, [](int x, int y, int a) {
        float dx = (x - 32) / 30.0f, dy = (y - 64) / 62.0f;
        bool innen = dx * dx + dy * dy <= 1.0f;
        return innen ? D3DCOLOR_ARGB(255, 40 + a * 10, 160 - a * 5, 60) : D3DCOLOR_ARGB(0, 0, 0, 0);
      }, k);
    // Standing upright on the ground: 64 wide, 96 picture rows x 1.24 high.
    const float hoch = 96 * 1.24f;
    mAufsteller[0] = {-32, 0, hoch, 0, 0, 1, 0xFFFFFFFF, 0, 0};
    mAufsteller[1] = {32, 0, hoch, 0, 0, 1, 0xFFFFFFFF, 1, 0};
    mAufsteller[2] = {-32, 0, 0, 0, 0, 1, 0xFFFFFFFF, 0, 1};
    mAufsteller[3] = {32, 0, 0, 0, 0, 1, 0xFFFFFFFF, 1, 1};
  }

  std::unique_ptr<CProgrammFenster> mpFenster;
  IDirect3D8 * mpD3d = nullptr;
  IDirect3DDevice8 * mpGeraet = nullptr;
  std::vector<IDirect3DTexture8 *> mTexturen;
  std::vector<SKnoten> mGelaende;
  std::vector<std::vector<std::uint32_t>> mListen;
  SKnoten mAufsteller[4] = {};
  std::vector<D3DXVECTOR3> mOrte;
  D3DXMATRIX mSicht;
  D3DXMATRIX mProjektion;
};

void BM_Szene(benchmark::State & zustand, float zoom)
{
  CBenchSzene szene;
  std::string fehler;
  if (!szene.erstelle(fehler))
  {
    zustand.SkipWithError(fehler.c_str());
    return;
  }
  szene.setzeKamera(zoom);
  // One frame is drawn ahead of the timed loop, so work that arises only with the first frame is
  // not measured.
  szene.maleBild();
  for (auto _ : zustand)
    szene.maleBild();
  // A rate counter is divided by the elapsed time, which is wall-clock time here because of
  // UseRealTime.
  zustand.counters["fps"] = benchmark::Counter(static_cast<double>(zustand.iterations()), benchmark::Counter::kIsRate);
}
} // namespace

BENCHMARK_CAPTURE(BM_Szene, zoom1, 1.0f)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
// At this zoom the view is 1024 x 18.75 = 19,200 units wide, exactly the map's 128 x 150.
BENCHMARK_CAPTURE(BM_Szene, ganzeKarte, 18.75f)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

BENCHMARK_MAIN();
