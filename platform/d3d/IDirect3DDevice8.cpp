/*
 * Runs a Direct3D 8 device on an OpenGL 3.3 core context. Render states, stage states, matrices
 * and lights are only stored when set; a draw call turns them into one state block. Draws pass
 * pruefeZeichnung and reach sammle, which moves the vertices to world space and adds them to a
 * batch while that block stays the same; leereDreiecke sends the batch off. Sprite quads collect
 * separately in mpStapel, and each batch is flushed before the other takes more, so the draw order
 * holds. Clearing, presenting, reading back and changing the target flush both first. starte must
 * succeed before anything is drawn.
 */
#include "platform/d3d/IDirect3DDevice8.h"

#include "foundation/CLog.h"
#include "platform/d3d/AGeraeteKind.h"
#include "platform/d3d/CTiefenFlaeche.h"
#include "platform/d3d/CViereckStapel.h"
#include "platform/d3d/D3DFormate.h"
#include "platform/d3d/IDirect3DTexture8.h"
#include "platform/windows/CProgrammFenster.h"

#include <string>
#include <SDL.h>
#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

// Only fills in stored state and makes no GL call, because no context exists until starte runs. A
// state left out here reads as 0 later, since the map lookups in GetRenderState and
// stelleZustandZusammen give 0 for a missing key.
IDirect3DDevice8::IDirect3DDevice8(CProgrammFenster & fenster, const D3DPRESENT_PARAMETERS & parameter)
  : mFenster(fenster), mpFenster(fenster.getSDLFenster()), mParameter(parameter)
{
  // The device's defaults: no blending, the source replaces the target; the depth test on when the
  // device has a depth buffer; lighting on; counter-clockwise triangles culled; no alpha test.
  mZustaende[D3DRS_ALPHABLENDENABLE] = FALSE;
  mZustaende[D3DRS_SRCBLEND] = D3DBLEND_ONE;
  mZustaende[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
  mZustaende[D3DRS_ZENABLE] = parameter.EnableAutoDepthStencil ? D3DZB_TRUE : D3DZB_FALSE;
  mZustaende[D3DRS_CULLMODE] = D3DCULL_CCW;
  mZustaende[D3DRS_LIGHTING] = TRUE;
  mZustaende[D3DRS_ALPHATESTENABLE] = FALSE;
  mZustaende[D3DRS_ALPHAREF] = 0;
  mZustaende[D3DRS_ALPHAFUNC] = D3DCMP_ALWAYS;
  mZustaende[D3DRS_STENCILENABLE] = FALSE;
  // Stage 0 modulates texture and diffuse colour and takes the texture's alpha; later stages are off.
  for (std::uint32_t stufe = 0; stufe < 8; ++stufe)
  {
    // One map holds all stages, keyed by stage * 256 + state, so states below 256 never collide:
    // D3DTSS_COLOROP, which is 1, sits at 1 for stage 0 and at 257 for stage 1.
    // SetTextureStageState, GetTextureStageState and stelleZustandZusammen must build the key the
    // same way.
    mStufenZustaende[stufe * 256 + D3DTSS_COLOROP] = stufe == 0 ? D3DTOP_MODULATE : D3DTOP_DISABLE;
    mStufenZustaende[stufe * 256 + D3DTSS_COLORARG1] = D3DTA_TEXTURE;
    mStufenZustaende[stufe * 256 + D3DTSS_COLORARG2] = D3DTA_CURRENT;
    mStufenZustaende[stufe * 256 + D3DTSS_ALPHAOP] = stufe == 0 ? D3DTOP_SELECTARG1 : D3DTOP_DISABLE;
    mStufenZustaende[stufe * 256 + D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
    mStufenZustaende[stufe * 256 + D3DTSS_ALPHAARG2] = D3DTA_CURRENT;
  }
  // Only the diagonal is written, which makes identity matrices as long as the other twelve
  // elements start at zero.
  for (D3DMATRIX * m : {&mWelt, &mSicht, &mProjektion})
    m->_11 = m->_22 = m->_33 = m->_44 = 1.0f;
}

// Builds everything that needs a context: full screen, context, the two batch drawers, then the
// buffers. On failure it returns at once with the text in fehler and leaves what was already
// built; the destructor copes with any such partial state, because it tests the context and each
// drawer before using them.
HRESULT IDirect3DDevice8::starte(std::string & fehler)
{
  if (!mParameter.Windowed)
  {
    if (!mFenster.setVollbild(static_cast<int>(mParameter.BackBufferWidth),
                              static_cast<int>(mParameter.BackBufferHeight), fehler))
      return D3DERR_NOTAVAILABLE;
    // Remembered so that the destructor leaves full screen only if this device entered it.
    mVollbildGesetzt = true;
  }
  // SDL reads these attributes when the context is created, so they have to be set before
  // SDL_GL_CreateContext.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  mKontext = SDL_GL_CreateContext(mpFenster);
  if (!mKontext)
  {
    fehler = std::string("kein OpenGL-3.3-Kontext: ") + SDL_GetError();
    return D3DERR_NOTAVAILABLE;
  }
  // The version query, the swap interval and every GL call below act on the current context, so it
  // is made current first.
  aktiviere();
  if (epoxy_gl_version() < 33)
  {
    fehler = "OpenGL " + std::to_string(epoxy_gl_version()) + " ist aelter als 3.3";
    return D3DERR_NOTAVAILABLE;
  }
  // Presenting in a window does not wait for the display; full screen waits unless told not to.
  bool warten = !mParameter.Windowed && mParameter.FullScreen_PresentationInterval != D3DPRESENT_INTERVAL_IMMEDIATE;
  SDL_GL_SetSwapInterval(warten ? 1 : 0);
  // kante starts at 0 so that a failed query still gives a usable limit of 64. CreateTexture and
  // CreateDepthStencilSurface check their sizes against the same value.
  GLint kante = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &kante);
  mGroessteKante = static_cast<std::uint32_t>(std::max(kante, 64));

  mpStapel = std::make_unique<CViereckStapel>();
  if (!mpStapel->erstelle(fehler))
    return D3DERR_NOTAVAILABLE;
  mpDreiecke = std::make_unique<CDreieckZeichner>();
  if (!mpDreiecke->erstelle(fehler))
    return D3DERR_NOTAVAILABLE;

  // One description serves all colour buffers, and the depth buffer copies it, so their sizes
  // agree as SetRenderTarget demands of any pair of target and depth surface.
  D3DSURFACE_DESC puffer;
  puffer.Format = mParameter.BackBufferFormat;
  puffer.Usage = D3DUSAGE_RENDERTARGET;
  puffer.Pool = D3DPOOL_DEFAULT;
  puffer.Width = mParameter.BackBufferWidth;
  puffer.Height = mParameter.BackBufferHeight;
  if (puffer.Width > mGroessteKante || puffer.Height > mGroessteKante)
  {
    fehler = "Hintergrundpuffer groesser als " + std::to_string(mGroessteKante);
    return D3DERR_NOTAVAILABLE;
  }
  for (std::uint32_t i = 0; i < mParameter.BackBufferCount; ++i)
  {
    // The null texture marks a surface that belongs to the device itself: gehoertZu then compares
    // mBesitzer, and halte and lasse leave its count alone. The destructor deletes these surfaces
    // directly.
    mRueckpuffer.push_back(new IDirect3DSurface8(*this, nullptr, puffer));
    mRueckpuffer.back()->mSpeicher.textur = neueFarbTextur(puffer.Width, puffer.Height, puffer.Format);
  }
  // Flipping needs one more colour buffer than there are back buffers: the picture being shown
  // lives in mVorne while the others are drawn. With any other swap effect mVorne stays without a
  // texture and the first back buffer is shown directly.
  if (mParameter.SwapEffect == D3DSWAPEFFECT_FLIP)
    mVorne.textur = neueFarbTextur(puffer.Width, puffer.Height, puffer.Format);
  if (mParameter.EnableAutoDepthStencil)
  {
    D3DSURFACE_DESC tiefe = puffer;
    tiefe.Format = D3DFMT_D16;
    tiefe.Usage = D3DUSAGE_DEPTHSTENCIL;
    mpAutoTiefe = new IDirect3DSurface8(*this, nullptr, tiefe);
    glGenRenderbuffers(1, &mpAutoTiefe->mTiefenPuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, mpAutoTiefe->mTiefenPuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, static_cast<GLsizei>(puffer.Width),
                          static_cast<GLsizei>(puffer.Height));
  }
  // neueFarbTextur consumes its own GL errors and reports failure only by returning 0, so the back
  // buffers are checked by texture name. The glGetError call catches a failed depth buffer
  // allocation.
  if (glGetError() != GL_NO_ERROR ||
      std::any_of(mRueckpuffer.begin(), mRueckpuffer.end(), [](auto * f) { return f->mSpeicher.textur == 0; }))
  {
    fehler = "kein Speicher fuer die Hintergrundpuffer";
    return D3DERR_OUTOFVIDEOMEMORY;
  }
  // Drawing starts on back buffer 0 with the automatic depth buffer, or with no depth when none
  // was asked for. bindeZiel also gives this first buffer its framebuffer, which Present later
  // reads from.
  mpZiel = mRueckpuffer.front();
  mpZielTiefe = mpAutoTiefe;
  bindeZiel();
  return D3D_OK;
}

// GL objects go first, while the context can still be made current; the surface objects and full
// screen follow. If no context was ever created, the GL part is skipped entirely.
IDirect3DDevice8::~IDirect3DDevice8()
{
  if (mKontext)
  {
    aktiviere();
    // The target's texture may end with this reference and then still wants the context.
    IDirect3DSurface8 * ziel = mpZiel;
    IDirect3DSurface8 * tiefe = mpZielTiefe;
    IDirect3DTexture8 * textur = mpStufenTextur;
    // The members are cleared before the references are dropped. Should a release lead back into
    // leereDreiecke, it finds no target and discards the collected triangles instead of drawing
    // them.
    mpZiel = mpZielTiefe = nullptr;
    mpStufenTextur = nullptr;
    lasse(ziel);
    lasse(tiefe);
    if (textur)
      textur->Release();
    if (mpStapel)
      mpStapel->gibFrei();
    if (mpDreiecke)
      mpDreiecke->gibFrei();
    // The list is moved out before the walk, so a child that calls vergiss from geraetEntfernt
    // changes the empty mKinder and not the vector being iterated.
    std::vector<AGeraeteKind *> kinder;
    kinder.swap(mKinder);
    for (AGeraeteKind * kind : kinder)
      kind->geraetEntfernt();
    for (IDirect3DSurface8 * f : mRueckpuffer)
    {
      // glDeleteFramebuffers and glDeleteTextures ignore the name 0, so a buffer that never got a
      // framebuffer needs no test here.
      glDeleteFramebuffers(1, &f->mSpeicher.rahmen);
      glDeleteTextures(1, &f->mSpeicher.textur);
    }
    glDeleteFramebuffers(1, &mVorne.rahmen);
    glDeleteTextures(1, &mVorne.textur);
    if (mpAutoTiefe)
      glDeleteRenderbuffers(1, &mpAutoTiefe->mTiefenPuffer);
    // The context is detached from the window before it is deleted. The surfaces themselves are
    // deleted afterwards, since they were still needed to look up the GL names.
    SDL_GL_MakeCurrent(mpFenster, nullptr);
    SDL_GL_DeleteContext(mKontext);
  }
  for (IDirect3DSurface8 * f : mRueckpuffer)
    delete f;
  delete mpAutoTiefe;
  if (mVollbildGesetzt)
    mFenster.beendeVollbild();
}

// Makes this device's context current, switching only when another one is. False means that starte
// has not created a context, and the public methods use that as their test for a working device.
bool IDirect3DDevice8::aktiviere()
{
  if (!mKontext)
    return false;
  if (SDL_GL_GetCurrentContext() != mKontext)
    SDL_GL_MakeCurrent(mpFenster, mKontext);
  return true;
}

// Sends both batches to GL. Call it before anything that reads the target, overwrites it or
// replaces it; otherwise draws already accepted would land in the wrong place or too late.
void IDirect3DDevice8::leereStapel()
{
  leereDreiecke();
  if (mpStapel)
    mpStapel->leere();
}

// Gives access to the sprite batch, after the triangles collected so far have been drawn. sammle
// does the reverse, so quads and triangles reach the target in the order they were issued. Callers
// should fetch the batch anew for each use, because a kept reference skips this flush.
CViereckStapel & IDirect3DDevice8::stapel()
{
  leereDreiecke();
  return *mpStapel;
}

// Draws the collected triangles with the state saved when the batch began, not with the states set
// now. Afterwards the batch is empty on every path, which sammle relies on when it stores a new
// state. Without a target or a drawer the triangles are dropped.
void IDirect3DDevice8::leereDreiecke()
{
  if (mSammelIndizes.empty() || !mpDreiecke || !mpZiel)
  {
    mSammelEcken.clear();
    mSammelIndizes.clear();
    return;
  }
  bindeZiel();
  // bindeZiel binds the framebuffer only when the depth attachment changes, so it is bound
  // explicitly here.
  glBindFramebuffer(GL_FRAMEBUFFER, rahmenVon(*mpZiel));
  glViewport(0, 0, static_cast<GLsizei>(mpZiel->mBeschreibung.Width),
             static_cast<GLsizei>(mpZiel->mBeschreibung.Height));
  // The vertex count is bytes divided by vertex size: 1,152 bytes at 32 bytes each are 36
  // vertices. The division is exact because sammle appends whole vertices of
  // mSammelZustand.schritt bytes.
  mpDreiecke->zeichneIndiziert(mSammelZustand, GL_TRIANGLES, mSammelEcken.data(),
                               static_cast<std::uint32_t>(mSammelEcken.size() / mSammelZustand.schritt),
                               mSammelIndizes.data(), static_cast<std::uint32_t>(mSammelIndizes.size()), true, 0);
  mSammelEcken.clear();
  mSammelIndizes.clear();
}

void IDirect3DDevice8::melde(AGeraeteKind * kind) { mKinder.push_back(kind); }

// Takes a child out of the list, so that the destructor does not call geraetEntfernt on an object
// that is already gone. An unknown child changes nothing.
void IDirect3DDevice8::vergiss(AGeraeteKind * kind)
{
  mKinder.erase(std::remove(mKinder.begin(), mKinder.end(), kind), mKinder.end());
}

// Creates the single-level RGBA8 storage used for back buffers, the front buffer and textures, and
// returns its GL name or 0 on failure. The new texture stays bound to GL_TEXTURE_2D. Sizes must
// already be checked against mGroessteKante.
std::uint32_t IDirect3DDevice8::neueFarbTextur(std::uint32_t breite, std::uint32_t hoehe, D3DFORMAT format)
{
  // Errors left by earlier calls are drained first, so that the check at the end judges only this
  // allocation.
  while (glGetError() != GL_NO_ERROR)
  {
  }
  // Start transparent black rather than with whatever the memory held.
  std::vector<std::uint32_t> leer(static_cast<std::size_t>(breite) * hoehe, 0);
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // GL_BGRA with GL_UNSIGNED_INT_8_8_8_8_REV reads each 32-bit word as 0xAARRGGBB, the layout of
  // D3DCOLOR, whatever the byte order of the machine. lesePixel uses the same pair in the other
  // direction.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(breite), static_cast<GLsizei>(hoehe), 0, GL_BGRA,
               GL_UNSIGNED_INT_8_8_8_8_REV, leer.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Only level 0 exists. Without this limit GL would expect a full mipmap chain as soon as a
  // mipmapping filter is chosen, and would treat the texture as incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  // A format without alpha samples opaque whatever was drawn into it.
  if (!formatHatAlpha(format))
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
  if (glGetError() != GL_NO_ERROR)
  {
    glDeleteTextures(1, &t);
    return 0;
  }
  return t;
}

// Returns the surface's framebuffer, creating it on first use with the texture as colour
// attachment. A new framebuffer is left bound but an existing one is not, so callers must bind the
// result themselves. The name lives in mSpeicher and therefore moves along with its texture when
// Present flips.
std::uint32_t IDirect3DDevice8::rahmenVon(IDirect3DSurface8 & flaeche)
{
  IDirect3DSurface8::SSpeicher & s = flaeche.mSpeicher;
  if (s.rahmen == 0)
  {
    glGenFramebuffers(1, &s.rahmen);
    glBindFramebuffer(GL_FRAMEBUFFER, s.rahmen);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, s.textur, 0);
    s.angehaengteTiefe = 0;
  }
  return s.rahmen;
}

