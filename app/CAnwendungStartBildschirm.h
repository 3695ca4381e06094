#pragma once

#include "app/CAnwendung.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <cstdint>

class CHauptMenueHinterGurndUndSteuerung;

// The application of the start screens: it owns their root view with the start-screen controller
// in it, steps the controller on every pass, and draws at most once every 40 ms while the loop around
// it passes as often as it likes. It is finished once the controller is.
class CAnwendungStartBildschirm : public CAnwendung, public ASimulationsParameterKlient
{
public:
  static constexpr std::uint32_t mcFrameAbstand = 40; // ms between due frames: 25 a second

  CAnwendungStartBildschirm();
  ~CAnwendungStartBildschirm() override;

  bool istFrameFaellig() override;
  bool istBeendet() const override { return mBeendet; }
  std::uint32_t getWartezeitBisFrame() const override;

  CHauptMenueHinterGurndUndSteuerung * getSteuerung() const { return mpSteuerung; }

private:
  void erstelleSteuerung();

  bool mBeendet = false;
  std::uint32_t mLetzterFrame; // tick count (ms) of the last due frame
  CHauptMenueHinterGurndUndSteuerung * mpSteuerung = nullptr; // in the view tree
};
