#pragma once

#include "app/CAnwendung.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <cstdint>

// The application of the start screens: it owns their root view and draws at most once every 40 ms,
// while the loop around it passes as often as it likes. The start screens' own controller comes with
// a later part of the program; until then the root view shows the start picture, on which Escape
// ends the program.
class CAnwendungStartBildschirm : public CAnwendung, public ASimulationsParameterKlient
{
public:
  static constexpr std::uint32_t mcFrameAbstand = 40; // ms between due frames: 25 a second

  CAnwendungStartBildschirm();
  ~CAnwendungStartBildschirm() override;

  bool istFrameFaellig() override;
  bool istBeendet() const override { return mBeendet; }
  std::uint32_t getWartezeitBisFrame() const override;

private:
  void erstelleSteuerung();

  bool mBeendet = false;
  std::uint32_t mLetzterFrame; // tick count (ms) of the last due frame
};
