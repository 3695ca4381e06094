/*
 * Shares one static generator pointer among the derived classes, which set it through the method
 * and read the field directly; nothing here creates or deletes the generator.
 */
#pragma once

#include "gui/framework/PavrinAPI.h"

class CAudioMeldungsGenerator;

// Where the spoken-warnings generator of a running game registers itself.
class PAVRIN_API AAudioMeldungsKlient
{
public:
  AAudioMeldungsKlient() = default;
  AAudioMeldungsKlient(const AAudioMeldungsKlient &) = default;
  AAudioMeldungsKlient & operator=(const AAudioMeldungsKlient &) = default;
  virtual ~AAudioMeldungsKlient() = default;

protected:
  static void setAudioMeldungsGenerator(CAudioMeldungsGenerator * generator) { mpAudioMeldungsGenerator = generator; }
  static CAudioMeldungsGenerator * mpAudioMeldungsGenerator;
};
