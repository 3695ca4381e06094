#include "platform/d3d/IDirect3DDevice8.h"

#include "platform/d3d/AGeraeteKind.h"
#include "platform/d3d/CViereckStapel.h"
#include "platform/d3d/D3DFormate.h"
#include "platform/d3d/IDirect3DTexture8.h"
#include "platform/windows/CProgrammFenster.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

IDirect3DDevice8::IDirect3DDevice8(CProgrammFenster & fenster, const D3DPRESENT_PARAMETERS & parameter)
  : mFenster(fenster), mpFenster(fenster.getSDLFenster()), mParameter(parameter)
{
  // The device's defaults: no blending, the source replaces the target.
  mZustaende[D3DRS_ALPHABLENDENABLE] = FALSE;
  mZustaende[D3DRS_SRCBLEND] = D3DBLEND_ONE;
  mZustaende[D3DRS_DESTBLEND] = D3DBLEND_ZERO;
  mStufenZustaende[D3DTSS_ALPHAARG1] = D3DTA_TEXTURE;
}

HRESULT IDirect3DDevice8::starte(std::string & fehler)
{
  if (!mParameter.Windowed)
  {
    if (!mFenster.setVollbild(static_cast<int>(mParameter.BackBufferWidth),
                              static_cast<int>(mParameter.BackBufferHeight), fehler))
      return D3DERR_NOTAVAILABLE;
    mVollbildGesetzt = true;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  mKontext = SDL_GL_CreateContext(mpFenster);
  if (!mKontext)
  {
    fehler = std::string("kein OpenGL-3.3-Kontext: ") + SDL_GetError();
    return D3DERR_NOTAVAILABLE;
  }
  aktiviere();
  if (epoxy_gl_version() < 33)
  {
    fehler = "OpenGL " + std::to_string(epoxy_gl_version()) + " ist aelter als 3.3";
    return D3DERR_NOTAVAILABLE;
  }
  // Presenting in a window does not wait for the display; full screen waits unless told not to.
  bool warten = !mParameter.Windowed && mParameter.FullScreen_PresentationInterval != D3DPRESENT_INTERVAL_IMMEDIATE;
  SDL_GL_SetSwapInterval(warten ? 1 : 0);
  GLint kante = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &kante);
  mGroessteKante = static_cast<std::uint32_t>(std::max(kante, 64));

  mpStapel = std::make_unique<CViereckStapel>();
  if (!mpStapel->erstelle(fehler))
    return D3DERR_NOTAVAILABLE;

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
    mRueckpuffer.push_back(new IDirect3DSurface8(*this, nullptr, puffer));
    mRueckpuffer.back()->mSpeicher.textur = neueFarbTextur(puffer.Width, puffer.Height, puffer.Format);
  }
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
  if (glGetError() != GL_NO_ERROR ||
      std::any_of(mRueckpuffer.begin(), mRueckpuffer.end(), [](auto * f) { return f->mSpeicher.textur == 0; }))
  {
    fehler = "kein Speicher fuer die Hintergrundpuffer";
    return D3DERR_OUTOFVIDEOMEMORY;
  }
  mpZiel = mRueckpuffer.front();
  mpZielTiefe = mpAutoTiefe;
  bindeZiel();
  return D3D_OK;
}

IDirect3DDevice8::~IDirect3DDevice8()
{
  if (mKontext)
  {
    aktiviere();
    // The target's texture may end with this reference and then still wants the context.
    IDirect3DSurface8 * ziel = mpZiel;
    mpZiel = nullptr;
    lasse(ziel);
    if (mpStapel)
      mpStapel->gibFrei();
    std::vector<AGeraeteKind *> kinder;
    kinder.swap(mKinder);
    for (AGeraeteKind * kind : kinder)
      kind->geraetEntfernt();
    for (IDirect3DSurface8 * f : mRueckpuffer)
    {
      glDeleteFramebuffers(1, &f->mSpeicher.rahmen);
      glDeleteTextures(1, &f->mSpeicher.textur);
    }
    glDeleteFramebuffers(1, &mVorne.rahmen);
    glDeleteTextures(1, &mVorne.textur);
    if (mpAutoTiefe)
      glDeleteRenderbuffers(1, &mpAutoTiefe->mTiefenPuffer);
    SDL_GL_MakeCurrent(mpFenster, nullptr);
    SDL_GL_DeleteContext(mKontext);
  }
  for (IDirect3DSurface8 * f : mRueckpuffer)
    delete f;
  delete mpAutoTiefe;
  if (mVollbildGesetzt)
    mFenster.beendeVollbild();
}