// Brings the target's framebuffer in line with the current depth surface and tells the sprite
// batch where to draw. Call it whenever mpZiel, mpZielTiefe or the storage behind the target has
// changed.
void IDirect3DDevice8::bindeZiel()
{
  if (!mpZiel)
    return;
  std::uint32_t rahmen = rahmenVon(*mpZiel);
  std::uint32_t tiefe = mpZielTiefe ? mpZielTiefe->mTiefenPuffer : 0;
  // The last attached renderbuffer is remembered per framebuffer, so switching between targets
  // costs no attachment call unless the depth surface differs. Renderbuffer 0 detaches depth.
  if (mpZiel->mSpeicher.angehaengteTiefe != tiefe)
  {
    glBindFramebuffer(GL_FRAMEBUFFER, rahmen);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, tiefe);
    mpZiel->mSpeicher.angehaengteTiefe = tiefe;
  }
  mpStapel->setzeZiel(rahmen, static_cast<int>(mpZiel->mBeschreibung.Width),
                      static_cast<int>(mpZiel->mBeschreibung.Height));
}

void IDirect3DDevice8::halte(IDirect3DSurface8 * flaeche)
{
  // The device's own buffers live as long as the device and are not held.
  if (flaeche && &flaeche->mBesitzer != this)
    flaeche->AddRef();
}

