#pragma once

#include "foundation/tests/CLogMitschnitt.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

// A character a reader takes without examining it, in the conventional form of a text and in another
// form that holds another character there: both must read to the same result, and the other form
// must be named once, with its line, on top of what the conventional one logs.
struct SGleichGelesen
{
  const char * mWas;       // the place, for the failure message
  std::string mUeblich;    // the text with the conventional character
  std::string mAnders;     // the same text with another character there
  int mZeile;              // the line the warning names
};

// lies(text) reads the text and gives what a player would see of the result, as a text.
template <typename TLeser>
void pruefeGleichGelesen(const std::vector<SGleichGelesen> & faelle, TLeser lies)
{
  for (const SGleichGelesen & fall : faelle)
  {
    std::size_t zeilenUeblich = 0;
    std::string ergebnisUeblich;
    {
      CLogMitschnitt log;
      ergebnisUeblich = lies(fall.mUeblich);
      zeilenUeblich = log.anzahl();
    }
    CLogMitschnitt log;
    const std::string ergebnisAnders = lies(fall.mAnders);
    EXPECT_EQ(ergebnisAnders, ergebnisUeblich) << fall.mWas;
    EXPECT_EQ(log.anzahl(), zeilenUeblich + 1) << fall.mWas;
    const std::string zeile = "Zeile " + std::to_string(fall.mZeile);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, zeile) || log.enthaelt(CLog::EStufe::Warnung, zeile))
      << fall.mWas << ": keine Meldung mit \"" << zeile << "\"";
  }
}
