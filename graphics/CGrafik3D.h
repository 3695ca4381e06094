#pragma once

#include "graphics/AGrafik3DKlient.h"
#include "graphics/CGrafik.h"
#include "graphics/QuilbeckAPI.h"
#include "platform/d3d/D3DTypen.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <system_error>

class CGrafikObjekt3D;
class ID3DXFont;
class ID3DXSprite;
class IDirect3D8;
class IDirect3DDevice8;
class IDirect3DSurface8;

// The drawing engine on the Direct3D device of the program window. Pictures are drawn as sprites
// onto other pictures or the back buffer; consecutive drawings onto the same target share one scene
// and one sprite batch, which is only closed when the target changes. Text goes through one font
// per size, made on first use.
//
// When the device cannot be made the engine says so in the log and in istBereit(); it then draws
// nothing, and the program stops.
class QUILBECK_API CGrafik3D : public CGrafik
{
public:
  CGrafik3D(HWND fenster, int breite, int hoehe, int farbtiefe, bool fenstermodus);
  ~CGrafik3D() override;
  CGrafik3D(const CGrafik3D &) = delete;
  CGrafik3D & operator=(const CGrafik3D &) = delete;

  using CGrafik::malen;
  using CGrafik::malenSkaliert;

  // Whether the device, its back buffer and the sprite were made.
  bool istBereit() const;

  IDirect3DDevice8 * getDevice() const;
  IDirect3DSurface8 * getBackBufferSurface();

  // Makes `ziel` the render target and opens a scene on it; null closes the open scene and leaves
  // no target. The same target again changes nothing. False when `ziel` cannot be drawn onto (it
  // has no render-target surface, or there is no device); then no target is left.
  bool ZielGrafikFestlegen(CGrafikObjekt3D * ziel);
  // Fills the rectangle of whatever target is current.
  void gefuelltesRechteck(const CRechteck & r, std::uint32_t farbe);
  // A picture that ends while it is the render target is forgotten, its scene closed.
  void vergesseZiel(const CGrafikObjekt3D * objekt);
  CGrafikObjekt3D * getZielGrafik() const { return mpZiel; }

  // Scenes opened since construction: one per change of the render target.
  std::uint32_t getAnzahlSzenen() const { return mAnzahlSzenen; }
  // Fonts made so far, one per text size.
  std::size_t getAnzahlSchriften() const { return mSchriften.size(); }

  void kopiereGrafikAufBackbuffer(const IGrafikObjekt & quelle, const CRechteck & ziel) override;
  void malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, const CRechteck * ausschnitt,
             const CRechteck * klipp, std::uint32_t farbe) override;
  void malenSkaliert(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, float x, float y,
                     const CRechteck * ausschnitt, const CRechteck * klipp, float skalierungX, float skalierungY,
                     std::uint32_t farbe) override;
  int textOut(IGrafikObjekt & ziel, std::wstring text, const CIntvector2D & position, std::uint32_t farbe,
              const CRechteck * klipp, std::uint32_t format, std::uint32_t groesse) override;
  RECT getTextAusmasse(std::wstring text, std::uint32_t groesse) override;
  // Presents the back buffer.
  void refresh() override;

  // Writes the back buffer as it stands into a PNG file (a check of what the program shows).
  // False with the system's reason when there is nothing to read or the file cannot be written.
  bool speichereBackbufferAlsPNG(const std::string & pfadUtf8, std::error_code & fehler);

private:
  bool erstelleGeraet(HWND fenster, bool fenstermodus);
  void meldeFehler(const std::string & text);
  void SzeneAnfangen();
  void SzeneBeenden();
  static CGrafikObjekt3D * castGrafikObjekt3D(IGrafikObjekt * objekt);
  static const CGrafikObjekt3D * castGrafikObjekt3D(const IGrafikObjekt * objekt);
  // The font of that size, made when missing; null when it cannot be made.
  ID3DXFont * stelleSchriftDXZurVerfuegung(int groesse);
  static LOGFONTA erstelleLogFont(int groesse, const std::string & name);
  // The text scratch, made larger when the text does not fit.
  IGrafikObjekt * gibTextFlaeche(int breite, int hoehe);

  D3DFORMAT mAnzeigeFormat = D3DFMT_UNKNOWN;
  IDirect3D8 * mpD3D = nullptr;
  IDirect3DDevice8 * mpDevice = nullptr;
  IDirect3DSurface8 * mpBackBuffer = nullptr;
  ID3DXSprite * mpSprite = nullptr;
  CGrafikObjekt3D * mpZiel = nullptr;
  std::map<std::uint32_t, ID3DXFont *> mSchriften;
  std::set<std::uint32_t> mFehlendeSchriften; // sizes whose font could not be made (reported once)
  IGrafikObjekt * mpTextFlaeche = nullptr;
  bool mSzeneOffen = false;
  std::uint32_t mAnzahlSzenen = 0;
};
