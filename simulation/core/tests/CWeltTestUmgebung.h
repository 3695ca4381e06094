#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <string>

// A throw-away data root with the path variables the settings use, an empty building list for each
// setting kind, and no setting folder chosen.
// The setting folder and the path register are process-wide: both are put back afterwards.
class CWeltTestUmgebung : public ::testing::Test
{
protected:
  CWeltTestUmgebung()
  {
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(),
                     "{\n%WeltDaten% = data/welt/\n%TestWeltDatei% = data/welt/testwelt.dat\n"
                     "%Spielstaende% = benutzer/spielstaende/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    for (const char * datei : {"strandwelt.dat", "safariwelt.dat", "tiefseewelt.dat", "testwelt.dat"})
      schreibeWeltDatei(datei, "{ }");
  }
  ~CWeltTestUmgebung() override
  {
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
  }

  // A setting data file below global/ (or below the setting folder given).
  void schreibeWeltDatei(const std::string & datei, const std::string & inhalt, const std::string & ordner = "global/")
  {
    mWurzel.schreibe(ordner + "data/welt/" + datei, inhalt);
  }

  CTestDatenWurzel mWurzel;
};
