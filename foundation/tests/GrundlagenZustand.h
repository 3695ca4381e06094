#pragma once

#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CUebersetzer.h"

#include <gtest/gtest.h>

// Fixture base for tests that read settings or the dictionary: path register, settings and dictionary
// start fresh before the test and are left fresh after it.
class AGrundlagenZustandTest : public ::testing::Test
{
protected:
  static void zuruecksetzen()
  {
    CPfadeVerzeichnis::zuruecksetzen();
    CHelfer::reset();
    CUebersetzer::reset();
    CBenutzerVerzeichnis::zuruecksetzen();
  }
  void TearDown() override { zuruecksetzen(); }
};