// Counterpart of halte and bound to the same condition: a surface skipped there must be skipped
// here, or its count would drift.
void IDirect3DDevice8::lasse(IDirect3DSurface8 * flaeche)
{
  if (flaeche && &flaeche->mBesitzer != this)
    flaeche->Release();
}

// Finds the device that owns a surface by one of three routes: through its texture, through the
// depth surface's own device, or through mBesitzer for the device's own buffers. The cast is valid
// only while every surface whose zaehltSelbst is true is a CTiefenFlaeche.
bool IDirect3DDevice8::gehoertZu(const IDirect3DSurface8 & flaeche) const
{
  if (flaeche.mpTextur)
    return flaeche.mpTextur->getGeraet() == this;
  if (flaeche.zaehltSelbst())
    return static_cast<const CTiefenFlaeche &>(flaeche).getGeraet() == this;
  return &flaeche.mBesitzer == this;
}

// Accepts only values the drawing code can carry out, for the states it checks; other states pass
// with any value and are merely stored. stelleZustandZusammen depends on these limits, so widening
// one here needs a matching case there.
bool IDirect3DDevice8::pruefeWert(std::uint32_t zustand, std::uint32_t wert, bool stufe) const
{
  if (stufe)
    switch (zustand)
    {
    case D3DTSS_COLOROP:
    case D3DTSS_ALPHAOP:
      return wert == D3DTOP_DISABLE || wert == D3DTOP_SELECTARG1 || wert == D3DTOP_MODULATE;
    case D3DTSS_COLORARG1:
    case D3DTSS_COLORARG2:
    case D3DTSS_ALPHAARG1:
    case D3DTSS_ALPHAARG2:
      return wert == D3DTA_DIFFUSE || wert == D3DTA_CURRENT || wert == D3DTA_TEXTURE;
    default:
      return true;
    }
  switch (zustand)
  {
  case D3DRS_ZENABLE:
    return wert == D3DZB_FALSE || wert == D3DZB_TRUE;
  case D3DRS_CULLMODE:
    return wert >= D3DCULL_NONE && wert <= D3DCULL_CCW;
  case D3DRS_ALPHAFUNC:
    // The state block carries only an on/off flag and a reference for the alpha test, not the
    // comparison. With D3DCMP_ALWAYS meaning off, one real comparison is left to choose from.
    return wert == D3DCMP_GREATEREQUAL || wert == D3DCMP_ALWAYS;
  case D3DRS_ALPHAREF:
    return wert <= 255;
  case D3DRS_SRCBLEND:
  case D3DRS_DESTBLEND:
    return wert >= D3DBLEND_ZERO && wert <= D3DBLEND_INVDESTCOLOR;
  default:
    return true;
  }
}

