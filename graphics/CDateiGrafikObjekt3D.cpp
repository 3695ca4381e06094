/*
 * Loads a picture file into a texture, choosing a reduced variant by detail level, and keeps two
 * sizes apart: that of the loaded file and that of the full-detail picture. The constructor picks
 * the file, loads it or falls back to a placeholder, and settles both sizes with the help of a
 * cache shared by all such pictures. Cut-outs, mask and surface come last because they depend on
 * the result. A later reload goes to the picture's own file instead of a variant.
 */
#include "graphics/CDateiGrafikObjekt3D.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CLog.h"
#include "graphics/CGrafik3D.h"
#include "graphics/COriginalGrafikGroessen.h"
#include "platform/d3d/D3DXTexturen.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DTexture8.h"

#include <algorithm>
#include <vector>

namespace
{
D3DFORMAT dateiFormat()
{
  // 16 bits a pixel instead of 32. Loaded pictures and placeholders both ask here, and the flag is
  // read each time, so a change affects only textures made afterwards.
  return CHelfer::istGlobalesFlagGesetzt("NiedrigeFarbtiefe") ? D3DFMT_A4R4G4B4 : D3DFMT_A8R8G8B8;
}

// A negative edge becomes D3DX_DEFAULT, which makes D3DX take the size from the file.
std::uint32_t wunschKante(int kante) { return kante < 0 ? D3DX_DEFAULT : static_cast<std::uint32_t>(kante); }

// Magenta and black squares inside a white frame: a picture nobody takes for part of the game.
D3DCOLOR platzhalterPixel(int x, int y, int breite, int hoehe)
{
  if (x == 0 || y == 0 || x == breite - 1 || y == hoehe - 1)
    return 0xFFFFFFFFu;
  // Integer division makes squares of 8 pixels: (9, 3) gives 1 + 0, odd, so black; (9, 10) gives 1
  // + 1, even, so magenta.
  return ((x / 8 + y / 8) % 2 == 0) ? 0xFFFF00FFu : 0xFF000000u;
}
} // namespace

CDateiGrafikObjekt3D::CDateiGrafikObjekt3D(std::string name, std::uint32_t farbe, bool maske)
  : CGrafikObjekt3D(CDateiName(name))
{
  // Has to precede the lookup further down, which would otherwise miss the sizes kept from earlier
  // runs.
  COriginalGrafikGroessen::ladeWennNoetig();
  mTexturLoeschen = true;
  mpDevice = existiertGrafik3D() ? getGrafik3D().getDevice() : nullptr;
  mIstBackbuffer = false;
  mIstZeichenflaeche = false;
  // Device and key colour must be set before ladeTextur runs, since it reads both from the
  // members. The size of -1 by -1 set next asks it for the file's own size.
  mTransparentfarbe = farbe;
  setGroesse(-1, -1);

  const std::string & eigene = getGrafikDateiName().getName();
  mGeladeneDatei = waehleDatei();
  int breite = 0;
  int hoehe = 0;
  mpTextur = ladeTextur(mGeladeneDatei, getBreite(), getHoehe(), breite, hoehe);
  CIntvector2D original;
  // Looked up under the picture's own name even when a variant was loaded, because the cache holds
  // full-detail sizes.
  const bool bekannt = COriginalGrafikGroessen::finde(eigene, original);
  if (mpTextur)
  {
    setGroesse(breite, hoehe);
    if (!bekannt)
    {
      // Right as it stands when the own file was loaded, and the fallback when its header can't be
      // read. With a 128 by 128 variant of a 256 by 256 picture, the header read below replaces
      // 128 by 256, and only a size found that way is entered in the cache.
      original = CIntvector2D(breite, hoehe);
      if (mGeladeneDatei != eigene)
      {
        // Only the size of the full picture is needed, so its header is enough.
        D3DXIMAGE_INFO info;
        if (SUCCEEDED(D3DXGetImageInfoFromFileA(CDatei::findeSchreibweise(eigene).c_str(), &info)))
        {
          original = CIntvector2D(static_cast<int>(info.Width), static_cast<int>(info.Height));
          COriginalGrafikGroessen::trageEin(eigene, original);
        }
        else
          CLog::fehler("Bild " + eigene + " nicht lesbar; es gilt die Groesse von " + mGeladeneDatei);
      }
    }
  }
  else
  {
    // Shown at the size the picture is known to have, so that layouts keep their place.
    const CIntvector2D groesse = bekannt ? original : CIntvector2D(mcPlatzhalterKante, mcPlatzhalterKante);
    CLog::fehler("Bild " + mGeladeneDatei + " nicht geladen; Platzhalter " + std::to_string(groesse.getX()) + "x" +
                 std::to_string(groesse.getY()));
    setGroesse(groesse.getX(), groesse.getY());
    original = groesse;
    mpTextur = erstellePlatzhalter(getBreite(), getHoehe());
    mPlatzhalter = true;
  }
  mOriginalBreite = original.getX();
  mOriginalHoehe = original.getY();
  // The first cut-out counts pixels of the loaded file, the second those of the full-detail
  // picture: 128 and 256 wide in the example above.
  mAusschnitt = CRechteck(0, 0, getBreite(), getHoehe());
  mOriginalAusschnitt = CRechteck(0, 0, mOriginalBreite, mOriginalHoehe);
  if (maske && farbe != 0)
    mpTransparenzMaske = erstellePNGTransparenzMaske(mpTextur);
  // The placeholder may be missing too, for instance without a device. GetSurfaceLevel hands out a
  // counted reference, which mpSurface then holds.
  if (mpTextur)
    mpTextur->GetSurfaceLevel(0, &mpSurface);
  berechneTexturGroesse();
}

