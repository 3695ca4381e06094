/*
 * Forwards the name unchanged to the engine pointer held by CTonEngine.
 */
#include "sound/CEffekteEngine.h"

#include "sound/CTonEngine.h"

void CEffekteEngine::SpieleEffekt(std::string name) { CTonEngine::mpSoundEngine->playSound(name); }