// Stores the value and touches no GL state, so triangles already collected are unaffected. The
// next draw notices the difference and starts a new batch; setting a value and restoring it before
// drawing costs nothing.
HRESULT IDirect3DDevice8::SetRenderState(D3DRENDERSTATETYPE zustand, std::uint32_t wert)
{
  protokolliere("SetRenderState " + std::to_string(zustand) + " " + std::to_string(wert));
  if (!pruefeWert(zustand, wert, false))
  {
    CLog::fehler("SetRenderState " + std::to_string(zustand) + ": Wert " + std::to_string(wert) + " nicht vorhanden");
    return D3DERR_INVALIDCALL;
  }
  mZustaende[zustand] = wert;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::GetRenderState(D3DRENDERSTATETYPE zustand, std::uint32_t * wert)
{
  if (!wert)
    return D3DERR_INVALIDCALL;
  // Uses find rather than the index operator, so that asking for an unknown state does not create
  // an entry.
  auto it = mZustaende.find(zustand);
  *wert = it == mZustaende.end() ? 0 : it->second;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::SetTextureStageState(std::uint32_t stufe, D3DTEXTURESTAGESTATETYPE zustand,
                                               std::uint32_t wert)
{
  protokolliere("SetTextureStageState " + std::to_string(stufe) + " " + std::to_string(zustand) + " " + std::to_string(wert));
  // The stage is tested before the key is built. The constructor fills all eight stages, but only
  // the first CDreieckZeichner::mcStufen of them go into the state block.
  if (stufe >= 8 || !pruefeWert(zustand, wert, true))
  {
    CLog::fehler("SetTextureStageState " + std::to_string(stufe) + "/" + std::to_string(zustand) + ": Wert " +
                 std::to_string(wert) + " nicht vorhanden");
    return D3DERR_INVALIDCALL;
  }
  mStufenZustaende[stufe * 256 + zustand] = wert;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::GetTextureStageState(std::uint32_t stufe, D3DTEXTURESTAGESTATETYPE zustand,
                                               std::uint32_t * wert)
{
  if (stufe >= 8 || !wert)
    return D3DERR_INVALIDCALL;
  auto it = mStufenZustaende.find(stufe * 256 + zustand);
  *wert = it == mStufenZustaende.end() ? 0 : it->second;
  return D3D_OK;
}

// Hands out a back buffer with a reference the caller must release. After a flip the same surface
// object stands for other storage, because Present moves the storage between the surfaces and
// leaves the objects in place.
HRESULT IDirect3DDevice8::GetBackBuffer(std::uint32_t index, D3DBACKBUFFER_TYPE art, IDirect3DSurface8 ** flaeche)
{
  if (!flaeche)
    return D3DERR_INVALIDCALL;
  *flaeche = nullptr;
  if (art != D3DBACKBUFFER_TYPE_MONO || index >= mRueckpuffer.size())
    return D3DERR_INVALIDCALL;
  *flaeche = mRueckpuffer[index];
  (*flaeche)->AddRef();
  return D3D_OK;
}

HRESULT IDirect3DDevice8::GetDepthStencilSurface(IDirect3DSurface8 ** flaeche)
{
  if (!flaeche)
    return D3DERR_INVALIDCALL;
  *flaeche = mpZielTiefe;
  if (!mpZielTiefe)
    return D3DERR_NOTFOUND;
  mpZielTiefe->AddRef();
  return D3D_OK;
}

// Without a target it still succeeds and hands out null, unlike GetDepthStencilSurface, which
// reports D3DERR_NOTFOUND.
HRESULT IDirect3DDevice8::GetRenderTarget(IDirect3DSurface8 ** flaeche)
{
  if (!flaeche)
    return D3DERR_INVALIDCALL;
  *flaeche = mpZiel;
  if (mpZiel)
    mpZiel->AddRef();
  return D3D_OK;
}

HRESULT IDirect3DDevice8::SetRenderTarget(IDirect3DSurface8 * ziel, IDirect3DSurface8 * tiefe)
{
  protokolliere(std::string("SetRenderTarget ") + (ziel ? "ziel" : "null") + " " + (tiefe ? "tiefe" : "null"));
  if (!aktiviere())
    return D3DERR_INVALIDCALL;
  // A null target keeps the present one, so the depth surface can be changed alone. A null depth
  // surface, by contrast, removes depth, and stelleZustandZusammen then switches the depth test
  // off.
  IDirect3DSurface8 * neu = ziel ? ziel : mpZiel;
  if (!neu || !gehoertZu(*neu) || !neu->istZiel())
    return D3DERR_INVALIDCALL;
  // The depth surface may be larger than the target but not smaller in either direction: 1024 x
  // 768 depth suits a 640 x 480 target, while 1024 x 400 is refused.
  if (tiefe && (!gehoertZu(*tiefe) || !tiefe->istTiefe() || tiefe->mBeschreibung.Width < neu->mBeschreibung.Width ||
                tiefe->mBeschreibung.Height < neu->mBeschreibung.Height))
    return D3DERR_INVALIDCALL;
  // Collected draws belong to the old target and must go out before mpZiel changes, since
  // leereDreiecke always draws into the current one.
  leereStapel();
  // The new surfaces are held before the old ones are let go. When the same surface is set again,
  // the other order could drop its last reference and destroy it while it is being set.
  halte(neu);
  halte(tiefe);
  lasse(mpZiel);
  lasse(mpZielTiefe);
  mpZiel = neu;
  mpZielTiefe = tiefe;
  // A renderbuffer name may have been freed and handed out again since the target last had it.
  mpZiel->mSpeicher.angehaengteTiefe = ~0u;
  bindeZiel();
  return D3D_OK;
}

// Opens the scene that pruefeZeichnung requires for drawing. A second call without EndScene in
// between is refused.
HRESULT IDirect3DDevice8::BeginScene()
{
  protokolliere("BeginScene");
  if (mSzene || !aktiviere())
    return D3DERR_INVALIDCALL;
  mSzene = true;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::EndScene()
{
  protokolliere("EndScene");
  if (!mSzene || !aktiviere())
    return D3DERR_INVALIDCALL;
  leereStapel();
  mSzene = false;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::Clear(std::uint32_t anzahl, const D3DRECT * rechtecke, std::uint32_t flags,
                                D3DCOLOR farbe, float z, std::uint32_t schablone)
{
  protokolliere("Clear " + std::to_string(anzahl) + " " + std::to_string(flags) + " " + std::to_string(farbe) + " " + std::to_string(z) + " " + std::to_string(schablone));
  (void)schablone;
  if (!aktiviere() || !mpZiel || (anzahl > 0 && !rechtecke))
    return D3DERR_INVALIDCALL;
  // Only colour and depth can be cleared. Any stencil request is refused, as is clearing depth
  // without a depth surface, or a call that names neither buffer.
  if ((flags & D3DCLEAR_STENCIL) || ((flags & D3DCLEAR_ZBUFFER) && !mpZielTiefe) ||
      !(flags & (D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER)))
    return D3DERR_INVALIDCALL;
  // Pending draws were issued before the clear. Sent later, they would reappear on top of the
  // cleared picture.
  leereStapel();
  bindeZiel();
  int breite = static_cast<int>(mpZiel->mBeschreibung.Width), hoehe = static_cast<int>(mpZiel->mBeschreibung.Height);
  glBindFramebuffer(GL_FRAMEBUFFER, rahmenVon(*mpZiel));
  glViewport(0, 0, breite, hoehe);
  // glClear obeys the colour mask, the depth mask and the scissor box, so each is set here rather
  // than trusted to be as the last draw left it.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(static_cast<float>(farbeRot(farbe)) / 255.0f, static_cast<float>(farbeGruen(farbe)) / 255.0f,
               static_cast<float>(farbeBlau(farbe)) / 255.0f, static_cast<float>(farbeAlpha(farbe)) / 255.0f);
  glClearDepth(static_cast<double>(std::clamp(z, 0.0f, 1.0f)));
  GLbitfield bits = 0;
  if (flags & D3DCLEAR_TARGET)
    bits |= GL_COLOR_BUFFER_BIT;
  if (flags & D3DCLEAR_ZBUFFER)
    bits |= GL_DEPTH_BUFFER_BIT;
  if (anzahl == 0)
  {
    glDisable(GL_SCISSOR_TEST);
    glClear(bits);
    return D3D_OK;
  }
  // Row 0 of a target is its top row, so the rectangles need no turning.
  glEnable(GL_SCISSOR_TEST);
  for (std::uint32_t i = 0; i < anzahl; ++i)
  {
    // Rectangles are cut to the target: x from -10 to 20 on a width of 640 becomes 0 to 20. One
    // that lies wholly outside or is turned inside out ends with x2 <= x1 or y2 <= y1 and is
    // skipped, because glScissor rejects negative sizes.
    int x1 = std::clamp(rechtecke[i].x1, 0, breite), x2 = std::clamp(rechtecke[i].x2, 0, breite);
    int y1 = std::clamp(rechtecke[i].y1, 0, hoehe), y2 = std::clamp(rechtecke[i].y2, 0, hoehe);
    if (x2 <= x1 || y2 <= y1)
      continue;
    glScissor(x1, y1, x2 - x1, y2 - y1);
    glClear(bits);
  }
  glDisable(GL_SCISSOR_TEST);
  return D3D_OK;
}

// Shows the first back buffer in the window. Null rectangles mean the whole back buffer and the
// whole drawable area, and a window other than the device's own is refused.
HRESULT IDirect3DDevice8::Present(const RECT * quelle, const RECT * ziel, HWND fenster, const void * bereich)
{
  (void)bereich; // the whole rectangle is shown; a dirty region only saves work
  if (!aktiviere() || (fenster && fenster != mFenster.getHandle()))
    return D3DERR_INVALIDCALL;
  leereStapel();
  IDirect3DSurface8::SSpeicher gezeigt = mRueckpuffer.front()->mSpeicher;
  // A flip rotates texture, framebuffer and remembered depth attachment together as one SSpeicher,
  // without copying pixels. With front F and back buffers A and B, the front becomes A and the
  // back buffers become B and F, so the oldest picture is drawn over last.
  if (mParameter.SwapEffect == D3DSWAPEFFECT_FLIP)
  {
    IDirect3DSurface8::SSpeicher alt = mVorne;
    mVorne = mRueckpuffer.front()->mSpeicher;
    for (std::size_t i = 0; i + 1 < mRueckpuffer.size(); ++i)
      mRueckpuffer[i]->mSpeicher = mRueckpuffer[i + 1]->mSpeicher;
    mRueckpuffer.back()->mSpeicher = alt;
    gezeigt = mVorne;
  }
  if (gezeigt.rahmen == 0)
  {
    // Only a flip chain's front can lack one; it never was a target.
    glGenFramebuffers(1, &mVorne.rahmen);
    glBindFramebuffer(GL_FRAMEBUFFER, mVorne.rahmen);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, mVorne.textur, 0);
    gezeigt = mVorne;
  }
  int fensterBreite = 0, fensterHoehe = 0;
  // Asks for the size in pixels, which on scaled displays can differ from the window size and is
  // what the blit needs.
  SDL_GL_GetDrawableSize(mpFenster, &fensterBreite, &fensterHoehe);
  RECT q{0, 0, static_cast<std::int32_t>(mParameter.BackBufferWidth), static_cast<std::int32_t>(mParameter.BackBufferHeight)};
  RECT z{0, 0, fensterBreite, fensterHoehe};
  if (quelle)
    q = *quelle;
  if (ziel)
    z = *ziel;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, gezeigt.rahmen);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Blits are clipped by the scissor box as well, so a leftover one would cut the picture.
  glDisable(GL_SCISSOR_TEST);
  // Equal sizes copy pixel for pixel; only a stretched picture is smoothed. In a window 600 pixels
  // high, a target rectangle from top 100 to bottom 300 becomes rows 500 down to 300, and the
  // reversed order of those edges is what turns the picture over.
  bool gleicheGroesse = q.right - q.left == z.right - z.left && q.bottom - q.top == z.bottom - z.top;
  // The window's row 0 is its bottom row: turn the picture over on the way.
  glBlitFramebuffer(q.left, q.top, q.right, q.bottom, z.left, fensterHoehe - z.top, z.right, fensterHoehe - z.bottom,
                    GL_COLOR_BUFFER_BIT, gleicheGroesse ? GL_NEAREST : GL_LINEAR);
  SDL_GL_SwapWindow(mpFenster);
  // A back buffer that is the target may hold other storage now.
  bindeZiel();
  return D3D_OK;
}

// Creates a texture with one level whatever stufen says. The GL texture is made first, so a failed
// allocation leaves no object behind; its name is then handed to the texture's surface. A render
// target must be in D3DPOOL_DEFAULT.
HRESULT IDirect3DDevice8::CreateTexture(std::uint32_t breite, std::uint32_t hoehe, std::uint32_t stufen,
                                        std::uint32_t verwendung, D3DFORMAT format, D3DPOOL pool,
                                        IDirect3DTexture8 ** textur)
{
  (void)stufen;
  if (!textur)
    return D3DERR_INVALIDCALL;
  *textur = nullptr;
  if (!aktiviere() || breite == 0 || hoehe == 0 || breite > mGroessteKante || hoehe > mGroessteKante ||
      !istTexturFormat(format) || (verwendung & D3DUSAGE_DEPTHSTENCIL) ||
      ((verwendung & D3DUSAGE_RENDERTARGET) && pool != D3DPOOL_DEFAULT))
    return D3DERR_INVALIDCALL;
  D3DSURFACE_DESC beschreibung;
  beschreibung.Format = format;
  // Of the requested usage only the render target bit is kept, so the description shows what the
  // surface can really do.
  beschreibung.Usage = verwendung & D3DUSAGE_RENDERTARGET;
  beschreibung.Pool = pool;
  beschreibung.Width = breite;
  beschreibung.Height = hoehe;
  std::uint32_t gl = neueFarbTextur(breite, hoehe, format);
  if (gl == 0)
    return D3DERR_OUTOFVIDEOMEMORY;
  IDirect3DTexture8 * neu = new IDirect3DTexture8(*this, beschreibung);
  neu->mpFlaeche->mSpeicher.textur = gl;
  *textur = neu;
  return D3D_OK;
}

// Reads a whole colour surface into pixel, resized to width * height and starting with the top
// row. Depth surfaces and surfaces of other devices are refused, and then pixel stays unchanged.
HRESULT IDirect3DDevice8::lesePixel(IDirect3DSurface8 * flaeche, std::vector<D3DCOLOR> & pixel)
{
  if (!flaeche || !aktiviere() || !gehoertZu(*flaeche) || flaeche->istTiefe())
    return D3DERR_INVALIDCALL;
  // Without this flush the draws still waiting in the batches would be missing from the pixels
  // read.
  leereStapel();
  int breite = static_cast<int>(flaeche->mBeschreibung.Width), hoehe = static_cast<int>(flaeche->mBeschreibung.Height);
  pixel.assign(static_cast<std::size_t>(breite) * hoehe, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, rahmenVon(*flaeche));
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, breite, hoehe, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixel.data());
  // The storage always has an alpha channel, even for formats without one, and it may hold
  // anything drawn there. The sampling swizzle does not apply to glReadPixels, so alpha is set to
  // 255 by hand.
  if (!formatHatAlpha(flaeche->mBeschreibung.Format))
    for (D3DCOLOR & p : pixel)
      p |= 0xFF000000u;
  return D3D_OK;
}

// Creates a depth surface apart from the automatic one. It counts its own references, and
// SetRenderTarget therefore holds it while it is in use. Every failure after the first test leaves
// the output null.
HRESULT IDirect3DDevice8::CreateDepthStencilSurface(std::uint32_t breite, std::uint32_t hoehe, D3DFORMAT format,
                                                    D3DMULTISAMPLE_TYPE mehrfach, IDirect3DSurface8 ** flaeche)
{
  protokolliere("CreateDepthStencilSurface " + std::to_string(breite) + " " + std::to_string(hoehe) + " " + std::to_string(format) + " " + std::to_string(mehrfach));
  if (!flaeche)
    return D3DERR_INVALIDCALL;
  *flaeche = nullptr;
  if (!aktiviere() || breite == 0 || hoehe == 0 || breite > mGroessteKante || hoehe > mGroessteKante)
  {
    CLog::fehler("Tiefenpuffer " + std::to_string(breite) + " x " + std::to_string(hoehe) + " nicht erstellt");
    return D3DERR_INVALIDCALL;
  }
  if (format != D3DFMT_D16 || mehrfach != D3DMULTISAMPLE_NONE)
  {
    CLog::fehler("Tiefenpuffer nicht erstellt: nur 16 Bit ohne Kantenglaettung vorhanden");
    return D3DERR_NOTAVAILABLE;
  }
  // As in neueFarbTextur, old errors are drained so that the check below speaks only for the new
  // renderbuffer.
  while (glGetError() != GL_NO_ERROR)
  {
  }
  D3DSURFACE_DESC beschreibung;
  beschreibung.Format = D3DFMT_D16;
  beschreibung.Usage = D3DUSAGE_DEPTHSTENCIL;
  beschreibung.Pool = D3DPOOL_DEFAULT;
  beschreibung.Width = breite;
  beschreibung.Height = hoehe;
  CTiefenFlaeche * neu = new CTiefenFlaeche(*this, beschreibung);
  glGenRenderbuffers(1, &neu->mTiefenPuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, neu->mTiefenPuffer);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, static_cast<GLsizei>(breite),
                        static_cast<GLsizei>(hoehe));
  if (glGetError() != GL_NO_ERROR)
  {
    neu->Release();
    CLog::fehler("kein Speicher fuer einen Tiefenpuffer " + std::to_string(breite) + " x " + std::to_string(hoehe));
    return D3DERR_OUTOFVIDEOMEMORY;
  }
  *flaeche = neu;
  return D3D_OK;
}

