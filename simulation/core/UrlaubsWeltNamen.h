#pragma once

#include "simulation/NorveltAPI.h"

#include <string>

// Whether a setting of that name can be created: exactly one of the names of the setting kinds,
// compared byte for byte. Everything that reads a setting name from a file asks here before the
// name is used, so that a misspelt or foreign name is refused where it is read.
NORVELT_API bool istUrlaubsWeltName(const std::string & name);
