#pragma once

#include "sound/HallvinAPI.h"
#include "sound/IEffektEngine.h"
#include "sound/IMusikEngine.h"
#include "sound/ISoundEngine.h"

// The registry of the four audio engines. The main program creates them, registers them here and
// deletes them at shutdown; everybody else reaches audio only through it. The registry owns nothing
// and checks nothing: a setter neither deletes the engine it replaces nor tells it. Callers that may
// run without an engine test the pointer (existiert... or the pointer itself) first.
class HALLVIN_API CTonEngine
{
public:
  CTonEngine() = default;
  virtual ~CTonEngine() = default;

  static ISoundEngine * Sound() { return mpSoundEngine; }
  static IMusikEngine * Musik() { return mpMusikEngine; }
  static IMusikEngine * Athmo() { return mpAthmoEngine; }
  static IEffektEngine * Effekt() { return mpEffektEngine; }

  static bool existiertSoundEngine() { return mpSoundEngine != nullptr; }
  static bool existiertMusikEngine() { return mpMusikEngine != nullptr; }
  static bool existiertAthmoEngine() { return mpAthmoEngine != nullptr; }

  // Null clears the slot.
  static void setSoundEngine(ISoundEngine * engine) { mpSoundEngine = engine; }
  static void setMusikEngine(IMusikEngine * engine) { mpMusikEngine = engine; }
  static void setAthmoEngine(IMusikEngine * engine) { mpAthmoEngine = engine; }
  static void setEffektEngine(IEffektEngine * engine) { mpEffektEngine = engine; }

  // Read directly by the other libraries as well; null when nothing is registered.
  static ISoundEngine * mpSoundEngine;
  static IMusikEngine * mpMusikEngine;
  static IMusikEngine * mpAthmoEngine;
  static IEffektEngine * mpEffektEngine;
};
