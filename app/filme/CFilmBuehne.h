#pragma once

// The stage both films play on: a window of their own with the drawing device, a sprite, fonts and
// music. A film hands `spiele` a function that draws one frame for a moment of the film; the film
// ends when that function says it is over, on any key or mouse button, or when its window is
// closed. The films run in the data root, like the game that starts them, and find the game's
// pictures and music through the path register. Nothing here knows the game's simulation.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CProgrammFenster;
class ID3DXFont;
class ID3DXSprite;
class IDirect3D8;
class IDirect3DDevice8;
class IDirect3DTexture8;
class IGraphBuilder;
class IMediaControl;
class IBaseFilter;

class CFilmBuehne
{
public:
  static constexpr int mcBreite = 800;
  static constexpr int mcHoehe = 600;

  // A picture of the game as a texture, with its own size in pixels.
  struct SBild
  {
    IDirect3DTexture8 * textur = nullptr; // owned by the stage
    int breite = 0;
    int hoehe = 0;
  };

  CFilmBuehne();
  ~CFilmBuehne();
  CFilmBuehne(const CFilmBuehne &) = delete;
  CFilmBuehne & operator=(const CFilmBuehne &) = delete;

  // Window and device; false with a German reason in `fehler`.
  bool erstelle(const std::string & titelUtf8, std::string & fehler);
  // The first track of the game's main music list, played while the film runs; silent without an
  // audio device or track.
  void spieleMusik();
  // A picture file of the data root (a name with path variables); an empty picture when it is missing.
  SBild ladeBild(const std::string & datei);
  // Every picture ending in ".png" in a folder of the data root (a path variable), in name order.
  std::vector<SBild> ladeBilderAus(const std::string & ordner, std::size_t hoechstens);
  // A font of the configured face at this cell height in pixels.
  ID3DXFont * schrift(int hoehe, bool fett);

  ID3DXSprite * getSprite() { return mpSprite; }
  IDirect3DDevice8 * getGeraet() { return mpGeraet; }

  // Shows frames until `bild` answers false (the film is over) or the viewer ends it; `bild` gets the
  // seconds since the film began and draws inside an open scene on a cleared back buffer.
  void spiele(const std::function<bool(float sekunden)> & bild);

private:
  void beendeMusik();

  std::unique_ptr<CProgrammFenster> mpFenster;
  IDirect3D8 * mpD3d = nullptr;
  IDirect3DDevice8 * mpGeraet = nullptr;
  ID3DXSprite * mpSprite = nullptr;
  std::vector<ID3DXFont *> mSchriften;
  std::vector<IDirect3DTexture8 *> mTexturen;
  IGraphBuilder * mpGraph = nullptr;
  IMediaControl * mpSteuerung = nullptr;
  IBaseFilter * mpQuelle = nullptr;
  bool mComBereit = false;
};
