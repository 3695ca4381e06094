/*
 * Gives a picture its Direct3D texture, the surface for drawing onto it and a bit mask for hit
 * tests. Drawing onto the picture goes through the engine, which has to bind it as target first,
 * while reading pixels locks the texture for a moment. mTexturLoeschen decides who owns texture
 * and surface: only a picture with this flag releases or renews them. Before either goes, the
 * engine has to forget the picture as its target.
 */
#include "graphics/CGrafikObjekt3D.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "graphics/CGrafik3D.h"
#include "platform/d3d/D3DFormate.h"
#include "platform/d3d/D3DXTexturen.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DSurface8.h"
#include "platform/d3d/IDirect3DTexture8.h"

#include <algorithm>
#include <string>

namespace
{
CGrafikObjekt3D::TMaske leereMaske(std::uint32_t breite, std::uint32_t hoehe)
{
  // One bit per pixel, with a spare byte for the remainder: 10 x 10 gives 100 / 8 + 1 = 13 bytes,
  // and bit 99 lies in byte 12. Widening before the multiplication keeps large sizes from
  // overflowing 32 bits.
  const std::size_t bytes = static_cast<std::size_t>(breite) * hoehe / 8 + 1;
  return std::make_shared<std::vector<std::uint8_t>>(bytes, 0);
}

void setzeBit(std::vector<std::uint8_t> & maske, std::size_t index)
{
  // Index 10 sets bit 2 of byte 1. There is no range check here, unlike in istBitGesetzt, so the
  // caller has to keep the index inside the mask.
  maske[index / 8] |= static_cast<std::uint8_t>(1u << (index % 8));
}

bool istBitGesetzt(const std::vector<std::uint8_t> & maske, std::size_t index)
{
  return index / 8 < maske.size() && (maske[index / 8] & (1u << (index % 8))) != 0;
}

// The pixels of level 0 of a texture while it is locked, read as ARGB whatever the format.
class CGesperrteTextur
{
public:
  // Without a texture, or when a call fails, mGesperrt stays false; callers have to ask
  // istGesperrt() before reading pixels, and the destructor unlocks only what was locked.
  explicit CGesperrteTextur(IDirect3DTexture8 * textur) : mpTextur(textur)
  {
    if (!mpTextur || FAILED(mpTextur->GetLevelDesc(0, &mBeschreibung)))
      return;
    mGesperrt = SUCCEEDED(mpTextur->LockRect(0, &mBereich, nullptr, D3DLOCK_READONLY));
  }
  ~CGesperrteTextur()
  {
    if (mGesperrt)
      mpTextur->UnlockRect(0);
  }
  // A copy would unlock the same level a second time.
  CGesperrteTextur(const CGesperrteTextur &) = delete;
  CGesperrteTextur & operator=(const CGesperrteTextur &) = delete;

  bool istGesperrt() const { return mGesperrt; }
  int getBreite() const { return static_cast<int>(mBeschreibung.Width); }
  int getHoehe() const { return static_cast<int>(mBeschreibung.Height); }

  D3DCOLOR pixel(int x, int y) const
  {
    const std::uint32_t bytes = bytesProPixel(mBeschreibung.Format);
    // Rows are Pitch bytes apart, which can be more than width times pixel size. With a pitch of
    // 1024 and 4 bytes per pixel, x = 3, y = 2 lies at 2048 + 12 = 2060.
    const std::uint8_t * stelle = static_cast<const std::uint8_t *>(mBereich.pBits) +
                                  static_cast<std::ptrdiff_t>(y) * mBereich.Pitch +
                                  static_cast<std::ptrdiff_t>(x) * bytes;
    D3DCOLOR argb = 0;
    formatNachArgb(mBeschreibung.Format, stelle, 1, &argb);
    return argb;
  }

private:
  IDirect3DTexture8 * mpTextur;
  D3DSURFACE_DESC mBeschreibung;
  D3DLOCKED_RECT mBereich;
  bool mGesperrt = false;
};
} // namespace

CGrafikObjekt3D::CGrafikObjekt3D(const CDateiName & name) : CGrafikObjekt(name), mTexturGroesse(0.0f, 0.0f) {}

