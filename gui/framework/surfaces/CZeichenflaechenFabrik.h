#pragma once

#include "gui/framework/PavrinAPI.h"

#include <list>
#include <memory>

class CFloatVektor2D;
class CPavrinManager;
class CRechteck;
class CZeichenflaeche;

// Makes and ends every drawing surface. Each surface made stays in one list (by kind, in the order
// made) until it is given back, which deletes it at once; a real surface's render target goes back to
// the engine with it. The null and back-buffer surfaces exist once and live as long as the factory.
// The factory must end while the graphics engine still exists.
class PAVRIN_API CZeichenflaechenFabrik
{
public:
  explicit CZeichenflaechenFabrik(CPavrinManager & manager);
  virtual ~CZeichenflaechenFabrik();
  CZeichenflaechenFabrik(const CZeichenflaechenFabrik &) = delete;
  CZeichenflaechenFabrik & operator=(const CZeichenflaechenFabrik &) = delete;

  CZeichenflaeche & produziereRealeZeichenflaeche(int breite, int hoehe, const CFloatVektor2D & skalierung);
  CZeichenflaeche & produziereRealeZeichenflaecheARGB(int breite, int hoehe, const CFloatVektor2D & skalierung);
  CZeichenflaeche & produziereVirtuelleZeichenflaeche(CZeichenflaeche & fremd, const CRechteck & rechteck,
                                                      const CFloatVektor2D & skalierung);
  // Deletes the surface (not the null or back-buffer one) and points the caller's pointer at the null
  // surface. A surface must not be given back twice.
  void recycleZeichenflaeche(CZeichenflaeche ** ppZeichenflaeche);
  // Deletes every surface made; only when no view uses one any more.
  void recycleAlleZeichenflaechen();
  CZeichenflaeche & getNullZeichenflaeche() { return *mpNullZeichenflaeche; }
  CZeichenflaeche & getBackbufferZeichenflaeche() { return *mpBackbufferZeichenflaeche; }
  CPavrinManager & getPavrinManager() { return *mpPavrinManager; }

  std::size_t getAnzahlVirtuelle() const { return mVirtuelleZeichenflaechen.size(); }
  std::size_t getAnzahlReale() const { return mRealeZeichenflaechen.size(); }
  std::size_t getAnzahlRealeARGB() const { return mRealeZeichenflaechenARGB.size(); }

private:
  CPavrinManager * mpPavrinManager;
  std::list<CZeichenflaeche *> mVirtuelleZeichenflaechen; // owned
  std::list<CZeichenflaeche *> mRealeZeichenflaechen; // owned
  std::list<CZeichenflaeche *> mRealeZeichenflaechenARGB; // owned
  std::unique_ptr<CZeichenflaeche> mpNullZeichenflaeche;
  std::unique_ptr<CZeichenflaeche> mpBackbufferZeichenflaeche;
};
