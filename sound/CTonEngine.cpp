#include "sound/CTonEngine.h"

// Constant-initialised: null before any other code of the process runs.
ISoundEngine * CTonEngine::mpSoundEngine = nullptr;
IMusikEngine * CTonEngine::mpMusikEngine = nullptr;
IMusikEngine * CTonEngine::mpAthmoEngine = nullptr;
IEffektEngine * CTonEngine::mpEffektEngine = nullptr;
