// Taps sent through the X server in a burst, with no pause between them, each reach the keyboard as a
// press of its own; a key held past the display's key repeat stays one press.

#include "platform/dinput/CGetrennteTastenDruecke.h"
#include "platform/dinput/DirectInput.h"
#include "platform/windows/CProgrammFenster.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace
{
int xdotool(const std::string & befehl) { return std::system(("xdotool " + befehl + " >/dev/null 2>&1").c_str()); }

// Reads the keyboard as the game's poll does, each read one state, and counts presses of one key.
struct SDruckZaehler
{
  IDirectInputDevice8 * geraet;
  BYTE taste;
  int druecke = 0;
  int loslassen = 0;
  bool unten = false;
  void lies()
  {
    SDL_PumpEvents();
    for (int lesung = 0; lesung < 64; ++lesung)
    {
      std::array<BYTE, 256> tasten{};
      ASSERT_EQ(geraet->GetDeviceState(256, tasten.data()), DI_OK);
      const bool jetzt = (tasten[taste] & 0x80) != 0;
      if (jetzt == unten)
        return;
      unten = jetzt;
      (jetzt ? druecke : loslassen) += 1;
    }
  }
  // Reads until `anzahl` presses were let go again, or a deadline a loaded machine keeps.
  bool bisLosgelassen(int anzahl)
  {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (loslassen < anzahl && std::chrono::steady_clock::now() < ende)
    {
      lies();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return loslassen >= anzahl;
  }
};
} // namespace

TEST(TastenFolgeDisplayTest, JederTippEinesSchwallsIstEinDruck)
{
  if (xdotool("version") != 0)
    FAIL() << "xdotool fehlt (tools/install-deps.sh installiert es): ohne es prueft dieser Test nichts";
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster = CProgrammFenster::erstelle("DInputTastenFolge", 200, 150, true, fehler);
  ASSERT_TRUE(fenster) << fehler;
  fenster->zeige();
  IDirectInput8A * di = nullptr;
  ASSERT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, IID_IDirectInput8A, reinterpret_cast<void **>(&di), nullptr),
            DI_OK);
  IDirectInputDevice8 * tastatur = nullptr;
  ASSERT_EQ(di->CreateDevice(GUID_SysKeyboard, &tastatur, nullptr), DI_OK);
  tastatur->SetDataFormat(&c_dfDIKeyboard);
  tastatur->SetCooperativeLevel(fenster->getHandle(), DISCL_NONEXCLUSIVE | DISCL_FOREGROUND);
  ASSERT_EQ(xdotool("search --name DInputTastenFolge windowfocus --sync %1"), 0);
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (SDL_GetKeyboardFocus() == nullptr && std::chrono::steady_clock::now() < ende)
    SDL_PumpEvents();
  ASSERT_NE(SDL_GetKeyboardFocus(), nullptr) << "the window never got the keyboard";
  tastatur->Acquire();

  // Arrow, letter and sign keys, bursts of several lengths: X stamps a burst's release and next press
  // with the same time, which SDL alone takes for the key's repeat.
  const std::pair<const char *, BYTE> tasten[] = {{"Right", dikAusSDLScancode(SDL_SCANCODE_RIGHT)},
                                                  {"a", dikAusSDLScancode(SDL_SCANCODE_A)},
                                                  {"minus", dikAusSDLScancode(SDL_SCANCODE_MINUS)}};
  for (const auto & [name, code] : tasten)
    for (int anzahl : {2, 6, 11})
    {
      SDruckZaehler zaehler{tastatur, code};
      zaehler.lies();
      std::string befehl = "key --delay 0";
      for (int i = 0; i < anzahl; ++i)
        befehl += std::string(" ") + name;
      ASSERT_EQ(xdotool(befehl), 0);
      EXPECT_TRUE(zaehler.bisLosgelassen(anzahl)) << name << " x" << anzahl << ": " << zaehler.loslassen;
      // No further press trails the burst.
      for (int i = 0; i < 5; ++i)
        zaehler.lies();
      EXPECT_EQ(zaehler.druecke, anzahl) << name << " x" << anzahl;
    }

  // Held past the display's key repeat (it begins after well under two seconds): one press, one release.
  SDruckZaehler gehalten{tastatur, dikAusSDLScancode(SDL_SCANCODE_RIGHT)};
  ASSERT_EQ(xdotool("keydown Right sleep 2 keyup Right"), 0);
  EXPECT_TRUE(gehalten.bisLosgelassen(1));
  for (int i = 0; i < 5; ++i)
    gehalten.lies();
  EXPECT_EQ(gehalten.druecke, 1);
  EXPECT_EQ(gehalten.loslassen, 1);

  tastatur->Unacquire();
  tastatur->Release();
  di->Release();
  fenster.reset();
}

// The raw events alone: a press after a release is new, a press after a press (the window system's
// repeat of a held key) is not, and keys do not mix.
TEST(GetrennteTastenDrueckeTest, NurEinDruckNachDemLoslassenIstNeu)
{
  CGetrennteTastenDruecke d;
  d.wennRohesEreignis(true, 114);
  EXPECT_FALSE(d.warNeuerDruck());
  d.wennRohesEreignis(true, 114);
  EXPECT_FALSE(d.warNeuerDruck());
  d.wennRohesEreignis(false, 114);
  d.wennRohesEreignis(true, 114);
  EXPECT_TRUE(d.warNeuerDruck());
  d.wennRohesEreignis(false, 38);
  d.wennRohesEreignis(true, 114);
  EXPECT_FALSE(d.warNeuerDruck());
  d.wennRohesEreignis(true, 38);
  EXPECT_TRUE(d.warNeuerDruck());
  d.wennRohesEreignis(false, 999);
  d.wennRohesEreignis(true, 999);
  EXPECT_FALSE(d.warNeuerDruck());
}
