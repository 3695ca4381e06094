#include "graphics/CQuilbeckManager.h"

#include "graphics/AQuilbeckManagerKlient.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CTestGrafik.h"

CQuilbeckManager::CQuilbeckManager(HWND fenster, int breite, int hoehe, int farbtiefe, bool fenstermodus)
{
  AQuilbeckManagerKlient::setQuilbeckManager(this);
  auto grafik = std::make_unique<CGrafik3D>(fenster, breite, hoehe, farbtiefe, fenstermodus);
  mpGrafik3D = grafik.get();
  mpGrafikEngine = std::move(grafik);
}

CQuilbeckManager::CQuilbeckManager()
{
  AQuilbeckManagerKlient::setQuilbeckManager(this);
  mpGrafikEngine = std::make_unique<CTestGrafik>(800, 600, 32);
}

CQuilbeckManager::~CQuilbeckManager()
{
  // The engine first: its pictures may still reach the clock and the manager while they end.
  mpGrafikEngine.reset();
  mpGrafik3D = nullptr;
  // Clients must find no manager afterwards rather than one that is gone.
  if (AQuilbeckManagerKlient::getQuilbeckManager() == this)
    AQuilbeckManagerKlient::setQuilbeckManager(nullptr);
}

void CQuilbeckManager::schritt() { mTakt.schritt(); }

IGrafik * CQuilbeckManager::getGrafikEngine() { return mpGrafikEngine.get(); }

CGrafik3D * CQuilbeckManager::getGrafikEngine3D() { return mpGrafik3D; }
