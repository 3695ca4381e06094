#include "simulation/core/UrlaubsWeltNamen.h"

bool istUrlaubsWeltName(const std::string & name)
{
  // The names of the deep-sea, safari, beach and test settings.
  for (const char * bekannt : {"TiefseeWelt", "SafariWelt", "StrandWelt", "TestWelt"})
    if (name == bekannt)
      return true;
  return false;
}
