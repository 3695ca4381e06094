#include "gui/gamestate/KAnimationsZeichner.h"

const float KAnimationsZeichner::mcTauchfahrzeugHoehe = KAnimationsZeichner::getFloat("TauchfahrzeugHoehe", 100.0f);
const float KAnimationsZeichner::mcAbstandInnerhalbUrlauberGruppe =
  KAnimationsZeichner::getFloat("AbstandInnerhalbUrlauberGruppe", 5.0f);
const float KAnimationsZeichner::mcSchraegenKippWinkel = KAnimationsZeichner::getFloat("SchraegenKippWinkel", 0.24f);
const float KAnimationsZeichner::mcXVerschiebungUboot = KAnimationsZeichner::getFloat("XVerschiebungUboot", 0.0f);
const float KAnimationsZeichner::mcZVerschiebungUboot = KAnimationsZeichner::getFloat("ZVerschiebungUboot", 0.0f);
