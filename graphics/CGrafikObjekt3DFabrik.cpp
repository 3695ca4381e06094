/*
 * Supplies the Direct3D picture classes to the pool in CGrafikObjektFabrik. File pictures and
 * their copies are returned unlisted, because the base class lists them together with the request
 * they were made for. Drawing surfaces are listed here without a request, so each call makes one
 * of its own. The back-buffer picture is made with the factory and stays outside the list.
 */
#include "graphics/CGrafikObjekt3DFabrik.h"

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "graphics/CARGBGrafikObjekt3D.h"
#include "graphics/CBackbufferGrafikObjekt3D.h"
#include "graphics/CDateiGrafikObjekt3D.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CRGBGrafikObjekt3D.h"
#include "platform/d3d/IDirect3DDevice8.h"

// Present moves the chain on to its next buffer, so clear, Present, clear covers two buffers, and
// the flag adds a further Present and clear for a third. Without a device the picture still
// exists, but nothing is cleared.
CGrafikObjekt3DFabrik::CGrafikObjekt3DFabrik()
{
  auto backbuffer = std::make_unique<CBackbufferGrafikObjekt3D>();
  IDirect3DDevice8 * geraet = nullptr;
  if (existiertGrafik3D())
  {
    backbuffer->setAusschnitt(CRechteck(0, 0, getGrafik3D().getAufloesungX(), getGrafik3D().getAufloesungY()));
    geraet = getGrafik3D().getDevice();
  }
  mpBackbufferGrafikObjekt = std::move(backbuffer);
  if (geraet == nullptr)
    return;
  mpBackbufferGrafikObjekt->clear();
  geraet->Present(nullptr, nullptr, nullptr, nullptr);
  mpBackbufferGrafikObjekt->clear();
  if (CHelfer::istGlobalesFlagGesetzt("TripleBuffering"))
  {
    geraet->Present(nullptr, nullptr, nullptr, nullptr);
    mpBackbufferGrafikObjekt->clear();
  }
}

CGrafikObjekt3DFabrik::~CGrafikObjekt3DFabrik() { mpBackbufferGrafikObjekt.reset(); }

IGrafikObjekt * CGrafikObjekt3DFabrik::erzeugeGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe,
                                                                   bool maske)
{
  return new CDateiGrafikObjekt3D(name, farbe, maske);
}

IGrafikObjekt * CGrafikObjekt3DFabrik::erzeugeKopie(IGrafikObjekt * vorlage)
{
  // The cast gives null for a null pointer as well as for another kind of picture; either way
  // neueKopie falls back to the null picture.
  auto * datei = dynamic_cast<CDateiGrafikObjekt3D *>(vorlage);
  if (datei == nullptr)
  {
    CLog::fehler("Bildervorrat: nur Bilder aus Dateien lassen sich kopieren");
    return nullptr;
  }
  return new CDateiGrafikObjekt3D(*datei);
}

IGrafikObjekt & CGrafikObjekt3DFabrik::produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske)
{
  auto * flaeche = new CRGBGrafikObjekt3D(breite, hoehe, farbe, maske);
  nimmAuf(flaeche);
  return *flaeche;
}

IGrafikObjekt & CGrafikObjekt3DFabrik::produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t farbe,
                                                                  bool maske)
{
  auto * flaeche = new CARGBGrafikObjekt3D(breite, hoehe, farbe, maske);
  nimmAuf(flaeche);
  return *flaeche;
}
