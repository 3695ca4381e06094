#pragma once

#include "graphics/IGrafik.h"
#include "graphics/QuilbeckAPI.h"

#include <memory>

class CFloatRechteck;

// The common part of the drawing engines: the screen resolution, the short drawing overloads in
// terms of the full ones, the producing and recycling of pictures through the engine's factory,
// and the clipping that every draw goes through.
class QUILBECK_API CGrafik : public IGrafik
{
public:
  CGrafik(int aufloesungX, int aufloesungY, int farbtiefe);
  CGrafik(const CGrafik &) = delete;
  CGrafik & operator=(const CGrafik &) = delete;
  ~CGrafik() override;

  using IGrafik::malen;
  using IGrafik::malenSkaliert;

  // The whole of `quelle`, clipped to the whole of `ziel`.
  void malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, std::uint32_t farbe) override;
  int getAufloesungX() const override;
  int getAufloesungY() const override;
  void setMausPosition(int x, int y) override;
  void mausZeigerSichtbar(bool sichtbar) override;
  CGrafikObjektFabrik * getGrafikObjektFabrik() override;
  IGrafikObjekt & produziereGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe, bool maske,
                                                 const CRechteck * ausschnitt) override;
  IGrafikObjekt & produziereGrafikObjektAusDatei(const CDateiName & name, std::uint32_t farbe, bool maske,
                                                 const CRechteck * ausschnitt) override;
  IGrafikObjekt & produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override;
  IGrafikObjekt & produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override;
  void recycleGrafikObjekt(IGrafikObjekt * objekt) override;

  // The cut-out clipped to the whole of `ziel`.
  virtual void malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, const CRechteck * ausschnitt,
                     std::uint32_t farbe);
  // The whole of `quelle` scaled, clipped to the whole of `ziel`.
  virtual void malenSkaliert(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, float x, float y, float skalierungX,
                             float skalierungY, std::uint32_t farbe);
  // The cut-out scaled, clipped to the whole of `ziel`.
  virtual void malenSkaliert(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, float x, float y,
                             const CRechteck * ausschnitt, float skalierungX, float skalierungY, std::uint32_t farbe);

protected:
  // Clips the cut-out, placed with its top-left corner at (x, y), against `klipp`: `quelle` receives
  // the part of the cut-out to draw (edges as coordinates, right and bottom exclusive) and (x, y)
  // where it lands. False, with x and y unchanged, when nothing is left to draw. Neither rectangle
  // may be null.
  static bool klippEs(int & x, int & y, const CRechteck * ausschnitt, const CRechteck * klipp, RECT & quelle);
  // The same for a scaled draw: the drawn size is the cut-out's divided by the factors. `quelle` is
  // widened to whole pixels and the factors raised in proportion, so the drawn size stays exact.
  static bool klippEsSkaliert(float & x, float & y, const CRechteck * ausschnitt, const CRechteck * klipp,
                              float & skalierungX, float & skalierungY, RECT & quelle);

  int mAufloesungX;
  int mAufloesungY;
  int mFarbtiefe;
  int mMausX = 0;
  int mMausY = 0;
  bool mMausSichtbar = false;
  // Made by the derived engine, which also decides when it goes: its pictures may need the device.
  std::unique_ptr<CGrafikObjektFabrik> mpGrafikObjektFabrik;
};