// Stores one of the three matrices. View and projection are part of the state block, so changing
// them ends a batch at the next draw. The world matrix is applied to the vertices in sammle, so
// many objects with different world matrices can share one batch.
HRESULT IDirect3DDevice8::SetTransform(D3DTRANSFORMSTATETYPE art, const D3DMATRIX * matrix)
{
  if (matrix != nullptr && art == D3DTS_WORLD)
    protokolliere("SetTransform " + std::to_string(art) + " " + std::to_string(matrix->_41) + " " +
                  std::to_string(matrix->_42) + " " + std::to_string(matrix->_43));
  else
    protokolliere("SetTransform " + std::to_string(art));
  D3DMATRIX * ziel = art == D3DTS_WORLD ? &mWelt : art == D3DTS_VIEW ? &mSicht : art == D3DTS_PROJECTION ? &mProjektion : nullptr;
  if (!ziel || !matrix)
  {
    CLog::fehler("SetTransform: unbekannte Transformation " + std::to_string(art) + " oder keine Matrix");
    return D3DERR_INVALIDCALL;
  }
  *ziel = *matrix;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::GetTransform(D3DTRANSFORMSTATETYPE art, D3DMATRIX * matrix)
{
  const D3DMATRIX * quelle = art == D3DTS_WORLD ? &mWelt : art == D3DTS_VIEW ? &mSicht : art == D3DTS_PROJECTION ? &mProjektion : nullptr;
  if (!quelle || !matrix)
    return D3DERR_INVALIDCALL;
  *matrix = *quelle;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::SetLight(std::uint32_t index, const D3DLIGHT8 * licht)
{
  if (licht != nullptr)
    protokolliere("SetLight " + std::to_string(index) + " " + std::to_string(licht->Diffuse.r) + " " +
                  std::to_string(licht->Diffuse.g) + " " + std::to_string(licht->Diffuse.b) + " " +
                  std::to_string(licht->Diffuse.a) + " " + std::to_string(licht->Direction.x) + " " +
                  std::to_string(licht->Direction.y) + " " + std::to_string(licht->Direction.z) + " " +
                  std::to_string(licht->Range));
  // Only directional lights are supported. stelleZustandZusammen divides the direction by its
  // length, so a zero direction would divide by zero and a non-finite one would spoil the shading.
  if (!licht || licht->Type != D3DLIGHT_DIRECTIONAL ||
      (licht->Direction.x == 0.0f && licht->Direction.y == 0.0f && licht->Direction.z == 0.0f) ||
      !std::isfinite(licht->Direction.x) || !std::isfinite(licht->Direction.y) || !std::isfinite(licht->Direction.z))
  {
    CLog::fehler("SetLight " + std::to_string(index) + ": nur gerichtetes Licht mit einer Richtung vorhanden");
    return D3DERR_INVALIDCALL;
  }
  // Only the light's data is replaced and its on/off flag stays, so a light that is already on can
  // be changed without another LightEnable. An index not used before gets an entry here.
  mLichter[index].licht = *licht; // the range means nothing to a directional light
  return D3D_OK;
}

HRESULT IDirect3DDevice8::LightEnable(std::uint32_t index, bool an)
{
  protokolliere("LightEnable " + std::to_string(index) + " " + (an ? "1" : "0"));
  auto it = mLichter.find(index);
  // The limit is checked only when a light really goes from off to on, so enabling one that is
  // already on succeeds even at the limit. Lights that are off do not count.
  if (an && (it == mLichter.end() || !it->second.an))
  {
    std::size_t eingeschaltet = 0;
    for (const auto & eintrag : mLichter)
      eingeschaltet += eintrag.second.an ? 1 : 0;
    if (eingeschaltet >= static_cast<std::size_t>(CDreieckZeichner::mcGroessteLichtzahl))
    {
      CLog::fehler("LightEnable " + std::to_string(index) + ": mehr als " +
                   std::to_string(CDreieckZeichner::mcGroessteLichtzahl) + " Lichter");
      return D3DERR_INVALIDCALL;
    }
  }
  if (it == mLichter.end())
  {
    if (!an)
      return D3D_OK;
    // Enabling a light that was never set creates a white one shining along positive z, so the
    // call works without a SetLight before it.
    SLicht weiss;
    weiss.licht.Diffuse = {1.0f, 1.0f, 1.0f, 0.0f};
    weiss.licht.Direction = {0.0f, 0.0f, 1.0f};
    it = mLichter.emplace(index, weiss).first;
  }
  it->second.an = an;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::SetTexture(std::uint32_t stufe, IDirect3DTexture8 * textur)
{
  protokolliere("SetTexture " + std::to_string(stufe));
  if (stufe != 0 || (textur && textur->getGeraet() != this))
  {
    CLog::fehler("SetTexture: nur Stufe 0 mit einer Textur dieses Geraets");
    return D3DERR_INVALIDCALL;
  }
  // The new texture is referenced before the old one is released, so setting the same texture
  // again cannot destroy it. Null empties the stage, and the state block then carries texture name
  // 0.
  if (textur)
    textur->AddRef();
  if (mpStufenTextur)
    mpStufenTextur->Release();
  mpStufenTextur = textur;
  return D3D_OK;
}

// Size in bytes of a tightly packed vertex: position 12, normal 12, diffuse colour 4, one texture
// coordinate pair 8. Position, normal and texture coordinates make 32, all four parts 36. The
// parts lie in that order, which sammle relies on to find the normal.
std::uint32_t IDirect3DDevice8::eckenGroesse(std::uint32_t format)
{
  return 12 + ((format & D3DFVF_NORMAL) ? 12 : 0) + ((format & D3DFVF_DIFFUSE) ? 4 : 0) +
         ((format & D3DFVF_TEX1) ? 8 : 0);
}

HRESULT IDirect3DDevice8::SetVertexShader(std::uint32_t format)
{
  protokolliere("SetVertexShader " + std::to_string(format));
  // The first test demands an untransformed position and nothing else in the position bits; the
  // second refuses every part eckenGroesse does not count. Without it the computed vertex size
  // would be too small for the data.
  if ((format & 0x00E) != D3DFVF_XYZ || (format & ~(D3DFVF_XYZ | D3DFVF_NORMAL | D3DFVF_DIFFUSE | D3DFVF_TEX1)) != 0)
  {
    CLog::fehler("SetVertexShader: Knotenformat " + std::to_string(format) + " nicht vorhanden");
    return D3DERR_INVALIDCALL;
  }
  mEckenFormat = format;
  return D3D_OK;
}

namespace
{
// Far more than a frame of the game draws in one call: a count above it is a broken caller.
constexpr std::uint32_t mcGroessteDreieckZahl = 0xFFFFF;
constexpr std::uint32_t mcGroessteEckenZahl = 0xFFFFFF;
constexpr std::uint32_t mcGroessterEckenSchritt = 1024;
} // namespace

// Checks shared by both draw calls; the first reason found is logged and the call refused. A count
// of 0 passes, and the callers deal with it. On success eckenProAufruf holds the vertices the
// primitives consume, or the indices for an indexed draw.
bool IDirect3DDevice8::pruefeZeichnung(const char * aufruf, D3DPRIMITIVETYPE art, std::uint32_t anzahl,
                                       const void * ecken, std::uint32_t schritt, std::uint32_t & eckenProAufruf)
{
  std::string grund;
  if (!aktiviere() || !mpZiel)
    grund = "kein Geraet";
  else if (!mSzene)
    grund = "ausserhalb einer Szene";
  else if (mEckenFormat == 0)
    grund = "kein Knotenformat gesetzt";
  else if (art != D3DPT_TRIANGLELIST && art != D3DPT_TRIANGLESTRIP && art != D3DPT_TRIANGLEFAN)
    grund = "Primitivart " + std::to_string(art) + " nicht vorhanden";
  else if (anzahl > mcGroessteDreieckZahl)
    grund = std::to_string(anzahl) + " Dreiecke sind zu viele";
  else if (!ecken)
    grund = "keine Knoten";
  else if (schritt < eckenGroesse(mEckenFormat) || schritt > mcGroessterEckenSchritt)
    grund = "Knotenabstand " + std::to_string(schritt) + " passt nicht zum Format";
  if (!grund.empty())
  {
    CLog::fehler(std::string(aufruf) + ": " + grund);
    return false;
  }
  // A list takes three per triangle, while strips and fans take two to start and one more for
  // each: 4 triangles need 12 in a list and 6 in a strip. The count limit above keeps the product
  // within 32 bits.
  eckenProAufruf = art == D3DPT_TRIANGLELIST ? anzahl * 3 : anzahl + 2;
  return true;
}

// Gathers everything a batch depends on into one block. The world matrix is left out on purpose,
// since sammle has already applied it; whatever else affects drawing must be in here, or draws
// with different settings would be merged.
void IDirect3DDevice8::stelleZustandZusammen(CDreieckZeichner::SZustand & z)
{
  // Zeroed whole, padding included: batches compare states byte by byte.
  std::memset(static_cast<void *>(&z), 0, sizeof(z));
  // Row vectors x view x projection is, in GLM's column order, projection * view.
  glm::mat4 vp = glm::make_mat4(&mProjektion._11) * glm::make_mat4(&mSicht._11);
  std::memcpy(z.mvp, glm::value_ptr(vp), sizeof(z.mvp));
  // The normals reach the drawer already in world space, so their matrix is the identity.
  const float eins[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::memcpy(z.normalen, eins, sizeof(z.normalen));
  z.beleuchtet = mZustaende[D3DRS_LIGHTING] != FALSE;
  z.lichter = 0;
  if (z.beleuchtet)
  {
    // Lights shine in world space, where the batch holds the vertices and their normals.
    for (const auto & eintrag : mLichter)
    {
      // Enabled lights are packed without gaps, so z.lichter is both the count and the next free
      // slot. Slots beyond it stay zero from the memset and compare equal. With lighting off no
      // light is entered, and changing lights then does not break the batch.
      if (!eintrag.second.an || z.lichter >= CDreieckZeichner::mcGroessteLichtzahl)
        continue;
      const D3DLIGHT8 & l = eintrag.second.licht;
      float laenge = std::sqrt(l.Direction.x * l.Direction.x + l.Direction.y * l.Direction.y +
                               l.Direction.z * l.Direction.z);
      // Each light takes three floats in both arrays: the third light, with z.lichter at 2, starts
      // at element 6.
      float * richtung = z.lichtRichtung + z.lichter * 3;
      float * farbe = z.lichtFarbe + z.lichter * 3;
      richtung[0] = l.Direction.x / laenge;
      richtung[1] = l.Direction.y / laenge;
      richtung[2] = l.Direction.z / laenge;
      farbe[0] = l.Diffuse.r;
      farbe[1] = l.Diffuse.g;
      farbe[2] = l.Diffuse.b;
      ++z.lichter;
    }
  }
  z.textur = mpStufenTextur ? mpStufenTextur->glTextur() : 0;
  for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(CDreieckZeichner::mcStufen); ++s)
  {
    const std::uint32_t arten[6] = {D3DTSS_COLOROP, D3DTSS_COLORARG1, D3DTSS_COLORARG2,
                                    D3DTSS_ALPHAOP, D3DTSS_ALPHAARG1, D3DTSS_ALPHAARG2};
    for (int i = 0; i < 6; ++i)
      z.stufen[s][i] = static_cast<std::int32_t>(mStufenZustaende[s * 256 + arten[i]]);
  }
  // The function D3DCMP_ALWAYS lets every pixel through, so the test counts as off and no pixel is
  // compared.
  z.alphaTest = mZustaende[D3DRS_ALPHATESTENABLE] != FALSE && mZustaende[D3DRS_ALPHAFUNC] != D3DCMP_ALWAYS;
  z.alphaRef = static_cast<float>(mZustaende[D3DRS_ALPHAREF]);
  z.mischen = mZustaende[D3DRS_ALPHABLENDENABLE] != FALSE;
  auto glFaktor = [](std::uint32_t d) -> std::uint32_t {
    switch (d)
    {
    case D3DBLEND_ZERO:
      return GL_ZERO;
    case D3DBLEND_SRCCOLOR:
      return GL_SRC_COLOR;
    case D3DBLEND_INVSRCCOLOR:
      return GL_ONE_MINUS_SRC_COLOR;
    case D3DBLEND_SRCALPHA:
      return GL_SRC_ALPHA;
    case D3DBLEND_INVSRCALPHA:
      return GL_ONE_MINUS_SRC_ALPHA;
    case D3DBLEND_DESTALPHA:
      return GL_DST_ALPHA;
    case D3DBLEND_INVDESTALPHA:
      return GL_ONE_MINUS_DST_ALPHA;
    case D3DBLEND_DESTCOLOR:
      return GL_DST_COLOR;
    case D3DBLEND_INVDESTCOLOR:
      return GL_ONE_MINUS_DST_COLOR;
    // pruefeWert limits the factors to the range from D3DBLEND_ZERO to D3DBLEND_INVDESTCOLOR, so
    // D3DBLEND_ONE is the one value that arrives here.
    default:
      return GL_ONE;
    }
  };
  z.mischQuelle = glFaktor(mZustaende[D3DRS_SRCBLEND]);
  z.mischZiel = glFaktor(mZustaende[D3DRS_DESTBLEND]);
  std::uint32_t kulling = mZustaende[D3DRS_CULLMODE];
  // Row 0 of a target is its top, so a triangle clockwise in the picture is counter-clockwise in
  // GL's window coordinates, which is GL's default front. Culling clockwise ones therefore means
  // GL_FRONT; 0 stands for no culling.
  z.kulling = kulling == D3DCULL_CW ? GL_FRONT : kulling == D3DCULL_CCW ? GL_BACK : 0;
  z.tiefenTest = mZustaende[D3DRS_ZENABLE] != D3DZB_FALSE && mpZielTiefe;
  z.format = mEckenFormat;
  // This is the packed size, not the caller's stride. Draws that differ only in stride can share a
  // batch, because sammle drops the extra bytes.
  z.schritt = eckenGroesse(mEckenFormat);
}

namespace
{
// Beyond this a batch goes out before it takes more.
constexpr std::size_t mcGroessteSammelEcken = 1u << 16;
constexpr std::size_t mcGroessteSammelIndizes = 3u << 16;
} // namespace

// Appends one checked draw to the batch. ecken points at the vertex with index indexVersatz,
// anzahl vertices are copied from there, and dreiecke must not be 0. The caller's memory is no
// longer needed when it returns.
void IDirect3DDevice8::sammle(D3DPRIMITIVETYPE art, std::uint32_t dreiecke, const std::uint8_t * ecken,
                              std::uint32_t anzahl, std::uint32_t schritt, const void * indizes, bool index32,
                              std::uint32_t indexVersatz)
{
  // Quads of sprites and text drawn before go out first.
  mpStapel->leere();
  CDreieckZeichner::SZustand z;
  stelleZustandZusammen(z);
  // The state is compared first, so the division uses a vertex size known to match the batch. With
  // 65,530 vertices collected, 12 more would make 65,542, above the limit of 65,536, and the batch
  // goes out first. A single draw above the limits is still taken whole into an empty batch.
  if (!mSammelIndizes.empty() &&
      (std::memcmp(&z, &mSammelZustand, sizeof(z)) != 0 ||
       mSammelEcken.size() / z.schritt + anzahl > mcGroessteSammelEcken ||
       mSammelIndizes.size() + static_cast<std::size_t>(dreiecke) * 3 > mcGroessteSammelIndizes))
    leereDreiecke();
  // Copied as raw bytes because an assignment need not carry the padding over, and the comparison
  // above includes it.
  if (mSammelIndizes.empty())
    std::memcpy(static_cast<void *>(&mSammelZustand), &z, sizeof(z));

  // Vertices into world space: positions by the world matrix, normals by its inverse transpose.
  glm::mat4 welt = glm::make_mat4(&mWelt._11);
  // The comparison is exact; a matrix that is off by rounding merely takes the slower path and
  // gives the same picture.
  bool einheit = welt == glm::mat4(1.0f);
  glm::mat3 normalen(welt);
  // The inverse transpose keeps normals upright under uneven scaling. Stretching x by 2 turns the
  // surface direction (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into (0.5, 1, 0), still
  // at right angles. A matrix that flattens space has no usable inverse and is applied as it is.
  if (std::abs(glm::determinant(normalen)) > 1e-12f)
    normalen = glm::transpose(glm::inverse(normalen));
  const std::uint32_t groesse = z.schritt;
  // Number of vertices already collected, read before the resize. The indices of this draw are
  // shifted by it.
  const std::uint32_t basis = static_cast<std::uint32_t>(mSammelEcken.size() / groesse);
  std::size_t alt = mSammelEcken.size();
  mSammelEcken.resize(alt + static_cast<std::size_t>(anzahl) * groesse);
  std::uint8_t * ziel = mSammelEcken.data() + alt;
  for (std::uint32_t i = 0; i < anzahl; ++i, ziel += groesse)
  {
    // The source advances by the caller's stride and the target by the packed size, so a vertex of
    // 24 bytes in a stride of 32 loses its last 8.
    std::memcpy(ziel, ecken + static_cast<std::size_t>(i) * schritt, groesse);
    if (einheit)
      continue;
    float * p = reinterpret_cast<float *>(ziel);
    glm::vec4 w = welt * glm::vec4(p[0], p[1], p[2], 1.0f);
    // Dividing by w here gives the same picture as leaving it to the shader.
    p[0] = w.x / w.w;
    p[1] = w.y / w.w;
    p[2] = w.z / w.w;
    if (z.format & D3DFVF_NORMAL)
    {
      glm::vec3 n = normalen * glm::vec3(p[3], p[4], p[5]);
      p[3] = n.x;
      p[4] = n.y;
      p[5] = n.z;
    }
  }

  // Every primitive becomes a list of triangles; strips keep their alternating winding.
  const auto * i16 = static_cast<const std::uint16_t *>(indizes);
  const auto * i32 = static_cast<const std::uint32_t *>(indizes);
  // Maps a position in the draw to a vertex in the batch. With indexVersatz 100 and 8 vertices
  // already collected, index 102 becomes 102 - 100 + 8 = 10. Without an index array the position
  // itself is the index. indexVersatz must be the smallest index, or the subtraction wraps around.
  auto index = [&](std::uint32_t k) -> std::uint32_t {
    std::uint32_t roh = !indizes ? k : index32 ? i32[k] : i16[k];
    return roh - indexVersatz + basis;
  };
  std::size_t start = mSammelIndizes.size();
  mSammelIndizes.resize(start + static_cast<std::size_t>(dreiecke) * 3);
  std::uint32_t * aus = mSammelIndizes.data() + start;
  for (std::uint32_t d = 0; d < dreiecke; ++d, aus += 3)
  {
    if (art == D3DPT_TRIANGLELIST)
    {
      aus[0] = index(d * 3);
      aus[1] = index(d * 3 + 1);
      aus[2] = index(d * 3 + 2);
    }
    else if (art == D3DPT_TRIANGLESTRIP)
    {
      // Odd triangles swap their first two corners, so that all face the same way for culling: a
      // strip gives 0 1 2, then 2 1 3, then 2 3 4.
      aus[0] = index(d % 2 ? d + 1 : d);
      aus[1] = index(d % 2 ? d : d + 1);
      aus[2] = index(d + 2);
    }
    else
    {
      // The pairs share corner 0: a fan gives 0 1 2, then 0 2 3, then 0 3 4. pruefeZeichnung
      // admits only three primitive kinds, so this branch is the fan.
      aus[0] = index(0);
      aus[1] = index(d + 1);
      aus[2] = index(d + 2);
    }
  }
}

HRESULT IDirect3DDevice8::DrawPrimitiveUP(D3DPRIMITIVETYPE art, std::uint32_t anzahl, const void * ecken,
                                          std::uint32_t schritt)
{
  protokolliere("DrawPrimitiveUP " + std::to_string(art) + " " + std::to_string(anzahl) + " " + std::to_string(schritt));
  std::uint32_t eckenAnzahl = 0;
  if (!pruefeZeichnung("DrawPrimitiveUP", art, anzahl, ecken, schritt, eckenAnzahl))
    return D3DERR_INVALIDCALL;
  // Left early because a strip or fan of 0 triangles still counts 2 vertices, which would be
  // copied for nothing.
  if (anzahl == 0)
    return D3D_OK;
  sammle(art, anzahl, static_cast<const std::uint8_t *>(ecken), eckenAnzahl, schritt, nullptr, false, 0);
  return D3D_OK;
}

// Checks all indices before a vertex is read, then passes on the span they really use. ecken
// points at vertex 0, not at kleinsterIndex. A draw of 0 triangles succeeds, but only with valid
// arguments.
HRESULT IDirect3DDevice8::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE art, std::uint32_t kleinsterIndex,
                                                 std::uint32_t eckenAnzahl, std::uint32_t anzahl,
                                                 const void * indizes, D3DFORMAT indexFormat, const void * ecken,
                                                 std::uint32_t schritt)
{
  protokolliere("DrawIndexedPrimitiveUP " + std::to_string(art) + " " + std::to_string(anzahl));
  std::uint32_t indexAnzahl = 0;
  if (!pruefeZeichnung("DrawIndexedPrimitiveUP", art, anzahl, ecken, schritt, indexAnzahl))
    return D3DERR_INVALIDCALL;
  std::string grund;
  if (!indizes)
    grund = "keine Indizes";
  else if (indexFormat != D3DFMT_INDEX16 && indexFormat != D3DFMT_INDEX32)
    grund = "Indexformat " + std::to_string(indexFormat) + " nicht vorhanden";
  else if (eckenAnzahl > mcGroessteEckenZahl || kleinsterIndex > mcGroessteEckenZahl)
    grund = "Knotenbereich " + std::to_string(kleinsterIndex) + " + " + std::to_string(eckenAnzahl) + " ist zu gross";
  if (grund.empty() && anzahl > 0)
  {
    // Only the vertices the indices name go to OpenGL, and only from the range the caller gave.
    std::uint32_t tiefster = ~0u, hoechster = 0;
    bool breit = indexFormat == D3DFMT_INDEX32;
    const auto * i16 = static_cast<const std::uint16_t *>(indizes);
    const auto * i32 = static_cast<const std::uint32_t *>(indizes);
    for (std::uint32_t i = 0; i < indexAnzahl; ++i)
    {
      std::uint32_t index = breit ? i32[i] : i16[i];
      tiefster = std::min(tiefster, index);
      hoechster = std::max(hoechster, index);
    }
    // The left test also protects the subtraction on the right, which runs only when no index lies
    // below kleinsterIndex. With kleinsterIndex 10 and 4 vertices, 10 to 13 are allowed; index 14
    // gives 14 - 10 = 4, which is not below 4, and is refused.
    if (tiefster < kleinsterIndex || hoechster - kleinsterIndex >= eckenAnzahl)
      grund = "Index " + std::to_string(tiefster < kleinsterIndex ? tiefster : hoechster) +
              " liegt ausserhalb der Knoten " + std::to_string(kleinsterIndex) + " .. " +
              std::to_string(static_cast<std::uint64_t>(kleinsterIndex) + eckenAnzahl) + " (ausschliesslich)";
    else
    {
      // Indices from 100 to 103 pass 4 vertices beginning at vertex 100, with 100 as the offset to
      // subtract. Unused vertices inside the span are copied too.
      sammle(art, anzahl, static_cast<const std::uint8_t *>(ecken) + static_cast<std::size_t>(tiefster) * schritt,
             hoechster - tiefster + 1, schritt, indizes, breit, tiefster);
      return D3D_OK;
    }
  }
  if (!grund.empty())
  {
    CLog::fehler("DrawIndexedPrimitiveUP: " + grund);
    return D3DERR_INVALIDCALL;
  }
  return D3D_OK;
}

// Estimates free video memory in bytes. 0 means unknown: no context, neither extension present, or
// no positive answer.
std::uint32_t IDirect3DDevice8::GetAvailableTextureMem()
{
  if (!aktiviere())
    return 0;
  while (glGetError() != GL_NO_ERROR)
  {
  }
  // Both extensions answer in kilobytes.
  GLint frei[4] = {};
  if (epoxy_has_gl_extension("GL_NVX_gpu_memory_info"))
    glGetIntegerv(GL_GPU_MEMORY_INFO_CURRENT_AVAILABLE_VIDMEM_NVX, frei);
  else if (epoxy_has_gl_extension("GL_ATI_meminfo"))
    glGetIntegerv(GL_TEXTURE_FREE_MEMORY_ATI, frei);
  if (glGetError() != GL_NO_ERROR || frei[0] <= 0)
    return 0;
  // Multiplied in 64 bits and capped at the largest 32-bit value: 4,194,304 kilobytes are
  // 4,294,967,296 bytes, which would wrap to 0 and look like no memory at all.
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(frei[0]) * 1024u, 0xFFFFFFFFu));
}
