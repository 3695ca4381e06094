#pragma once

// The drawing device on the program window: an OpenGL 3.3 core context of the window. Back buffers,
// render-target textures and the depth buffer are framebuffer objects; `Present` copies the first
// back buffer into the window and swaps. With D3DSWAPEFFECT_FLIP the buffers then move along the
// chain as a flip does: the back buffer gets the content of the next one, the last gets the frame
// shown before. Sprites and fonts draw through the device's quad batch, vertex draws through its
// triangle batch; each goes out whenever the other takes a draw, the target or a state changes, a
// clear or lock needs the pixels, the scene ends or the frame is presented.

#include "platform/d3d/AD3DReferenz.h"
#include "platform/d3d/CDreieckZeichner.h"
#include "platform/d3d/D3DTypen.h"
#include "platform/d3d/IDirect3DSurface8.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class AGeraeteKind;
class CProgrammFenster;
class CViereckStapel;
class IDirect3D8;
class IDirect3DTexture8;
struct SDL_Window;

class IDirect3DDevice8 : public AD3DReferenz
{
public:
  HRESULT SetRenderState(D3DRENDERSTATETYPE zustand, std::uint32_t wert);
  HRESULT GetRenderState(D3DRENDERSTATETYPE zustand, std::uint32_t * wert);
  HRESULT SetTextureStageState(std::uint32_t stufe, D3DTEXTURESTAGESTATETYPE zustand, std::uint32_t wert);
  HRESULT GetTextureStageState(std::uint32_t stufe, D3DTEXTURESTAGESTATETYPE zustand, std::uint32_t * wert);

  HRESULT GetBackBuffer(std::uint32_t index, D3DBACKBUFFER_TYPE art, IDirect3DSurface8 ** flaeche);
  HRESULT GetDepthStencilSurface(IDirect3DSurface8 ** flaeche);
  HRESULT GetRenderTarget(IDirect3DSurface8 ** flaeche);
  // A null target keeps the current one; a null depth surface draws without depth buffer.
  HRESULT SetRenderTarget(IDirect3DSurface8 * ziel, IDirect3DSurface8 * tiefe);

  HRESULT BeginScene();
  HRESULT EndScene();
  HRESULT Clear(std::uint32_t anzahl, const D3DRECT * rechtecke, std::uint32_t flags, D3DCOLOR farbe, float z,
                std::uint32_t schablone);
  // Rectangles select parts of the back buffer and the window; null means the whole of each.
  HRESULT Present(const RECT * quelle, const RECT * ziel, HWND fenster, const void * bereich);

  // A 16-bit depth buffer of its own (D3DFMT_D16 only, no multisampling), to be bound with
  // SetRenderTarget beside a target no larger than it.
  HRESULT CreateDepthStencilSurface(std::uint32_t breite, std::uint32_t hoehe, D3DFORMAT format,
                                    D3DMULTISAMPLE_TYPE mehrfach, IDirect3DSurface8 ** flaeche);

  // Vertex drawing. Transforms are row-vector matrices (world x view x projection); lights are
  // directional; texture stages 0 and 1 take part, a texture only on stage 0.
  HRESULT SetTransform(D3DTRANSFORMSTATETYPE art, const D3DMATRIX * matrix);
  HRESULT GetTransform(D3DTRANSFORMSTATETYPE art, D3DMATRIX * matrix);
  HRESULT SetLight(std::uint32_t index, const D3DLIGHT8 * licht);
  // Enabling a light never set makes it a white light shining along +z, as the original did.
  HRESULT LightEnable(std::uint32_t index, bool an);
  HRESULT SetTexture(std::uint32_t stufe, IDirect3DTexture8 * textur);
  // The flexible vertex format of the following draws: D3DFVF_XYZ with any of D3DFVF_NORMAL,
  // D3DFVF_DIFFUSE and D3DFVF_TEX1.
  HRESULT SetVertexShader(std::uint32_t format);
  // Inside a scene. `schritt` is the distance from one vertex to the next in bytes.
  HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE art, std::uint32_t anzahl, const void * ecken, std::uint32_t schritt);
  // Every index must lie in kleinsterIndex .. kleinsterIndex + eckenAnzahl - 1; indices count from
  // the start of `ecken`.
  HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE art, std::uint32_t kleinsterIndex, std::uint32_t eckenAnzahl,
                                 std::uint32_t anzahl, const void * indizes, D3DFORMAT indexFormat,
                                 const void * ecken, std::uint32_t schritt);
  // Free texture memory in bytes as far as the driver tells; 0 when it tells nothing.
  std::uint32_t GetAvailableTextureMem();

  // One level is made whatever `stufen` asks for.
  HRESULT CreateTexture(std::uint32_t breite, std::uint32_t hoehe, std::uint32_t stufen, std::uint32_t verwendung,
                        D3DFORMAT format, D3DPOOL pool, IDirect3DTexture8 ** textur);

  // Our own, for tests and diagnostics: the pixels of a colour surface (back buffer or texture),
  // rows from the top, as ARGB; formats without alpha read opaque.
  HRESULT lesePixel(IDirect3DSurface8 * flaeche, std::vector<D3DCOLOR> & pixel);

  // Our own, for tests: while set, every state, transform, light, texture, scene, clear, depth-buffer
  // and draw call appends one line (its name and its numeric arguments) to the list.
  void setProtokoll(std::vector<std::string> * protokoll) { mpProtokoll = protokoll; }

  // The largest texture edge the context takes.
  std::uint32_t getGroessteTexturKante() const { return mGroessteKante; }

