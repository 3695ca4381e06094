#include "platform/windows/CProgrammFenster.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

TEST(CProgrammFensterTest, UngueltigeGroesseOderKeineAnzeigeGibtFehlertext)
{
  std::string fehler;
  EXPECT_EQ(CProgrammFenster::erstelle("Feriant", 0, 600, true, fehler), nullptr);
  EXPECT_NE(fehler.find("0x600"), std::string::npos);

  const char * alt = std::getenv("SDL_VIDEODRIVER");
  std::string alterWert = alt ? alt : "";
  setenv("SDL_VIDEODRIVER", "gibt_es_nicht", 1);
  fehler.clear();
  EXPECT_EQ(CProgrammFenster::erstelle("Feriant", 800, 600, true, fehler), nullptr);
  EXPECT_FALSE(fehler.empty());
  int irgendwas = 0;
  EXPECT_EQ(CProgrammFenster::ausHandle(&irgendwas), nullptr);
  EXPECT_EQ(CProgrammFenster::ausHandle(nullptr), nullptr);
  if (alt)
    setenv("SDL_VIDEODRIVER", alterWert.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
}

TEST(CProgrammFensterDisplayTest, FensterHatDieVerlangteClientGroesse)
{
  std::string fehler;
  auto fenster = CProgrammFenster::erstelle("M\xC3\xA4rz", 200, 100, true, fehler);
  ASSERT_NE(fenster, nullptr) << fehler;
  EXPECT_EQ(fenster->getClientBreite(), 200);
  EXPECT_EQ(fenster->getClientHoehe(), 100);
  EXPECT_TRUE(fenster->istFenstermodus());
  EXPECT_FALSE(fenster->istVollbild());
  EXPECT_EQ(CProgrammFenster::ausHandle(fenster->getHandle()), fenster.get());
  // The click that gives the window the focus is delivered, not dropped by SDL.
  EXPECT_TRUE(SDL_GetHintBoolean(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, SDL_FALSE));
  fenster->setTitel("Feriant - Build 1");
  fenster->zeige();
  fenster->verberge();
  // A second window at the same time, and the first still fine after the second ends.
  auto zweites = CProgrammFenster::erstelle("Zwei", 64, 64, false, fehler);
  ASSERT_NE(zweites, nullptr) << fehler;
  HWND alt = zweites->getHandle();
  zweites.reset();
  EXPECT_EQ(CProgrammFenster::ausHandle(alt), nullptr); // an ended window's handle finds nothing
  EXPECT_EQ(fenster->getClientBreite(), 200);
}
