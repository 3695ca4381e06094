#pragma once

#include "gui/drawing/IAufsteller.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"

#include <memory>

// A billboard that stands for an inner billboard of a chosen kind and forwards every billboard
// operation to it; what it adds is where that one picture stands, which its derived classes keep.
class PAVRIN_API AAufstellerHuelle : public IAufsteller, public KSpielAnsichtEngine
{
public:
  AAufstellerHuelle(const AAufstellerHuelle &) = delete;
  AAufstellerHuelle & operator=(const AAufstellerHuelle &) = delete;
  ~AAufstellerHuelle() override;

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

protected:
  // The kind numbers of KSpielAnsichtEngine; another number leaves no inner billboard (logged under
  // `name`), and every operation then does nothing (getters give null, 0 or the origin).
  AAufstellerHuelle(int art, const char * name);

private:
  std::unique_ptr<IAufsteller> mpAufsteller; // the inner billboard; null for an unknown kind
};