CDateiGrafikObjekt3D::CDateiGrafikObjekt3D(const CDateiGrafikObjekt3D & vorlage)
  : CGrafikObjekt3D(vorlage),
    mOriginalHoehe(vorlage.mOriginalHoehe),
    mOriginalBreite(vorlage.mOriginalBreite),
    mOriginalAusschnitt(vorlage.mOriginalAusschnitt),
    mGeladeneDatei(vorlage.mGeladeneDatei),
    mPlatzhalter(vorlage.mPlatzhalter)
{
}

CDateiGrafikObjekt3D::~CDateiGrafikObjekt3D() { COriginalGrafikGroessen::speichereWennNoetig(); }

const CRechteck & CDateiGrafikObjekt3D::getOriginalAusschnitt() const { return mOriginalAusschnitt; }

int CDateiGrafikObjekt3D::getOriginalBreite() const { return mOriginalBreite; }

int CDateiGrafikObjekt3D::getOriginalHoehe() const { return mOriginalHoehe; }

void CDateiGrafikObjekt3D::setOriginalBreite(int breite) { mOriginalBreite = breite; }

void CDateiGrafikObjekt3D::setOriginalHoehe(int hoehe) { mOriginalHoehe = hoehe; }

void CDateiGrafikObjekt3D::setAusschnitt(const CRechteck & ausschnitt)
{
  mOriginalAusschnitt = ausschnitt;
  CGrafikObjekt3D::setAusschnitt(ausschnitt);
}

void CDateiGrafikObjekt3D::erstelleTextur()
{
  const std::string & eigene = getGrafikDateiName().getName();
  int breite = 0;
  int hoehe = 0;
  mpTextur = ladeTextur(eigene, getBreite(), getHoehe(), breite, hoehe);
  // Set in both directions: a successful reload clears an earlier placeholder. On failure the size
  // stays unchanged, so the new placeholder takes up the same room.
  mPlatzhalter = mpTextur == nullptr;
  if (mpTextur)
  {
    mGeladeneDatei = eigene;
    setGroesse(breite, hoehe);
    return;
  }
  CLog::fehler("Bild " + eigene + " nicht wieder geladen; Platzhalter");
  mpTextur = erstellePlatzhalter(getBreite(), getHoehe());
}

