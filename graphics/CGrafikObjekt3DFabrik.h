#pragma once

#include "graphics/AGrafik3DKlient.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/QuilbeckAPI.h"

// The picture factory of the Direct3D engine: file pictures, drawing surfaces and the back-buffer
// picture, which it owns. Made by the engine once its device exists.
class QUILBECK_API CGrafikObjekt3DFabrik : public CGrafikObjektFabrik, public AGrafik3DKlient
{
public:
  // Every back buffer of the chain starts cleared to transparent black.
  CGrafikObjekt3DFabrik();
  ~CGrafikObjekt3DFabrik() override;

  IGrafikObjekt * erzeugeGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe, bool maske) override;
  // `vorlage` must be a file picture; null otherwise.
  IGrafikObjekt * erzeugeKopie(IGrafikObjekt * vorlage) override;
  IGrafikObjekt & produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override;
  IGrafikObjekt & produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t farbe, bool maske) override;
};