// Shares texture, surface and mask with the template without adding a Direct3D reference.
// mTexturLoeschen is therefore false, so the copy does not release what it does not own; the
// texture has to be kept alive elsewhere while the copy is in use.
CGrafikObjekt3D::CGrafikObjekt3D(const CGrafikObjekt3D & vorlage)
  : CGrafikObjekt(vorlage),
    AGrafik3DKlient(vorlage),
    mpTextur(vorlage.mpTextur),
    mpDevice(vorlage.mpDevice),
    mpSurface(vorlage.mpSurface),
    mTransparentfarbe(vorlage.getTransparentfarbe()),
    mpTransparenzMaske(vorlage.mpTransparenzMaske),
    mTexturLoeschen(false),
    mTexturGroesse(vorlage.mTexturGroesse)
{
}

CGrafikObjekt3D::~CGrafikObjekt3D()
{
  // A target that ends must not stay the engine's target: its next drawing would go nowhere.
  if (existiertGrafik3D())
    getGrafik3D().vergesseZiel(this);
  if (!IstBackbuffer())
    gibTexturFrei();
}

IDirect3DTexture8 * CGrafikObjekt3D::getTextur() const { return mpTextur; }

IDirect3DSurface8 * CGrafikObjekt3D::getSurface() { return mpSurface; }

std::uint32_t CGrafikObjekt3D::getTransparentfarbe() const { return mTransparentfarbe; }

CFloatVektor2D CGrafikObjekt3D::getTexturGroesse() const { return mTexturGroesse; }

void CGrafikObjekt3D::setTexturLoeschen(bool loeschen) { mTexturLoeschen = loeschen; }

IDirect3DDevice8 * CGrafikObjekt3D::getDevice() const { return mpDevice; }

const std::uint8_t * CGrafikObjekt3D::getTransparenzMaske() const
{
  return mpTransparenzMaske ? mpTransparenzMaske->data() : nullptr;
}

// A set bit means visible. Without a mask the whole picture counts as solid, and that answer comes
// before the range check.
bool CGrafikObjekt3D::bistDuAnDieserStelleDurchsichtig(CIntvector2D punkt)
{
  if (!mpTransparenzMaske)
    return false;
  // Off the picture nothing is hit.
  if (!liegtImBild(punkt))
    return true;
  // Bits run row by row over the picture's width, the same order in which the mask is built: at
  // width 10, point 3,2 is bit 23.
  const std::size_t index = static_cast<std::size_t>(punkt.getY()) * static_cast<std::size_t>(getBreite()) +
                            static_cast<std::size_t>(punkt.getX());
  return !istBitGesetzt(*mpTransparenzMaske, index);
}

bool CGrafikObjekt3D::hatGrafikAnDieserStelleDieFarbe(CIntvector2D punkt, std::uint32_t farbe)
{
  std::uint32_t pixel = 0;
  if (!liegtImBild(punkt) || !lesePixel(punkt, pixel))
    return false;
  return (pixel & 0xFF000000u) == farbe;
}

bool CGrafikObjekt3D::lesePixel(const CIntvector2D & punkt, std::uint32_t & pixel)
{
  CGesperrteTextur gesperrt(mpTextur);
  // Checks against the texture's own size, since pixel() does no checking; on failure the caller's
  // value stays unchanged.
  if (!gesperrt.istGesperrt() || punkt.getX() >= gesperrt.getBreite() || punkt.getY() >= gesperrt.getHoehe() ||
      punkt.getX() < 0 || punkt.getY() < 0)
    return false;
  pixel = gesperrt.pixel(punkt.getX(), punkt.getY());
  return true;
}

void CGrafikObjekt3D::fuelle(const CRechteck & rechteck, std::uint32_t farbe)
{
  // gefuelltesRechteck paints whatever target is current, so this picture has to be bound first.
  // It stays bound afterwards, which textOut relies on for its scratch.
  if (existiertGrafik3D() && getGrafik3D().ZielGrafikFestlegen(this))
    getGrafik3D().gefuelltesRechteck(rechteck, farbe);
}

void CGrafikObjekt3D::clear()
{
  if (!existiertGrafik3D() || !getGrafik3D().ZielGrafikFestlegen(this))
    return;
  getGrafik3D().getDevice()->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
}

// The target is forgotten before the release. Otherwise mpZiel would still match this picture, and
// ZielGrafikFestlegen would take its shortcut without ever binding the new surface.
void CGrafikObjekt3D::restaurieren()
{
  if (!mTexturLoeschen)
    return;
  if (existiertGrafik3D())
    getGrafik3D().vergesseZiel(this);
  gibTexturFrei();
  erstelleTextur();
  if (mpTextur)
    mpTextur->GetSurfaceLevel(0, &mpSurface);
}

