// Input sent through the X server. Taps in a burst, with no pause between them, each reach the keyboard
// as a press of its own; a key held past the display's key repeat stays one press. The pointer moved out
// of the window and back: the mouse tells its leaving and its coming back, and a move that goes beyond
// the window counts as leaving although its position is held on the window's edge.

#include "platform/dinput/CGetrennteTastenDruecke.h"
#include "platform/dinput/DirectInput.h"
#include "platform/windows/CProgrammFenster.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace
{
int xdotool(const std::string & befehl) { return std::system(("xdotool " + befehl + " >/dev/null 2>&1").c_str()); }

// Reads until the condition holds, or a deadline a loaded machine keeps; whether it holds.
template <class TLies, class TBedingung>
bool liesBis(TLies lies, TBedingung bedingung)
{
  const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!bedingung() && std::chrono::steady_clock::now() < ende)
  {
    lies();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return bedingung();
}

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
    return liesBis([&] { lies(); }, [&] { return loslassen >= anzahl; });
  }
};

// Reads the mouse as the game's poll does and keeps whether the pointer was last told to be in the window.
struct SZeigerLeser
{
  IDirectInputDevice8 * geraet;
  int drinnen = -1; // not told yet
  LONG x = -1;
  void lies()
  {
    SDL_PumpEvents();
    DIDEVICEOBJECTDATA saetze[32];
    DWORD anzahl = 32;
    ASSERT_TRUE(SUCCEEDED(geraet->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), saetze, &anzahl, 0)));
    for (DWORD i = 0; i < anzahl; ++i)
    {
      if (saetze[i].dwOfs == DIMOFS_ZEIGER_IM_FENSTER)
        drinnen = static_cast<int>(saetze[i].dwData);
      if (saetze[i].dwOfs == DIMOFS_X)
        x = static_cast<LONG>(saetze[i].dwData);
    }
  }
  // Reads until the pointer was told to be in (1) or out of (0) the window.
  bool bis(int erwartet)
  {
    return liesBis([&] { lies(); }, [&] { return drinnen == erwartet; });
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

TEST(ZeigerImFensterDisplayTest, ZeigerHinausUndWiederHinein)
{
  if (xdotool("version") != 0)
    FAIL() << "xdotool fehlt (tools/install-deps.sh installiert es): ohne es prueft dieser Test nichts";
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster =
    CProgrammFenster::erstelle("DInputZeigerImFenster", 200, 150, true, fehler);
  ASSERT_TRUE(fenster) << fehler;
  fenster->zeige();
  IDirectInput8A * di = nullptr;
  ASSERT_EQ(DirectInput8Create(nullptr, DIRECTINPUT_VERSION, IID_IDirectInput8A, reinterpret_cast<void **>(&di), nullptr),
            DI_OK);
  IDirectInputDevice8 * maus = nullptr;
  ASSERT_EQ(di->CreateDevice(GUID_SysMouse, &maus, nullptr), DI_OK);
  maus->SetDataFormat(&c_dfDIMouse2);
  // Not exclusive: an exclusive mouse holds the pointer in the window.
  maus->SetCooperativeLevel(fenster->getHandle(), DISCL_NONEXCLUSIVE | DISCL_BACKGROUND);
  DIPROPDWORD wert;
  wert.dwData = 32;
  maus->SetProperty(DIPROP_BUFFERSIZE, &wert.diph);
  wert.dwData = DIPROPAXISMODE_ABS;
  ASSERT_EQ(maus->SetProperty(DIPROP_AXISMODE, &wert.diph), DI_OK);
  DIPROPRANGE bereich;
  bereich.diph.dwHow = DIPH_BYOFFSET;
  bereich.diph.dwObj = DIMOFS_X;
  bereich.lMax = 199;
  ASSERT_EQ(maus->SetProperty(DIPROP_RANGE, &bereich.diph), DI_OK);
  ASSERT_EQ(maus->Acquire(), DI_OK);
  SZeigerLeser leser{maus};

  const std::string suche = "search --name DInputZeigerImFenster ";
  for (int runde = 0; runde < 2; ++runde)
  {
    ASSERT_EQ(xdotool(suche + "mousemove --window %1 --sync 100 70"), 0);
    leser.drinnen = -1;
    // Moves inside tell nothing new until the pointer was out; then they bring it back.
    ASSERT_TRUE(liesBis([&] { leser.lies(); }, [&] { return leser.x == 100; }))
      << "the pointer's move never reached the window";
    EXPECT_NE(leser.drinnen, 0) << runde;
    ASSERT_EQ(xdotool(suche + "mousemove --window %1 --sync 600 70"), 0);
    EXPECT_TRUE(leser.bis(0)) << "the pointer left unnoticed, round " << runde;
    ASSERT_EQ(xdotool(suche + "mousemove --window %1 --sync 150 70"), 0);
    EXPECT_TRUE(leser.bis(1)) << "the pointer's coming back went unnoticed, round " << runde;
  }

  // A move beyond the window, as a held button carries the pointer: out, although its position is
  // held on the edge.
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = SDL_GetWindowID(fenster->getSDLFenster());
  e.motion.x = 260;
  e.motion.y = 70;
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  EXPECT_TRUE(leser.bis(0));
  EXPECT_EQ(leser.x, 199);

  maus->Unacquire();
  maus->Release();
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
