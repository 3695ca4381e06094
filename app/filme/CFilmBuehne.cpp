/*
 * Opens a window with a Direct3D 8 device and runs a film on it frame by frame. erstelle has to
 * succeed first, because pictures, fonts and the frame loop all use the device it makes. Textures
 * and fonts go out as bare pointers while the stage keeps lists of them, so they stay valid until
 * the destructor releases them. The music plays in a DirectShow graph beside the loop; if it
 * cannot start, the film runs on in silence.
 */
#include "app/filme/CFilmBuehne.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/Textumwandlung.h"
#include "platform/d3d/D3DXTexturen.h"
#include "platform/d3d/ID3DXFont.h"
#include "platform/d3d/ID3DXSprite.h"
#include "platform/d3d/IDirect3D8.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DTexture8.h"
#include "platform/dmusic/DirectShow.h"
#include "platform/windows/CProgrammFenster.h"
#include "sound/CHinterGrundMusik.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

namespace
{
constexpr std::chrono::milliseconds mcFrameAbstand{16};
// The music list whose first track the films play: the game's main music.
constexpr const char * mcMusikListe = "global/data/welt/musiken_main.cfg";
} // namespace

CFilmBuehne::CFilmBuehne() = default;

CFilmBuehne::~CFilmBuehne()
{
  // Teardown runs against the order of creation: what the device made goes before the device, and
  // the window it presents into goes last. The null checks let this also clean up after an
  // erstelle that stopped halfway.
  beendeMusik();
  for (IDirect3DTexture8 * textur : mTexturen)
    textur->Release();
  for (ID3DXFont * schrift : mSchriften)
    schrift->Release();
  if (mpSprite)
    mpSprite->Release();
  if (mpGeraet)
    mpGeraet->Release();
  if (mpD3d)
    mpD3d->Release();
  mpFenster.reset();
}

bool CFilmBuehne::erstelle(const std::string & titelUtf8, std::string & fehler)
{
  mpFenster = CProgrammFenster::erstelle(titelUtf8, mcBreite, mcHoehe, true, fehler);
  if (!mpFenster)
    return false;
  mpD3d = Direct3DCreate8(D3D_SDK_VERSION);
  D3DDISPLAYMODE modus;
  if (!mpD3d || FAILED(mpD3d->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, &modus)))
    return (fehler = "Die Grafik laesst sich nicht starten"), false;
  D3DPRESENT_PARAMETERS p;
  p.Windowed = true;
  // A windowed Direct3D 8 device needs a back buffer in a format that suits the desktop, hence the
  // current display mode's.
  p.BackBufferFormat = modus.Format;
  p.SwapEffect = D3DSWAPEFFECT_FLIP;
  p.hDeviceWindow = mpFenster->getHandle();
  if (FAILED(mpD3d->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, p.hDeviceWindow,
                                 D3DCREATE_SOFTWARE_VERTEXPROCESSING, &p, &mpGeraet)) ||
      FAILED(D3DXCreateSprite(mpGeraet, &mpSprite)))
    return (fehler = "Das Zeichengeraet laesst sich nicht anlegen"), false;
  mpFenster->zeige();
  if (const unsigned long kennung = mpFenster->getSystemKennung())
    CLog::info("Film: X11-Fenster " + std::to_string(kennung));
  return true;
}

void CFilmBuehne::spieleMusik()
{
  // The first track of the start screen's music, read as the music player reads its list.
  const std::vector<std::string> titel = CHinterGrundMusik::leseMusikListe(mcMusikListe).mTitel;
  const std::string track = titel.empty() ? std::string() : titel.front();
  if (track.empty())
  {
    CLog::warnung(std::string("Film: keine Musik in ") + mcMusikListe + "; der Film bleibt still");
    return;
  }
  const std::wstring datei = cp1252NachWide(CDateiName("%Musik%" + track).getName());
  // A successful CoInitialize must be paired with one CoUninitialize; the flag remembers that for
  // beendeMusik. The early returns below release nothing themselves, since the members already set
  // are cleaned up there too.
  mComBereit = SUCCEEDED(CoInitialize(nullptr));
  void * objekt = nullptr;
  if (FAILED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC, IID_IGraphBuilder, &objekt)))
    return;
  mpGraph = static_cast<IGraphBuilder *>(objekt);
  objekt = nullptr;
  if (FAILED(mpGraph->QueryInterface(IID_IMediaControl, &objekt)))
    return;
  mpSteuerung = static_cast<IMediaControl *>(objekt);
  IPin * pin = nullptr;
  // The chain stops at the first failure, so Render never sees a null pin and Run starts only a
  // graph that was built.
  if (SUCCEEDED(mpGraph->AddSourceFilter(datei.c_str(), datei.c_str(), &mpQuelle)) &&
      SUCCEEDED(mpQuelle->FindPin(L"Output", &pin)) && SUCCEEDED(mpGraph->Render(pin)) &&
      SUCCEEDED(mpSteuerung->Run()))
    CLog::info("Film: Musik " + track);
  else
    CLog::warnung("Film: Musik " + track + " laesst sich nicht abspielen");
  // FindPin hands out a reference of its own; the graph keeps the connection without it.
  if (pin)
    pin->Release();
}

