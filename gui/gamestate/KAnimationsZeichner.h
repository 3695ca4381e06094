#pragma once

#include "foundation/TKonstante.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

// Tuning constants of the drawing of moving objects, section "AnimationsZeichner": how high a
// submarine floats and how far apart the members of a guest group walk. Read at first use; a name
// the constants file lacks keeps its default.
class PAVRIN_API KAnimationsZeichner : public KKonstanten
{
public:
  KAnimationsZeichner() = default;
  KAnimationsZeichner(const KAnimationsZeichner &) = default;
  KAnimationsZeichner & operator=(const KAnimationsZeichner &) = default;
  ~KAnimationsZeichner() override = default;

protected:
  static const TKonstante<float> mcTauchfahrzeugHoehe;            // scene units above the ground
  static const TKonstante<float> mcAbstandInnerhalbUrlauberGruppe; // map units between two group members
  static const TKonstante<float> mcSchraegenKippWinkel;           // radians a single object leans on a slope
  static const TKonstante<float> mcXVerschiebungUboot;            // scene units aircraft move along x in the deep sea
  static const TKonstante<float> mcZVerschiebungUboot;            // scene units aircraft move up in the deep sea

  static float getFloat(const std::string & key, float standard)
  {
    return KKonstanten::getFloat("AnimationsZeichner" + key, standard);
  }
};
