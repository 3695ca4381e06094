#pragma once

#include "foundation/BrodminAPI.h"

// The user's configuration folder (%ConfigDir%) gets what the game ships in %DefaultsDir%, the way an
// installer would lay it out: files it lacks are copied; generated lists ("..._auto...") are renewed
// whenever the shipped ones differ, so a new dictionary reaches an existing installation. The user's
// own settings file is never overwritten (it is read from the defaults while the user has none).
class BRODMIN_API CBenutzerVerzeichnis
{
public:
  // Returns the number of files copied; errors are logged and leave the rest untouched.
  static int richteEin();
};
