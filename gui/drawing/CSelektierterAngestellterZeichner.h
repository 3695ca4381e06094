#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatVektor3D.h"
#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/framework/PavrinAPI.h"
#include "gui/gamestate/KAnimationsZeichner.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <optional>

class CAngestellter;
class IAufsteller;
class IGrafikObjekt;

// The marker over the selected staff member: a picture that follows the member as it walks, moved
// toward the camera so that the scenery around the member never hides it. It learns the selection
// only from the game state's event, so it shows nothing until the selection changes after it was
// made. A member without a motion gets no marker.
class PAVRIN_API CSelektierterAngestellterZeichner : public AAufstellerZeichner,
                                                     public ASimulationsParameterKlient,
                                                     public KAnimationsZeichner
{
public:
  CSelektierterAngestellterZeichner();
  CSelektierterAngestellterZeichner(const CSelektierterAngestellterZeichner &) = delete;
  CSelektierterAngestellterZeichner & operator=(const CSelektierterAngestellterZeichner &) = delete;
  ~CSelektierterAngestellterZeichner() override;

  void leereGesamtListen() override {}
  void berechneGesamtListen() override {}
  void leereTeilListen() override {}
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override {}
  void malen() override;

  void wennSelektierterAngestellterGeaendert(CAngestellter * angestellter);
  CAngestellter * getSelektierterAngestellter() const { return mpSelektierterAngestellter; }
  // Where the marker stands in this frame; none without a selection or without a motion.
  std::optional<CFloatVektor3D> berechnePosition() const;
  const IAufsteller * getAufsteller() const { return mpAufsteller.get(); }

  static constexpr float mcAnhebung = 38.0f;     // above the member's motion height
  static constexpr float mcZurKamera = 500.0f;   // scene units toward the camera

private:
  void erzeugeAufsteller();

  std::unique_ptr<IAufsteller> mpAufsteller;
  IGrafikObjekt * mpBild = nullptr;                  // from the graphics engine, given back at the end
  CAngestellter * mpSelektierterAngestellter = nullptr; // not owned
  std::unique_ptr<CEreignisBehandler1<CSelektierterAngestellterZeichner, CAngestellter *>> mpAenderungsBehandler;
};
