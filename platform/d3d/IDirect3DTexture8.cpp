/*
 * Moves a texture's pixels between GL and the caller. A lock reads the whole level as ARGB,
 * converts it into mSperrPuffer in the texture's own format and hands out a pointer into that
 * buffer; the unlock converts it back and uploads it through fuelleMitArgb. The GL names sit in
 * the surface the texture owns, while the references to that surface are counted here. Both
 * directions first send out the device's waiting draws.
 */
#include "platform/d3d/IDirect3DTexture8.h"

#include "platform/d3d/D3DFormate.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DSurface8.h"

#include <epoxy/gl.h>

IDirect3DTexture8::IDirect3DTexture8(IDirect3DDevice8 & geraet, const D3DSURFACE_DESC & beschreibung)
  : AGeraeteKind(geraet), mpFlaeche(new IDirect3DSurface8(*this, this, beschreibung))
{
}

IDirect3DTexture8::~IDirect3DTexture8()
{
  // The surface must still exist while the device lets go of the texture, since gibGLFrei() reads
  // the GL names out of it.
  loeseVomGeraet();
  delete mpFlaeche;
}

void IDirect3DTexture8::gibGLFrei()
{
  IDirect3DSurface8::SSpeicher & s = mpFlaeche->mSpeicher;
  if (s.rahmen)
    glDeleteFramebuffers(1, &s.rahmen);
  if (s.textur)
    glDeleteTextures(1, &s.textur);
  // With the names back at 0, a second call deletes nothing.
  s = IDirect3DSurface8::SSpeicher();
}

std::uint32_t IDirect3DTexture8::glTextur() const { return mpFlaeche->mSpeicher.textur; }

HRESULT IDirect3DTexture8::GetSurfaceLevel(std::uint32_t stufe, IDirect3DSurface8 ** flaeche)
{
  if (!flaeche)
    return D3DERR_INVALIDCALL;
  *flaeche = nullptr;
  if (stufe != 0)
    return D3DERR_INVALIDCALL;
  *flaeche = mpFlaeche;
  // Counting on the texture matches the surface's Release, which comes back here.
  AddRef();
  return D3D_OK;
}

HRESULT IDirect3DTexture8::GetLevelDesc(std::uint32_t stufe, D3DSURFACE_DESC * beschreibung)
{
  if (stufe != 0 || !beschreibung)
    return D3DERR_INVALIDCALL;
  *beschreibung = mpFlaeche->mBeschreibung;
  return D3D_OK;
}

HRESULT IDirect3DTexture8::LockRect(std::uint32_t stufe, D3DLOCKED_RECT * gesperrt, const RECT * bereich,
                                    std::uint32_t flags)
{
  if (stufe != 0 || !gesperrt || mGesperrt || !getGeraet() || !getGeraet()->aktiviere())
    return D3DERR_INVALIDCALL;
  const D3DSURFACE_DESC & b = mpFlaeche->mBeschreibung;
  RECT r{0, 0, static_cast<std::int32_t>(b.Width), static_cast<std::int32_t>(b.Height)};
  if (bereich)
  {
    if (bereich->left < 0 || bereich->top < 0 || bereich->right > r.right || bereich->bottom > r.bottom ||
        bereich->left >= bereich->right || bereich->top >= bereich->bottom)
      return D3DERR_INVALIDCALL;
    r = *bereich;
  }
  // Waiting triangles or quads may still draw into this texture; read earlier, the pixels would
  // lack them.
  getGeraet()->leereStapel();
  std::size_t anzahl = static_cast<std::size_t>(b.Width) * b.Height;
  std::vector<D3DCOLOR> argb(anzahl);
  glBindTexture(GL_TEXTURE_2D, glTextur());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  // The whole level is read even for a partial lock, because the unlock writes the whole level
  // back.
  glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, argb.data());
  std::uint32_t bpp = bytesProPixel(b.Format);
  mSperrPuffer.resize(anzahl * bpp);
  argbNachFormat(b.Format, argb.data(), anzahl, mSperrPuffer.data());
  gesperrt->Pitch = static_cast<std::int32_t>(b.Width * bpp);
  // At 2 bytes per pixel and width 64 the pitch is 128, so a lock at left 3, top 2 starts at byte
  // 2 * 128 + 3 * 2 = 262. The pointer holds until the unlock frees the buffer.
  gesperrt->pBits = mSperrPuffer.data() + static_cast<std::size_t>(r.top) * gesperrt->Pitch +
                    static_cast<std::size_t>(r.left) * bpp;
  mGesperrt = true;
  mSperrFlags = flags;
  return D3D_OK;
}

HRESULT IDirect3DTexture8::UnlockRect(std::uint32_t stufe)
{
  if (stufe != 0 || !mGesperrt)
    return D3DERR_INVALIDCALL;
  // Must be cleared before the upload, as fuelleMitArgb refuses a locked texture.
  mGesperrt = false;
  HRESULT ergebnis = D3D_OK;
  if (!(mSperrFlags & D3DLOCK_READONLY))
  {
    const D3DSURFACE_DESC & b = mpFlaeche->mBeschreibung;
    std::vector<D3DCOLOR> argb(static_cast<std::size_t>(b.Width) * b.Height);
    formatNachArgb(b.Format, mSperrPuffer.data(), argb.size(), argb.data());
    ergebnis = fuelleMitArgb(argb);
  }
  // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
  std::vector<std::uint8_t>().swap(mSperrPuffer);
  return ergebnis;
}

HRESULT IDirect3DTexture8::fuelleMitArgb(const std::vector<D3DCOLOR> & pixel)
{
  const D3DSURFACE_DESC & b = mpFlaeche->mBeschreibung;
  if (mGesperrt || !getGeraet() || !getGeraet()->aktiviere() || pixel.size() != static_cast<std::size_t>(b.Width) * b.Height)
    return D3DERR_INVALIDCALL;
  getGeraet()->leereStapel();
  const std::vector<D3DCOLOR> * quelle = &pixel;
  std::vector<D3DCOLOR> reduziert;
  if (b.Format != D3DFMT_A8R8G8B8)
  {
    // The texture shows only what its format can hold.
    reduziert.resize(pixel.size());
    for (std::size_t i = 0; i < pixel.size(); ++i)
      reduziert[i] = entpackePixel(b.Format, packePixel(b.Format, pixel[i]));
    quelle = &reduziert;
  }
  glBindTexture(GL_TEXTURE_2D, glTextur());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(b.Width), static_cast<GLsizei>(b.Height), GL_BGRA,
                  GL_UNSIGNED_INT_8_8_8_8_REV, quelle->data());
  return D3D_OK;
}
