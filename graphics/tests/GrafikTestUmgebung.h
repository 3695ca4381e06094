#pragma once

// Test-only: a temporary data root, a program window and the graphics engine on it, as the program
// makes them; and the pixels of a picture read back from the device.

#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/COriginalGrafikGroessen.h"
#include "graphics/CQuilbeckManager.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/d3d/IDirect3DSurface8.h"
#include "platform/d3d/tests/TestGeraet.h"
#include "platform/windows/CProgrammFenster.h"

#include <memory>
#include <string>
#include <vector>

// The pixels of a surface with the width of one row.
struct SPixel
{
  std::vector<D3DCOLOR> farben;
  int breite = 0;
  int hoehe = 0;

  D3DCOLOR bei(int x, int y) const { return farben[static_cast<std::size_t>(y) * breite + x]; }
  // The smallest rectangle (right and bottom exclusive) around the pixels whose colour is not black.
  RECT umrissNichtSchwarz() const { return umriss(farben, breite, RECT{0, 0, breite, hoehe}, nichtSchwarz); }
};

class CGrafikTestUmgebung
{
public:
  CGrafikTestUmgebung()
  {
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg",
                     "{\n%ConfigDir% = benutzer/config/\n%Grafiken% = grafik/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    CHelfer::reset();
    COriginalGrafikGroessen::reset();
  }
  ~CGrafikTestUmgebung()
  {
    mManager.reset();
    mFenster.reset();
    COriginalGrafikGroessen::reset();
    CHelfer::reset();
    CPfadeVerzeichnis::zuruecksetzen();
  }
  CGrafikTestUmgebung(const CGrafikTestUmgebung &) = delete;
  CGrafikTestUmgebung & operator=(const CGrafikTestUmgebung &) = delete;

  // Empty on success, else what failed.
  std::string starte(int breite = 320, int hoehe = 240)
  {
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("Test", breite, hoehe, true, fehler);
    if (!mFenster)
      return fehler;
    mManager = std::make_unique<CQuilbeckManager>(mFenster->getHandle(), breite, hoehe, 16, true);
    grafik = mManager->getGrafikEngine3D();
    if (!grafik || !grafik->istBereit())
      return "Grafik nicht bereit";
    return "";
  }

  SPixel lies(IDirect3DSurface8 * flaeche) const
  {
    SPixel p;
    D3DSURFACE_DESC beschreibung;
    if (!flaeche || FAILED(flaeche->GetDesc(&beschreibung)))
      return p;
    grafik->getDevice()->lesePixel(flaeche, p.farben);
    p.breite = static_cast<int>(beschreibung.Width);
    p.hoehe = static_cast<int>(beschreibung.Height);
    return p;
  }
  SPixel lies(IGrafikObjekt & bild) const { return lies(dynamic_cast<CGrafikObjekt3D &>(bild).getSurface()); }

  // A drawing surface with alpha, filled with one colour.
  IGrafikObjekt & flaeche(int breite, int hoehe, D3DCOLOR farbe)
  {
    IGrafikObjekt & f = grafik->produziereGrafikObjektARGB(breite, hoehe, 0, false);
    f.fuelle(CRechteck(0, 0, breite, hoehe), farbe);
    return f;
  }

  const CTestDatenWurzel & wurzel() const { return mWurzel; }
  CQuilbeckManager * manager() { return mManager.get(); }
  void beendeManager()
  {
    mManager.reset();
    grafik = nullptr;
  }

  CGrafik3D * grafik = nullptr;

private:
  CTestDatenWurzel mWurzel;
  std::unique_ptr<CProgrammFenster> mFenster;
  std::unique_ptr<CQuilbeckManager> mManager;
};
