#pragma once

#include "foundation/ISchnittstelle.h"
#include "graphics/QuilbeckAPI.h"
#include "platform/windows/Rechteck.h"

#include <cstdint>
#include <string>

class CDateiName;
class CGrafikObjektFabrik;
class CIntvector2D;
class CRechteck;
class IGrafikObjekt;

// The drawing interface: every screen, view and drawer draws and makes its pictures only through it.
// Colours are 32-bit ARGB; 0xFFFFFFFF draws a picture unchanged. Rectangles are CRechteck (left,
// top, width, height). The pictures handed out belong to the engine's factory: callers hold them by
// reference and give them back with recycleGrafikObjekt, never deleting them.
class QUILBECK_API IGrafik : public ISchnittstelle
{
public:
  IGrafik() = default;
  IGrafik(const IGrafik &) = default;
  IGrafik & operator=(const IGrafik &) = default;
  ~IGrafik() override {}

  // Draws the picture onto the back buffer into `ziel`, stretched when the sizes differ.
  virtual void kopiereGrafikAufBackbuffer(const IGrafikObjekt & quelle, const CRechteck & ziel) = 0;
  // The whole picture at (x, y), clipped to the whole target.
  virtual void malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, std::uint32_t farbe) = 0;
  // The cut-out `ausschnitt` of `quelle` with its top-left corner at (x, y) of `ziel`; nothing is
  // drawn outside `klipp` (target coordinates).
  virtual void malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, const CRechteck * ausschnitt,
                     const CRechteck * klipp, std::uint32_t farbe) = 0;
  // As malen, the factors counting source pixels per target pixel: 2.0 draws at half size.
  virtual void malenSkaliert(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, float x, float y,
                             const CRechteck * ausschnitt, const CRechteck * klipp, float skalierungX,
                             float skalierungY, std::uint32_t farbe) = 0;
  // Writes the text laid out by the DT_ flags of `format` in the font of height `groesse` pixels;
  // returns the text's height as the font reports it, 0 when nothing was measured.
  virtual int textOut(IGrafikObjekt & ziel, std::wstring text, const CIntvector2D & position, std::uint32_t farbe,
                      const CRechteck * klipp, std::uint32_t format, std::uint32_t groesse) = 0;
  // Right and bottom hold the text's width and height in that font; left and top are 0.
  virtual RECT getTextAusmasse(std::wstring text, std::uint32_t groesse) = 0;
  // Shows the finished frame.
  virtual void refresh() = 0;
  virtual int getAufloesungX() const = 0;
  virtual int getAufloesungY() const = 0;
  virtual void setMausPosition(int x, int y) = 0;
  virtual void mausZeigerSichtbar(bool sichtbar) = 0;
  virtual CGrafikObjektFabrik * getGrafikObjektFabrik() = 0;
  // A picture from a file (the name may begin with a path variable). `farbe` is the colour key that
  // loading turns transparent (0 for none); `maske` builds a mask for hit tests (only with a key);
  // `ausschnitt` is the part of the file to use, null for all of it.
  virtual IGrafikObjekt & produziereGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe, bool maske,
                                                         const CRechteck * ausschnitt) = 0;
  virtual IGrafikObjekt & produziereGrafikObjektAusDatei(const CDateiName & name, std::uint32_t farbe, bool maske,
                                                         const CRechteck * ausschnitt) = 0;
  // An empty drawing surface without alpha.
  virtual IGrafikObjekt & produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske) = 0;
  // An empty drawing surface with alpha.
  virtual IGrafikObjekt & produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t farbe, bool maske) = 0;
  // Gives a picture back; it ends when its last user gave it back.
  virtual void recycleGrafikObjekt(IGrafikObjekt * objekt) = 0;
};
