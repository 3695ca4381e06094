#pragma once

#include "gui/drawing/IAufsteller.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"
#include "simulation/map/CMapPosition.h"

#include <list>
#include <map>
#include <memory>
#include <vector>

class CRechteck;

// One picture standing at many places of the map, as many times on one field as it is added there
// (three trees of the same picture on one field are three instances). It owns an inner billboard of
// a chosen kind and forwards every billboard operation to it; the instances are kept by field in a
// 255 × 255 grid, so the drawer gathers the visible ones from the map section without walking the
// whole map. Unlike CAufstellerMitPositionen, a field is never limited to one position.
class PAVRIN_API CAufstellerGruppe : public IAufsteller, public KSpielAnsichtEngine
{
public:
  static constexpr int mcRasterGroesse = 255;

  // The kind numbers of KSpielAnsichtEngine; another number leaves no inner billboard, and every
  // operation then does nothing (getters give null, 0 or the origin).
  explicit CAufstellerGruppe(int art);
  CAufstellerGruppe(const CAufstellerGruppe &) = delete;
  CAufstellerGruppe & operator=(const CAufstellerGruppe &) = delete;
  ~CAufstellerGruppe() override;

  void malen(IDirect3DDevice8 * device) const override;
  IDirect3DTexture8 * getTextur() override;
  void setReferenzPunkt(const CFloatVektor2D & punkt) override;
  void setReferenzPunktGebaeude(int felder) override;
  void setGrafik(const IGrafikObjekt * grafik) override;
  void setAnimation(const CAnimation * animation) override;
  void setAnimationsPhase(int phase) override;
  void setFarbe(std::uint32_t argb) override;
  SKnotenDaten * getArray() const override;
  const CAnimation * getAnimation() const override;
  const IGrafikObjekt * getGrafik() const override;
  int getAnzahlKnotenProAufsteller() const override;
  const CFloatVektor2D & getReferenzPunkt() const override;
  void berechneKnoten(float zVersatz) override;

  // Adds a copy to the cell of the position's field; a field outside the grid is refused with a
  // log line.
  void fuegeHinzu(const CMapPosition & position);
  // Every instance; the visible list keeps its copies until leereSichtbare.
  void leereAlle();
  void leereSichtbare();
  // Appends, rows ascending, columns ascending within a row and instances in the order they were
  // added, every instance with max(x, 0) ≤ column < min(right, 255) and max(y, 0) ≤ row <
  // min(bottom, 255), right and bottom being the rectangle's last column and row.
  void berechneSichtbare(const CRechteck & bereich);
  const std::list<CMapPosition> & getSichtbare() const { return mSichtbare; }
  std::size_t getAnzahl() const { return mAnzahl; }

private:
  std::unique_ptr<IAufsteller> mpAufsteller;           // the inner billboard; null for an unknown kind
  std::map<int, std::vector<CMapPosition>> mInstanzen; // by cell x + y × 255, only cells that hold any
  std::list<CMapPosition> mSichtbare;
  std::size_t mAnzahl = 0;
};