bool IDirect3DDevice8::aktiviere()
{
  if (!mKontext)
    return false;
  if (SDL_GL_GetCurrentContext() != mKontext)
    SDL_GL_MakeCurrent(mpFenster, mKontext);
  return true;
}

void IDirect3DDevice8::leereStapel()
{
  if (mpStapel)
    mpStapel->leere();
}

void IDirect3DDevice8::melde(AGeraeteKind * kind) { mKinder.push_back(kind); }

void IDirect3DDevice8::vergiss(AGeraeteKind * kind)
{
  mKinder.erase(std::remove(mKinder.begin(), mKinder.end(), kind), mKinder.end());
}

std::uint32_t IDirect3DDevice8::neueFarbTextur(std::uint32_t breite, std::uint32_t hoehe, D3DFORMAT format)
{
  while (glGetError() != GL_NO_ERROR)
  {
  }
  // Start transparent black rather than with whatever the memory held.
  std::vector<std::uint32_t> leer(static_cast<std::size_t>(breite) * hoehe, 0);
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(breite), static_cast<GLsizei>(hoehe), 0, GL_BGRA,
               GL_UNSIGNED_INT_8_8_8_8_REV, leer.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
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

void IDirect3DDevice8::bindeZiel()
{
  if (!mpZiel)
    return;
  std::uint32_t rahmen = rahmenVon(*mpZiel);
  std::uint32_t tiefe = mpZielTiefe ? mpZielTiefe->mTiefenPuffer : 0;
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
  // Only a texture's surface is held: the device's own buffers live as long as the device.
  if (flaeche && flaeche->mpTextur)
    flaeche->mpTextur->AddRef();
}

void IDirect3DDevice8::lasse(IDirect3DSurface8 * flaeche)
{
  if (flaeche && flaeche->mpTextur)
    flaeche->mpTextur->Release();
}

bool IDirect3DDevice8::gehoertZu(const IDirect3DSurface8 & flaeche) const
{
  return flaeche.mpTextur ? flaeche.mpTextur->getGeraet() == this : &flaeche.mBesitzer == this;
}

HRESULT IDirect3DDevice8::SetRenderState(D3DRENDERSTATETYPE zustand, std::uint32_t wert)
{
  mZustaende[zustand] = wert;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::GetRenderState(D3DRENDERSTATETYPE zustand, std::uint32_t * wert)
{
  if (!wert)
    return D3DERR_INVALIDCALL;
  auto it = mZustaende.find(zustand);
  *wert = it == mZustaende.end() ? 0 : it->second;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::SetTextureStageState(std::uint32_t stufe, D3DTEXTURESTAGESTATETYPE zustand,
                                               std::uint32_t wert)
{
  if (stufe >= 8)
    return D3DERR_INVALIDCALL;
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
  if (!aktiviere())
    return D3DERR_INVALIDCALL;
  IDirect3DSurface8 * neu = ziel ? ziel : mpZiel;
  if (!neu || !gehoertZu(*neu) || !neu->istZiel())
    return D3DERR_INVALIDCALL;
  if (tiefe && (!gehoertZu(*tiefe) || !tiefe->istTiefe() || tiefe->mBeschreibung.Width < neu->mBeschreibung.Width ||
                tiefe->mBeschreibung.Height < neu->mBeschreibung.Height))
    return D3DERR_INVALIDCALL;
  leereStapel();
  halte(neu);
  lasse(mpZiel);
  mpZiel = neu;
  mpZielTiefe = tiefe;
  bindeZiel();
  return D3D_OK;
}

HRESULT IDirect3DDevice8::BeginScene()
{
  if (mSzene || !aktiviere())
    return D3DERR_INVALIDCALL;
  mSzene = true;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::EndScene()
{
  if (!mSzene || !aktiviere())
    return D3DERR_INVALIDCALL;
  leereStapel();
  mSzene = false;
  return D3D_OK;
}

HRESULT IDirect3DDevice8::Clear(std::uint32_t anzahl, const D3DRECT * rechtecke, std::uint32_t flags,
                                D3DCOLOR farbe, float z, std::uint32_t schablone)
{
  (void)schablone;
  if (!aktiviere() || !mpZiel || (anzahl > 0 && !rechtecke))
    return D3DERR_INVALIDCALL;
  if ((flags & D3DCLEAR_STENCIL) || ((flags & D3DCLEAR_ZBUFFER) && !mpZielTiefe) ||
      !(flags & (D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER)))
    return D3DERR_INVALIDCALL;
  leereStapel();
  bindeZiel();
  int breite = static_cast<int>(mpZiel->mBeschreibung.Width), hoehe = static_cast<int>(mpZiel->mBeschreibung.Height);
  glBindFramebuffer(GL_FRAMEBUFFER, rahmenVon(*mpZiel));
  glViewport(0, 0, breite, hoehe);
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

HRESULT IDirect3DDevice8::Present(const RECT * quelle, const RECT * ziel, HWND fenster, const void * bereich)
{
  (void)bereich; // the whole rectangle is shown; a dirty region only saves work
  if (!aktiviere() || (fenster && fenster != mFenster.getHandle()))
    return D3DERR_INVALIDCALL;
  leereStapel();
  IDirect3DSurface8::SSpeicher gezeigt = mRueckpuffer.front()->mSpeicher;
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
  SDL_GL_GetDrawableSize(mpFenster, &fensterBreite, &fensterHoehe);
  RECT q{0, 0, static_cast<std::int32_t>(mParameter.BackBufferWidth), static_cast<std::int32_t>(mParameter.BackBufferHeight)};
  RECT z{0, 0, fensterBreite, fensterHoehe};
  if (quelle)
    q = *quelle;
  if (ziel)
    z = *ziel;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, gezeigt.rahmen);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glDisable(GL_SCISSOR_TEST);
  bool gleicheGroesse = q.right - q.left == z.right - z.left && q.bottom - q.top == z.bottom - z.top;
  // The window's row 0 is its bottom row: turn the picture over on the way.
  glBlitFramebuffer(q.left, q.top, q.right, q.bottom, z.left, fensterHoehe - z.top, z.right, fensterHoehe - z.bottom,
                    GL_COLOR_BUFFER_BIT, gleicheGroesse ? GL_NEAREST : GL_LINEAR);
  SDL_GL_SwapWindow(mpFenster);
  // A back buffer that is the target may hold other storage now.
  bindeZiel();
  return D3D_OK;
}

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

HRESULT IDirect3DDevice8::lesePixel(IDirect3DSurface8 * flaeche, std::vector<D3DCOLOR> & pixel)
{
  if (!flaeche || !aktiviere() || !gehoertZu(*flaeche) || flaeche->istTiefe())
    return D3DERR_INVALIDCALL;
  leereStapel();
  int breite = static_cast<int>(flaeche->mBeschreibung.Width), hoehe = static_cast<int>(flaeche->mBeschreibung.Height);
  pixel.assign(static_cast<std::size_t>(breite) * hoehe, 0);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, rahmenVon(*flaeche));
  glReadBuffer(GL_COLOR_ATTACHMENT0);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, breite, hoehe, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixel.data());
  if (!formatHatAlpha(flaeche->mBeschreibung.Format))
    for (D3DCOLOR & p : pixel)
      p |= 0xFF000000u;
  return D3D_OK;
}
