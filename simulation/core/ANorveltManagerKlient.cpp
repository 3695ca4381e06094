/*
 * Defines the shared manager pointer and forwards three service calls to it here, where the
 * manager's full type is known; each needs an existing manager.
 */
#include "simulation/core/ANorveltManagerKlient.h"

#include "simulation/core/CNorveltManager.h"

CNorveltManager * ANorveltManagerKlient::mpNorveltManager = nullptr;

CAnimationsFabrik & ANorveltManagerKlient::getAnimationsFabrik() { return getNorveltManager().getAnimationsFabrik(); }

CSchienenFabrik & ANorveltManagerKlient::getSchienenFabrik() { return getNorveltManager().getSchienenFabrik(); }

IGrafik * ANorveltManagerKlient::getGrafikEngine() { return getNorveltManager().getGrafikEngine(); }