// For "pic/house.png", level 0 tries "pic/house_lowest.png", then "pic/house_low.png", then the
// file itself; level 1 skips the first, and other levels take the file at once. The own name is
// returned without a check, so a missing file only shows when loading fails.
std::string CDateiGrafikObjekt3D::waehleDatei() const
{
  const CDateiName & eigene = getGrafikDateiName();
  const std::string stamm = eigene.getPfad() + eigene.getDateiNameOhneExtension();
  const std::string extension = eigene.getExtension();
  const CDateiName niedrigste(stamm + "_lowest." + extension);
  const CDateiName niedrig(stamm + "_low." + extension);
  switch (CHelfer::mDetailStufe)
  {
  case 0:
    if (niedrigste.existiertDatei())
      return niedrigste.getName();
    if (niedrig.existiertDatei())
      return niedrig.getName();
    break;
  case 1:
    if (niedrig.existiertDatei())
      return niedrig.getName();
    break;
  default:
    break;
  }
  return eigene.getName();
}

IDirect3DTexture8 * CDateiGrafikObjekt3D::ladeTextur(const std::string & datei, int wunschBreite, int wunschHoehe,
                                                     int & breite, int & hoehe) const
{
  if (!mpDevice)
    return nullptr;
  std::uint32_t filter = D3DX_FILTER_NONE;
  // Dithering softens the colour steps that 4 bits a channel leave. The word is searched for in
  // the whole path, with case counting.
  if (CHelfer::istGlobalesFlagGesetzt("NiedrigeFarbtiefe") && datei.find("interface") != std::string::npos)
    filter |= D3DX_FILTER_DITHER;
  D3DXIMAGE_INFO info;
  IDirect3DTexture8 * textur = nullptr;
  // One mip level, in the managed pool, so that Direct3D can restore the texture after a device
  // reset. Pixels of the key colour become transparent; a key of 0 turns that off.
  if (FAILED(D3DXCreateTextureFromFileExA(mpDevice, CDatei::findeSchreibweise(datei).c_str(), wunschKante(wunschBreite),
                                          wunschKante(wunschHoehe), 1, 0, dateiFormat(), D3DPOOL_MANAGED, filter,
                                          D3DX_FILTER_NONE, mTransparentfarbe, &info, nullptr, &textur)))
    return nullptr;
  // These are the dimensions of the file's picture, which the texture may exceed. They are written
  // only on success, so after a failure the caller's values are untouched.
  breite = static_cast<int>(info.Width);
  hoehe = static_cast<int>(info.Height);
  return textur;
}

IDirect3DTexture8 * CDateiGrafikObjekt3D::erstellePlatzhalter(int breite, int hoehe) const
{
  if (!mpDevice || breite <= 0 || hoehe <= 0)
    return nullptr;
  IDirect3DTexture8 * textur = nullptr;
  if (FAILED(D3DXCreateTexture(mpDevice, static_cast<std::uint32_t>(breite), static_cast<std::uint32_t>(hoehe), 1, 0,
                               dateiFormat(), D3DPOOL_MANAGED, &textur)))
    return nullptr;
  // The texture may come out larger than asked for, so its real size is read back and sets the row
  // length. If 100 by 50 became 128 by 64, pixel (3, 2) would lie at 2 * 128 + 3 = 259; the frame
  // still runs at column 99 and row 49, and the rest stays transparent.
  D3DSURFACE_DESC beschreibung;
  textur->GetLevelDesc(0, &beschreibung);
  const int tb = static_cast<int>(beschreibung.Width);
  const int th = static_cast<int>(beschreibung.Height);
  std::vector<D3DCOLOR> pixel(static_cast<std::size_t>(tb) * static_cast<std::size_t>(th), 0);
  for (int y = 0; y < std::min(hoehe, th); ++y)
    for (int x = 0; x < std::min(breite, tb); ++x)
      pixel[static_cast<std::size_t>(y) * static_cast<std::size_t>(tb) + static_cast<std::size_t>(x)] =
        platzhalterPixel(x, y, breite, hoehe);
  textur->fuelleMitArgb(pixel);
  return textur;
}
