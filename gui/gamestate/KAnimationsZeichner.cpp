/*
 * Supplies the float settings for drawing moving objects; each lambda goes through the class's own
 * getFloat, which joins section and name without a separator, giving keys such as
 * AnimationsZeichnerTauchfahrzeugHoehe.
 */
#include "gui/gamestate/KAnimationsZeichner.h"

const TKonstante<float> KAnimationsZeichner::mcTauchfahrzeugHoehe([]() -> float { return KAnimationsZeichner::getFloat("TauchfahrzeugHoehe", 100.0f); });
const TKonstante<float> KAnimationsZeichner::mcAbstandInnerhalbUrlauberGruppe([]() -> float { return KAnimationsZeichner::getFloat("AbstandInnerhalbUrlauberGruppe", 5.0f); });
// 0.24 radians is about 13.75 degrees.
const TKonstante<float> KAnimationsZeichner::mcSchraegenKippWinkel([]() -> float { return KAnimationsZeichner::getFloat("SchraegenKippWinkel", 0.24f); });
const TKonstante<float> KAnimationsZeichner::mcXVerschiebungUboot([]() -> float { return KAnimationsZeichner::getFloat("XVerschiebungUboot", 0.0f); });
const TKonstante<float> KAnimationsZeichner::mcZVerschiebungUboot([]() -> float { return KAnimationsZeichner::getFloat("ZVerschiebungUboot", 0.0f); });
