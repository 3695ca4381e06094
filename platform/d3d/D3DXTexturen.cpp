/*
 * Creates device textures, either empty or filled from a picture file, after turning the asked-for
 * size and format into ones the device takes. The file path runs from CBildDatei through the
 * colour key to the new texture, which reaches the caller only once it is filled. Both creating
 * functions set `*textur` to null before the other checks, so it holds no stale pointer after a
 * failure.
 */
#include "platform/d3d/D3DXTexturen.h"

#include "foundation/CLog.h"
#include "platform/d3d/CBildDatei.h"
#include "platform/d3d/D3DFormate.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DTexture8.h"

HRESULT D3DXCreateTexture(IDirect3DDevice8 * geraet, std::uint32_t breite, std::uint32_t hoehe, std::uint32_t stufen,
                          std::uint32_t verwendung, D3DFORMAT format, D3DPOOL pool, IDirect3DTexture8 ** textur)
{
  if (!textur)
    return D3DERR_INVALIDCALL;
  *textur = nullptr;
  if (!geraet)
    return D3DERR_INVALIDCALL;
  std::uint32_t groesste = geraet->getGroessteTexturKante();
  // There is no picture here, so a size of 0 or D3DX_DEFAULT starts from 256, and 100 becomes 128,
  // both subject to the device's largest edge. The `true` makes an unknown format one with alpha.
  HRESULT ergebnis = geraet->CreateTexture(texturKanteFuer(breite, 0, groesste), texturKanteFuer(hoehe, 0, groesste),
                                           stufen, verwendung, texturFormatFuer(format, true), pool, textur);
  if (FAILED(ergebnis))
    CLog::fehler("Textur " + std::to_string(breite) + "x" + std::to_string(hoehe) + " nicht erstellt");
  return ergebnis;
}

HRESULT D3DXCreateTextureFromFileExA(IDirect3DDevice8 * geraet, const char * datei, std::uint32_t breite,
                                     std::uint32_t hoehe, std::uint32_t stufen, std::uint32_t verwendung,
                                     D3DFORMAT format, D3DPOOL pool, std::uint32_t filter, std::uint32_t mipFilter,
                                     D3DCOLOR farbschluessel, D3DXIMAGE_INFO * info, void * palette,
                                     IDirect3DTexture8 ** textur)
{
  (void)mipFilter; // one level only: there is nothing to filter down to
  (void)palette;
  if (!textur)
    return D3DERR_INVALIDCALL;
  *textur = nullptr;
  if (!geraet || !datei)
    return D3DERR_INVALIDCALL;
  CBildDatei bild;
  HRESULT ergebnis = CBildDatei::lade(datei, bild);
  if (FAILED(ergebnis))
    return ergebnis;
  // The key must be applied before the picture is brought to texture size: filtering mixes
  // neighbouring colours, and a mixed pixel would no longer equal the key.
  bild.wendeFarbschluesselAn(farbschluessel);
  std::uint32_t groesste = geraet->getGroessteTexturKante();
  std::uint32_t b = texturKanteFuer(breite, bild.getBreite(), groesste);
  std::uint32_t h = texturKanteFuer(hoehe, bild.getHoehe(), groesste);
  // A key makes pixels transparent even when the file has no alpha, so with an unknown format
  // either one is a reason to choose alpha.
  D3DFORMAT f = texturFormatFuer(format,
                                 formatHatAlpha(bild.getInfo().Format) || farbschluessel != 0);
  IDirect3DTexture8 * neu = nullptr;
  ergebnis = geraet->CreateTexture(b, h, stufen, verwendung, f, pool, &neu);
  // D3DX_DEFAULT stands for the triangle filter here; other values go through unchanged.
  if (SUCCEEDED(ergebnis))
    ergebnis = neu->fuelleMitArgb(bild.alsTexturInhalt(b, h, filter == D3DX_DEFAULT ? D3DX_FILTER_TRIANGLE : filter));
  if (FAILED(ergebnis))
  {
    // `neu` is still null when CreateTexture itself failed; after a failed fill, the reference
    // must be given back.
    if (neu)
      neu->Release();
    CLog::fehler(std::string("Textur fuer Bilddatei \"") + datei + "\" nicht erstellt");
    return ergebnis;
  }
  // Written only on success, and with the file's own size: a 100x60 picture reports that even when
  // its texture is 128x64.
  if (info)
    *info = bild.getInfo();
  *textur = neu;
  return D3D_OK;
}

HRESULT D3DXGetImageInfoFromFileA(const char * datei, D3DXIMAGE_INFO * info)
{
  if (!datei || !info)
    return D3DERR_INVALIDCALL;
  return CBildDatei::leseInfo(datei, *info);
}
