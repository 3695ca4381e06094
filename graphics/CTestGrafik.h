#pragma once

#include "graphics/IGrafik.h"
#include "graphics/QuilbeckAPI.h"

#include <memory>

class CTestGrafikObjektFabrik;

// The drawing engine of a graphics module without a window: it draws nothing, measures no text and
// hands out plain pictures, so that code which loads pictures and animation types runs without a
// device. Every picture stays until the engine ends.
class QUILBECK_API CTestGrafik : public IGrafik
{
public:
  // The size and colour depth are not kept: the engine reports a resolution of 0 by 0.
  CTestGrafik(int breite, int hoehe, int farbtiefe);
  ~CTestGrafik() override;
  CTestGrafik(const CTestGrafik &) = delete;
  CTestGrafik & operator=(const CTestGrafik &) = delete;

  void kopiereGrafikAufBackbuffer(const IGrafikObjekt & quelle, const CRechteck & ziel) override;
  void malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, std::uint32_t farbe) override;
  void malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, const CRechteck * ausschnitt,
             const CRechteck * klipp, std::uint32_t farbe) override;
  void malenSkaliert(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, float x, float y,
                     const CRechteck * ausschnitt, const CRechteck * klipp, float skalierungX, float skalierungY,
                     std::uint32_t farbe) override;
  // 0: nothing is measured.
  int textOut(IGrafikObjekt & ziel, std::wstring text, const CIntvector2D & position, std::uint32_t farbe,
              const CRechteck * klipp, std::uint32_t format, std::uint32_t groesse) override;
  // The empty rectangle.
  RECT getTextAusmasse(std::wstring text, std::uint32_t groesse) override;
  void refresh() override;
  int getAufloesungX() const override;
  int getAufloesungY() const override;
  void setMausPosition(int x, int y) override;
  void mausZeigerSichtbar(bool sichtbar) override;
  CGrafikObjektFabrik * getGrafikObjektFabrik() override;
  // A new picture at every call (there is no pool), cut to `ausschnitt` when one is given.
  IGrafikObjekt & produziereGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe, bool maske,
                                                 const CRechteck * ausschnitt) override;
  IGrafikObjekt & produziereGrafikObjektAusDatei(const CDateiName & name, std::uint32_t farbe, bool maske,
                                                 const CRechteck * ausschnitt) override;
  IGrafikObjekt & produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override;
  IGrafikObjekt & produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override;
  // Keeps the picture: they all end with the engine.
  void recycleGrafikObjekt(IGrafikObjekt * objekt) override;

  virtual void malenSkaliert(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, float x, float y, float skalierungX,
                             float skalierungY, std::uint32_t farbe);

  CTestGrafikObjektFabrik * getTestGrafikObjektFabrik();

private:
  std::unique_ptr<CTestGrafikObjektFabrik> mpFabrik;
};