void CFilmBuehne::beendeMusik()
{
  // Playback stops before its interfaces go, and COM is closed only after the last of them. With
  // everything reset to null, a call without music or a second call does nothing.
  if (mpSteuerung)
  {
    mpSteuerung->Stop();
    mpSteuerung->Release();
    mpSteuerung = nullptr;
  }
  if (mpQuelle)
    mpQuelle->Release();
  mpQuelle = nullptr;
  if (mpGraph)
    mpGraph->Release();
  mpGraph = nullptr;
  if (mComBereit)
    CoUninitialize();
  mComBereit = false;
}

CFilmBuehne::SBild CFilmBuehne::ladeBild(const std::string & datei)
{
  SBild bild;
  const std::string name = CDateiName(datei).getName();
  D3DXIMAGE_INFO info;
  if (FAILED(D3DXCreateTextureFromFileExA(mpGeraet, CDatei::findeSchreibweise(name).c_str(), D3DX_DEFAULT, D3DX_DEFAULT,
                                          1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_FILTER_NONE,
                                          0, &info, nullptr, &bild.textur)))
  {
    CLog::warnung("Film: Bild " + name + " fehlt");
    return SBild{};
  }
  // Only a loaded texture enters the list, so the destructor never meets a null. Loading the same
  // file twice gives two textures.
  mTexturen.push_back(bild.textur);
  // The size comes from the file's own data, because the texture itself may be larger than the
  // picture.
  bild.breite = static_cast<int>(info.Width);
  bild.hoehe = static_cast<int>(info.Height);
  return bild;
}

std::vector<CFilmBuehne::SBild> CFilmBuehne::ladeBilderAus(const std::string & ordner, std::size_t hoechstens)
{
  std::vector<std::string> namen;
  std::error_code fehler;
  const std::filesystem::path pfad = CDatei::betriebssystemPfad(CDateiName(ordner).getName());
  // The error code overloads keep a missing folder from throwing: the loop then does not run and
  // the result is empty. An error midway keeps the names found so far.
  for (std::filesystem::directory_iterator eintrag(pfad, fehler), ende; !fehler && eintrag != ende;
       eintrag.increment(fehler))
    if (eintrag->path().extension() == ".png")
      namen.push_back(dateiNameVonSystem(eintrag->path().string()));
  // A directory is listed in no fixed order, so sorting makes the choice under the limit
  // repeatable.
  std::sort(namen.begin(), namen.end());
  std::vector<SBild> bilder;
  for (const std::string & name : namen)
  {
    // The limit counts loaded pictures, not names: with a limit of 2 and three files whose first
    // cannot be read, the second and third are returned.
    if (bilder.size() >= hoechstens)
      break;
    if (SBild bild = ladeBild(name); bild.textur)
      bilder.push_back(bild);
  }
  return bilder;
}

ID3DXFont * CFilmBuehne::schrift(int hoehe, bool fett)
{
  LOGFONTA beschreibung;
  beschreibung.lfHeight = hoehe;
  beschreibung.lfWeight = fett ? FW_BOLD : FW_NORMAL;
  std::strncpy(beschreibung.lfFaceName, "Arial", LF_FACESIZE - 1);
  ID3DXFont * font = nullptr;
  // A null result means no font, so callers have to check it before drawing. Each call creates
  // another font, so it belongs before the frame loop, not inside it.
  if (FAILED(D3DXCreateFontIndirect(mpGeraet, &beschreibung, &font)))
    return nullptr;
  mSchriften.push_back(font);
  return font;
}

void CFilmBuehne::spiele(const std::function<bool(float)> & bild)
{
  const auto anfang = std::chrono::steady_clock::now();
  for (;;)
  {
    SDL_Event ereignis;
    // Events are handled before the scene opens, so leaving here never abandons a scene between
    // BeginScene and EndScene.
    while (SDL_PollEvent(&ereignis))
      if (ereignis.type == SDL_QUIT || ereignis.type == SDL_KEYDOWN || ereignis.type == SDL_MOUSEBUTTONDOWN ||
          (ereignis.type == SDL_WINDOWEVENT && ereignis.window.event == SDL_WINDOWEVENT_CLOSE))
      {
        CLog::info("Film vom Zuschauer beendet");
        return;
      }
    // Film time follows the steady clock, not a frame count, so slow drawing drops frames but does
    // not lengthen the film.
    const float sekunden = std::chrono::duration<float>(std::chrono::steady_clock::now() - anfang).count();
    mpGeraet->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(255, 0, 0, 0), 1.0f, 0);
    mpGeraet->BeginScene();
    const bool weiter = bild(sekunden);
    mpGeraet->EndScene();
    mpGeraet->Present(nullptr, nullptr, nullptr, nullptr);
    // Checked after Present, so the frame for which the function answered false is still shown.
    if (!weiter)
    {
      CLog::info("Film zu Ende");
      return;
    }
    std::this_thread::sleep_for(mcFrameAbstand);
  }
}
