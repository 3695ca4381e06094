#pragma once

#include "foundation/CFloatVektor3D.h"
#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/KAnimationsZeichner.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <optional>

class IAufsteller;
class IGrafikObjekt;

// The selection marker: a picture over the selected guest, shown exactly while the guest's
// information window is open. It follows the guest as drawn, walker offset included, and is moved
// toward the camera so that the scenery around the guest never hides it; in the deep sea a guest in
// his submarine gets it higher. A guest without a motion gets no marker.
class PAVRIN_API CSelektorZeichner : public AAufstellerZeichner,
                                     public ASimulationsParameterKlient,
                                     public KAnimationsZeichner
{
public:
  CSelektorZeichner();
  CSelektorZeichner(const CSelektorZeichner &) = delete;
  CSelektorZeichner & operator=(const CSelektorZeichner &) = delete;
  ~CSelektorZeichner() override;

  void leereGesamtListen() override {}
  void berechneGesamtListen() override {}
  void leereTeilListen() override {}
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override {}
  void malen() override;

  // Where the marker stands in this frame; none without the guest menu, a selected guest or his motion.
  std::optional<CFloatVektor3D> berechnePosition() const;
  const IAufsteller * getAufsteller() const { return mpSelektor.get(); }

  static constexpr float mcAnhebung = 38.0f;   // above the guest's motion height
  static constexpr float mcZurKamera = 500.0f; // scene units toward the camera

private:
  void erzeugeSelektor();

  std::unique_ptr<IAufsteller> mpSelektor;
  IGrafikObjekt * mpBild = nullptr; // from the graphics engine, given back at the end
};
