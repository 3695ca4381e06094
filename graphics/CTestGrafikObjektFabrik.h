#pragma once

#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/QuilbeckAPI.h"

class CTestGrafik;

// The picture factory of the window-less engine: plain pictures without texture, listed and ended
// like any other.
class QUILBECK_API CTestGrafikObjektFabrik : public CGrafikObjektFabrik
{
public:
  explicit CTestGrafikObjektFabrik(CTestGrafik * besitzer);

  // Colour and mask are ignored: there is nothing to load.
  IGrafikObjekt * erzeugeGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe, bool maske) override;
  IGrafikObjekt * erzeugeKopie(IGrafikObjekt * vorlage) override;
  ~CTestGrafikObjektFabrik() override;
  // The same as an ARGB surface.
  IGrafikObjekt & produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override;
  // A picture "noch_kein_Name" of that size, cut to all of it.
  IGrafikObjekt & produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override;
  // There is no back buffer: the null picture stands for it.
  IGrafikObjekt * getBackbufferGrafikObjekt() override;

  CTestGrafik * getBesitzer() const { return mpBesitzer; }

private:
  CTestGrafik * mpBesitzer;
};
