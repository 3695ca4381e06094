#pragma once

#include "foundation/ZufallSimu.h"
#include "simulation/guests/CUrlauberMetaTyp.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Shared aids of the guest tests.

// The next draw of every named stream that has not drawn since is `wert` (0 to 30028): a new or reset
// stream starts at the seed and steps by 30029 modulo 32767.
inline void setzeNaechstenZufall(int wert) { setzeZurueckZufallSimu(wert + 2738); }

// A fixture with a set of meta types read from a text, removed again afterwards.
class CMetaTypenTest : public ::testing::Test
{
protected:
  ~CMetaTypenTest() override
  {
    CUrlauberMetaTyp::loechsAlleMataTypen();
    setzeZufallSimuAufAnfang();
  }

  static int leseMetaTypen(const std::string & text)
  {
    CUrlauberMetaTyp::loechsAlleMataTypen();
    std::istringstream ein(text);
    return CUrlauberMetaTyp::leseUrlauberMetaTypenEin(ein);
  }
};
