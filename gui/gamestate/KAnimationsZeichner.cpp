#include "gui/gamestate/KAnimationsZeichner.h"

const float KAnimationsZeichner::mcTauchfahrzeugHoehe = KAnimationsZeichner::getFloat("TauchfahrzeugHoehe", 100.0f);
const float KAnimationsZeichner::mcAbstandInnerhalbUrlauberGruppe =
  KAnimationsZeichner::getFloat("AbstandInnerhalbUrlauberGruppe", 5.0f);