private:
  friend class IDirect3D8;
  friend class AGeraeteKind;
  friend class AD3DXZeichner;
  friend class IDirect3DTexture8;
  friend class ID3DXSprite;
  friend class ID3DXFont;

  IDirect3DDevice8(CProgrammFenster & fenster, const D3DPRESENT_PARAMETERS & parameter);
  ~IDirect3DDevice8() override;
  HRESULT starte(std::string & fehler);

  struct SLicht
  {
    D3DLIGHT8 licht;
    bool an = false;
  };

  // Makes the device's context current; false when it has none.
  bool aktiviere();
  void protokolliere(const std::string & zeile)
  {
    if (mpProtokoll != nullptr)
      mpProtokoll->push_back(zeile);
  }
  // Sends out both batches (quads of sprites and fonts, the device's own triangles).
  void leereStapel();
  // The quad batch; triangles waiting before it go out first, so the drawing order holds.
  CViereckStapel & stapel();
  void leereDreiecke();
  bool istSzeneOffen() const { return mSzene; }
  void melde(AGeraeteKind * kind);
  void vergiss(AGeraeteKind * kind);

  // Makes sure the surface has a framebuffer object and hands the current target to the batch.
  std::uint32_t rahmenVon(IDirect3DSurface8 & flaeche);
  bool gehoertZu(const IDirect3DSurface8 & flaeche) const;
  void bindeZiel();
  void halte(IDirect3DSurface8 * flaeche);
  void lasse(IDirect3DSurface8 * flaeche);
  std::uint32_t neueFarbTextur(std::uint32_t breite, std::uint32_t hoehe, D3DFORMAT format);
  static std::uint32_t eckenGroesse(std::uint32_t format);
  // Checks what every draw call needs; logs and answers false when something is wrong.
  bool pruefeZeichnung(const char * aufruf, D3DPRIMITIVETYPE art, std::uint32_t anzahl, const void * ecken,
                       std::uint32_t schritt, std::uint32_t & eckenProAufruf);
  bool pruefeWert(std::uint32_t zustand, std::uint32_t wert, bool stufe) const;
  // The state of the next draw in OpenGL's terms, without the object transform, which the batch
  // applies to the vertices.
  void stelleZustandZusammen(CDreieckZeichner::SZustand & zustand);
  // Adds triangles to the batch: `anzahl` vertices from `ecken` (stride `schritt`), and the
  // primitive's indices into them (null: 0, 1, 2 ...).
  void sammle(D3DPRIMITIVETYPE art, std::uint32_t dreiecke, const std::uint8_t * ecken, std::uint32_t anzahl,
              std::uint32_t schritt, const void * indizes, bool index32, std::uint32_t indexVersatz);

  CProgrammFenster & mFenster;
  SDL_Window * mpFenster;
  D3DPRESENT_PARAMETERS mParameter;
  void * mKontext = nullptr;
  bool mVollbildGesetzt = false;
  std::uint32_t mGroessteKante = 2048;
  std::unique_ptr<CViereckStapel> mpStapel;
  std::unique_ptr<CDreieckZeichner> mpDreiecke;
  std::vector<IDirect3DSurface8 *> mRueckpuffer;
  IDirect3DSurface8::SSpeicher mVorne; // the shown buffer of a flip chain
  IDirect3DSurface8 * mpAutoTiefe = nullptr;
  IDirect3DSurface8 * mpZiel = nullptr;
  IDirect3DSurface8 * mpZielTiefe = nullptr;
  bool mSzene = false;
  std::vector<std::string> * mpProtokoll = nullptr; // not owned; tests only
  std::map<std::uint32_t, std::uint32_t> mZustaende;
  std::map<std::uint32_t, std::uint32_t> mStufenZustaende;
  std::vector<AGeraeteKind *> mKinder;
  D3DMATRIX mWelt;
  D3DMATRIX mSicht;
  D3DMATRIX mProjektion;
  std::map<std::uint32_t, SLicht> mLichter;
  IDirect3DTexture8 * mpStufenTextur = nullptr; // held while set
  std::uint32_t mEckenFormat = 0;
  // Triangles of draw calls that differ only in their object transform go out together: their
  // vertices wait here in world space as one indexed list, until a state or the target changes,
  // a batch grows too large, or someone needs the pixels.
  CDreieckZeichner::SZustand mSammelZustand;
  std::vector<std::uint8_t> mSammelEcken;
  std::vector<std::uint32_t> mSammelIndizes;
};