// Nulling both pointers lets this run again without a double release, for example from the
// destructor after restaurieren.
void CGrafikObjekt3D::gibTexturFrei()
{
  if (!mTexturLoeschen)
    return;
  if (mpSurface)
    mpSurface->Release();
  if (mpTextur)
    mpTextur->Release();
  mpSurface = nullptr;
  mpTextur = nullptr;
}

// Rounds each edge up to a power of two: 500 becomes 512, 20 becomes 32, 512 stays, and 0 gives 1.
// The last step tried is 65536; a larger edge keeps its former value.
void CGrafikObjekt3D::berechneTexturGroesse()
{
  auto kante = [](int groesse, float bisher) {
    for (int t = 1; t < 100000; t *= 2)
      if (groesse <= t)
        return static_cast<float>(t);
    return bisher;
  };
  mTexturGroesse.setX(kante(getBreite(), mTexturGroesse.getX()));
  mTexturGroesse.setY(kante(getHoehe(), mTexturGroesse.getY()));
}

// Pixels the texture does not cover, or all of them when it cannot be locked, keep a cleared bit
// and so count as transparent. The index uses the picture's width, not the texture's, to agree
// with bistDuAnDieserStelleDurchsichtig.
CGrafikObjekt3D::TMaske CGrafikObjekt3D::erstellePNGTransparenzMaske(IDirect3DTexture8 * textur)
{
  const int breite = std::max(getBreite(), 0);
  const int hoehe = std::max(getHoehe(), 0);
  TMaske maske = leereMaske(static_cast<std::uint32_t>(breite), static_cast<std::uint32_t>(hoehe));
  CGesperrteTextur gesperrt(textur);
  if (!gesperrt.istGesperrt())
    return maske;
  const D3DCOLOR schluessel = mTransparentfarbe & 0x00FFFFFFu;
  const int b = std::min(breite, gesperrt.getBreite());
  const int h = std::min(hoehe, gesperrt.getHoehe());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < b; ++x)
    {
      const D3DCOLOR p = gesperrt.pixel(x, y);
      // Loading turned the key's pixels into transparent black, whatever the key's colour was.
      if (p != schluessel && p != 0)
        setzeBit(*maske, static_cast<std::size_t>(y) * static_cast<std::size_t>(breite) + static_cast<std::size_t>(x));
    }
  return maske;
}

CGrafikObjekt3D::TMaske CGrafikObjekt3D::erstelleBMPTransparenzMaske(std::uint32_t breite, std::uint32_t hoehe,
                                                                      BITMAP *)
{
  return leereMaske(breite, hoehe);
}

// Device and size have to be set before the texture is made from them. GetSurfaceLevel adds a
// reference, which gibTexturFrei gives back; without a texture the surface stays null and the
// engine refuses the picture as a target.
void CGrafikObjekt3D::richteZeichenflaecheEin(int breite, int hoehe, std::uint32_t farbe, bool maske)
{
  mTexturLoeschen = true;
  mpDevice = existiertGrafik3D() ? getGrafik3D().getDevice() : nullptr;
  setGroesse(breite, hoehe);
  mAusschnitt = CRechteck(0, 0, breite, hoehe);
  mTransparentfarbe = farbe;
  mIstZeichenflaeche = true;
  mIstBackbuffer = false;
  if (maske && farbe != 0)
    mpTransparenzMaske = erstelleBMPTransparenzMaske(static_cast<std::uint32_t>(std::max(breite, 0)),
                                                     static_cast<std::uint32_t>(std::max(hoehe, 0)), nullptr);
  erstelleTextur();
  if (mpTextur)
    mpTextur->GetSurfaceLevel(0, &mpSurface);
  berechneTexturGroesse();
}

void CGrafikObjekt3D::erstelleZeichenflaechenTextur(D3DFORMAT format)
{
  if (getBreite() <= 0 || getHoehe() <= 0)
  {
    CLog::fehler("Zeichenflaeche " + std::to_string(getBreite()) + "x" + std::to_string(getHoehe()) +
                 " hat keine Flaeche; keine Textur");
    return;
  }
  if (!mpDevice)
    return;
  // Direct3D allows render-target textures only in the default pool. A single level is enough, as
  // only level 0 is drawn onto.
  D3DXCreateTexture(mpDevice, static_cast<std::uint32_t>(getBreite()), static_cast<std::uint32_t>(getHoehe()), 1,
                    D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT, &mpTextur);
}
