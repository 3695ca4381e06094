#include "platform/dinput/DirectInput.h"

#include <SDL.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace
{
void schiebeEreignis(SDL_Event ereignis) { ASSERT_EQ(SDL_PushEvent(&ereignis), 1); }

SDL_Event mausBewegung(int dx, int dy)
{
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.xrel = dx;
  e.motion.yrel = dy;
  return e;
}

// A motion that leaves the pointer at (x, y), as an absolute-axis mouse reports it.
SDL_Event mausZeiger(int x, int y, int dx, int dy)
{
  SDL_Event e = mausBewegung(dx, dy);
  e.motion.x = x;
  e.motion.y = y;
  return e;
}

SDL_Event mausKnopf(std::uint8_t knopf, bool unten)
{
  SDL_Event e{};
  e.type = unten ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = knopf;
  return e;
}

SDL_Event fensterFokus(bool gewonnen)
{
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = gewonnen ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

struct SDirectInputUmgebung
{
  SDirectInputUmgebung()
  {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    DirectInput8Create(nullptr, DIRECTINPUT_VERSION, IID_IDirectInput8A, reinterpret_cast<void **>(&di), nullptr);
  }
  ~SDirectInputUmgebung()
  {
    di->Release();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  // The keyboard, acquired.
  IDirectInputDevice8 * tastatur()
  {
    IDirectInputDevice8 * geraet = nullptr;
    EXPECT_EQ(di->CreateDevice(GUID_SysKeyboard, &geraet, nullptr), DI_OK);
    geraet->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND);
    geraet->Acquire();
    return geraet;
  }
  IDirectInputDevice8 * maus(DWORD puffer)
  {
    IDirectInputDevice8 * geraet = nullptr;
    EXPECT_EQ(di->CreateDevice(GUID_SysMouse, &geraet, nullptr), DI_OK);
    geraet->SetDataFormat(&c_dfDIMouse2);
    geraet->SetCooperativeLevel(nullptr, DISCL_EXCLUSIVE | DISCL_FOREGROUND);
    DIPROPDWORD groesse;
    groesse.dwData = puffer;
    geraet->SetProperty(DIPROP_BUFFERSIZE, &groesse.diph);
    return geraet;
  }
  // The mouse, its axes switched to report where the pointer stands; not yet acquired.
  IDirectInputDevice8 * absoluteMaus(DWORD puffer)
  {
    IDirectInputDevice8 * geraet = maus(puffer);
    DIPROPDWORD modus;
    modus.dwData = DIPROPAXISMODE_ABS;
    EXPECT_EQ(geraet->SetProperty(DIPROP_AXISMODE, &modus.diph), DI_OK);
    return geraet;
  }
  IDirectInput8A * di = nullptr;
};
} // namespace

TEST(DirectInputTest, MausSaetzeInDerReihenfolgeDerEreignisse)
{
  SDirectInputUmgebung u;
  IDirectInputDevice8 * maus = u.maus(8);
  DIDEVICEOBJECTDATA saetze[8];
  DWORD anzahl = 8;
  EXPECT_EQ(maus->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), saetze, &anzahl, 0), DIERR_NOTACQUIRED);
  ASSERT_EQ(maus->Acquire(), DI_OK);
  schiebeEreignis(mausBewegung(5, -3));
  schiebeEreignis(mausKnopf(SDL_BUTTON_LEFT, true));
  schiebeEreignis(mausKnopf(SDL_BUTTON_RIGHT, false));
  anzahl = 8;
  ASSERT_EQ(maus->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), saetze, &anzahl, 0), DI_OK);
  ASSERT_EQ(anzahl, 4u);
  EXPECT_EQ(saetze[0].dwOfs, DIMOFS_X);
  EXPECT_EQ(static_cast<LONG>(saetze[0].dwData), 5);
  EXPECT_EQ(saetze[1].dwOfs, DIMOFS_Y);
  EXPECT_EQ(static_cast<LONG>(saetze[1].dwData), -3);
  EXPECT_EQ(saetze[2].dwOfs, DIMOFS_BUTTON0);
  EXPECT_EQ(saetze[2].dwData, 0x80u);
  EXPECT_EQ(saetze[3].dwOfs, DIMOFS_BUTTON1);
  EXPECT_EQ(saetze[3].dwData, 0u);
  DIMOUSESTATE2 zustand;
  ASSERT_EQ(maus->GetDeviceState(sizeof(zustand), &zustand), DI_OK);
  EXPECT_EQ(zustand.lX, 5);
  EXPECT_EQ(zustand.rgbButtons[0], 0x80);
  maus->Release();
}

// Absolute axes: motion records carry where the pointer stands, the wheel still its notches, and the
// immediate state the last position; a range needs an axis of the mouse and a sensible span.
TEST(DirectInputTest, AbsoluteAchsenMeldenDieZeigerPosition)
{
  SDirectInputUmgebung u;
  IDirectInputDevice8 * maus = u.absoluteMaus(8);
  DIPROPRANGE bereich;
  bereich.diph.dwHow = DIPH_BYOFFSET;
  bereich.diph.dwObj = DIMOFS_Z;
  bereich.lMax = 99;
  EXPECT_EQ(maus->SetProperty(DIPROP_RANGE, &bereich.diph), DIERR_INVALIDPARAM);
  bereich.diph.dwObj = DIMOFS_X;
  bereich.lMin = 5;
  bereich.lMax = 4;
  EXPECT_EQ(maus->SetProperty(DIPROP_RANGE, &bereich.diph), DIERR_INVALIDPARAM);
  ASSERT_EQ(maus->Acquire(), DI_OK);
  schiebeEreignis(mausZeiger(120, 77, -30, 4));
  SDL_Event rad{};
  rad.type = SDL_MOUSEWHEEL;
  rad.wheel.y = -1;
  schiebeEreignis(rad);
  DIDEVICEOBJECTDATA saetze[8];
  DWORD anzahl = 8;
  ASSERT_EQ(maus->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), saetze, &anzahl, 0), DI_OK);
  ASSERT_EQ(anzahl, 3u);
  EXPECT_EQ(saetze[0].dwOfs, DIMOFS_X);
  EXPECT_EQ(static_cast<LONG>(saetze[0].dwData), 120);
  EXPECT_EQ(saetze[1].dwOfs, DIMOFS_Y);
  EXPECT_EQ(static_cast<LONG>(saetze[1].dwData), 77);
  EXPECT_EQ(saetze[2].dwOfs, DIMOFS_Z);
  EXPECT_EQ(static_cast<LONG>(saetze[2].dwData), -WHEEL_DELTA);
  DIMOUSESTATE2 zustand;
  ASSERT_EQ(maus->GetDeviceState(sizeof(zustand), &zustand), DI_OK);
  EXPECT_EQ(zustand.lX, 120);
  EXPECT_EQ(zustand.lY, 77);
  DIPROPDWORD modus;
  modus.dwData = 7;
  EXPECT_EQ(maus->SetProperty(DIPROP_AXISMODE, &modus.diph), DIERR_INVALIDPARAM);
  maus->Release();
}

TEST(DirectInputTest, UeberlaufUndVerloreneEingabe)
{
  SDirectInputUmgebung u;
  IDirectInputDevice8 * maus = u.maus(2);
  maus->Acquire();
  for (int i = 0; i < 3; ++i)
    schiebeEreignis(mausBewegung(1, 0));
  DIDEVICEOBJECTDATA saetze[4];
  DWORD anzahl = 4;
  EXPECT_EQ(maus->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), saetze, &anzahl, 0), DI_BUFFEROVERFLOW);
  EXPECT_EQ(anzahl, 2u);
  schiebeEreignis(fensterFokus(false));
  anzahl = 4;
  EXPECT_EQ(maus->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), saetze, &anzahl, 0), DIERR_INPUTLOST);
  EXPECT_NE(maus->Acquire(), DI_OK);
  schiebeEreignis(fensterFokus(true));
  EXPECT_EQ(maus->Acquire(), DI_OK);
  anzahl = 4;
  EXPECT_EQ(maus->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), saetze, &anzahl, 0), DI_OK);
  maus->Release();
}

// The click that brings the window back to the front arrives before the game acquires the mouse
// again: it waits for that acquire. Clicks while another window has the focus never reach the game.
TEST(DirectInputTest, KlickDerDasFensterZurueckholtKommtAn)
{
  SDirectInputUmgebung u;
  IDirectInputDevice8 * maus = u.maus(8);
  ASSERT_EQ(maus->Acquire(), DI_OK);
  schiebeEreignis(fensterFokus(false));
  schiebeEreignis(mausKnopf(SDL_BUTTON_RIGHT, true)); // in the other window
  schiebeEreignis(mausKnopf(SDL_BUTTON_RIGHT, false));
  schiebeEreignis(fensterFokus(true));
  schiebeEreignis(mausKnopf(SDL_BUTTON_LEFT, true));
  schiebeEreignis(mausKnopf(SDL_BUTTON_LEFT, false));
  DIDEVICEOBJECTDATA saetze[8];
  DWORD anzahl = 8;
  EXPECT_EQ(maus->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), saetze, &anzahl, 0), DIERR_INPUTLOST);
  ASSERT_EQ(maus->Acquire(), DI_OK);
  anzahl = 8;
  ASSERT_EQ(maus->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), saetze, &anzahl, 0), DI_OK);
  ASSERT_EQ(anzahl, 2u);
  EXPECT_EQ(saetze[0].dwOfs, DIMOFS_BUTTON0);
  EXPECT_EQ(saetze[0].dwData, 0x80u);
  EXPECT_EQ(saetze[1].dwOfs, DIMOFS_BUTTON0);
  EXPECT_EQ(saetze[1].dwData, 0u);
  maus->Release();
}

// With absolute axes a full buffer gives up its oldest position for a newer record: a quick click
// behind a long frame's worth of pointer moves still arrives whole, after the latest position.
TEST(DirectInputTest, KlickHinterVollemPufferGehtNichtVerloren)
{
  SDirectInputUmgebung u;
  IDirectInputDevice8 * maus = u.absoluteMaus(4);
  ASSERT_EQ(maus->Acquire(), DI_OK);
  for (int i = 0; i < 10; ++i)
    schiebeEreignis(mausZeiger(100 + i, 50 + i, 1, 1));
  schiebeEreignis(mausKnopf(SDL_BUTTON_LEFT, true));
  schiebeEreignis(mausKnopf(SDL_BUTTON_LEFT, false));
  DIDEVICEOBJECTDATA saetze[4];
  DWORD anzahl = 4;
  ASSERT_EQ(maus->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), saetze, &anzahl, 0), DI_OK);
  ASSERT_EQ(anzahl, 4u);
  EXPECT_EQ(saetze[0].dwOfs, DIMOFS_X);
  EXPECT_EQ(static_cast<LONG>(saetze[0].dwData), 109);
  EXPECT_EQ(saetze[1].dwOfs, DIMOFS_Y);
  EXPECT_EQ(static_cast<LONG>(saetze[1].dwData), 59);
  EXPECT_EQ(saetze[2].dwOfs, DIMOFS_BUTTON0);
  EXPECT_EQ(saetze[2].dwData, 0x80u);
  EXPECT_EQ(saetze[3].dwOfs, DIMOFS_BUTTON0);
  EXPECT_EQ(saetze[3].dwData, 0u);
  maus->Release();
}

TEST(DirectInputTest, TastaturNachPlattformScancodes)
{
  SDirectInputUmgebung u;
  IDirectInputDevice8 * tastatur = u.tastatur();
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = SDL_SCANCODE_Z; // the key right of left Shift on a German keyboard: "Y"
  schiebeEreignis(e);
  e.key.keysym.scancode = SDL_SCANCODE_LSHIFT;
  schiebeEreignis(e);
  BYTE tasten[256];
  ASSERT_EQ(tastatur->GetDeviceState(sizeof(tasten), tasten), DI_OK);
  EXPECT_EQ(tasten[0x2C], 0x80);
  EXPECT_EQ(tasten[DIK_LSHIFT], 0x80);
  EXPECT_EQ(tasten[0x1E], 0);
  EXPECT_EQ(dikAusSDLScancode(SDL_SCANCODE_ESCAPE), DIK_ESCAPE);
  EXPECT_EQ(dikAusSDLScancode(SDL_SCANCODE_0), 0x0B);
  EXPECT_EQ(dikAusSDLScancode(-1), 0);
  tastatur->Release();
}

// Text typed between two reads comes whole and in order, even a letter typed twice within one frame;
// a device that is not acquired gets none.
TEST(DirectInputTest, GetippterTextZwischenZweiAbfragen)
{
  SDirectInputUmgebung u;
  IDirectInputDevice8 * tastatur = nullptr;
  ASSERT_EQ(u.di->CreateDevice(GUID_SysKeyboard, &tastatur, nullptr), DI_OK);
  tastatur->SetCooperativeLevel(nullptr, DISCL_NONEXCLUSIVE | DISCL_FOREGROUND);
  auto tippe = [](const char * utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    schiebeEreignis(e);
  };
  std::wstring text = L"alt";
  tippe("x");
  EXPECT_EQ(tastatur->holeGetippterText(text), DIERR_NOTACQUIRED);
  EXPECT_TRUE(text.empty());
  tastatur->Acquire();
  tippe("a");
  tippe("a");
  tippe("b\xC3\xA4"); // "bä"
  tippe("\xC3");      // a broken sequence
  ASSERT_EQ(tastatur->holeGetippterText(text), DI_OK);
  EXPECT_EQ(text, L"aab\u00E4");
  ASSERT_EQ(tastatur->holeGetippterText(text), DI_OK);
  EXPECT_TRUE(text.empty());
  tastatur->Release();
}

// The keyboard state as a reader that samples once per frame sees it: every press shows as the key
// down for at least one read, however short, and each press once, in the order of the presses. A script of what happens between
// the reads: 'd' key down, 'r' a held key's repeat, 'u' key up, '|' one read; the expected reads in
// order, '1' for down.
TEST(DirectInputTest, JederDruckZeigtSichEinmalAuchZwischenZweiAbfragen)
{
  struct SFall
  {
    const char * ablauf;
    const char * erwartet;
  };
  const SFall faelle[] = {
    {"du|", "1"},            // a tap between two frames
    {"du||", "10"},          // ... is down for one read only
    {"d||u|", "110"},        // held over reads
    {"d|ud||u|", "1010"},    // let go and pressed again between two reads that see it down
    {"dudu||||", "1010"},    // two taps within one frame: two presses, one after the other
    {"drrr||u|", "110"},     // repeats of a held key are no presses
    {"dududududu|||||||||||", "10101010100"}, // a burst of five taps is five presses
    {"|u|", "00"},           // a release without a press
  };
  for (const SFall & fall : faelle)
  {
    SDirectInputUmgebung u;
    IDirectInputDevice8 * tastatur = u.tastatur();
    std::string gelesen;
    for (const char * c = fall.ablauf; *c != 0; ++c)
    {
      if (*c == '|')
      {
        BYTE tasten[256];
        ASSERT_EQ(tastatur->GetDeviceState(sizeof(tasten), tasten), DI_OK);
        gelesen += tasten[DIK_ESCAPE] == 0x80 ? '1' : '0';
        continue;
      }
      SDL_Event e{};
      e.type = *c == 'u' ? SDL_KEYUP : SDL_KEYDOWN;
      e.key.repeat = *c == 'r' ? 1 : 0;
      e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
      schiebeEreignis(e);
    }
    EXPECT_EQ(gelesen, fall.erwartet) << fall.ablauf;
    tastatur->Release();
  }
}

// Keys tapped one after the other are never down in one read, a chord is, and text keeps its place
// between the keys (a letter, then Backspace): a reader that reads until nothing changes has it all.
TEST(DirectInputTest, TastenUndTextInDerReihenfolgeIhrerEreignisse)
{
  SDirectInputUmgebung u;
  IDirectInputDevice8 * tastatur = u.tastatur();
  const auto taste = [](SDL_Scancode code, bool unten) {
    SDL_Event e{};
    e.type = unten ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    schiebeEreignis(e);
  };
  const auto text = [](const char * utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    schiebeEreignis(e);
  };
  // Ctrl tapped, then S tapped; then Ctrl held with S (a chord); then "a" typed and taken back.
  taste(SDL_SCANCODE_LCTRL, true);
  taste(SDL_SCANCODE_LCTRL, false);
  taste(SDL_SCANCODE_S, true);
  taste(SDL_SCANCODE_S, false);
  taste(SDL_SCANCODE_LCTRL, true);
  taste(SDL_SCANCODE_S, true);
  taste(SDL_SCANCODE_S, false);
  taste(SDL_SCANCODE_LCTRL, false);
  taste(SDL_SCANCODE_A, true);
  text("a");
  taste(SDL_SCANCODE_A, false);
  taste(SDL_SCANCODE_BACKSPACE, true);
  taste(SDL_SCANCODE_BACKSPACE, false);
  std::vector<std::string> lesungen;
  BYTE vorher[256] = {};
  for (int i = 0; i < 20; ++i)
  {
    BYTE tasten[256];
    ASSERT_EQ(tastatur->GetDeviceState(sizeof(tasten), tasten), DI_OK);
    std::wstring getippt;
    ASSERT_EQ(tastatur->holeGetippterText(getippt), DI_OK);
    if (std::memcmp(tasten, vorher, sizeof(tasten)) == 0 && getippt.empty())
      break;
    std::memcpy(vorher, tasten, sizeof(tasten));
    std::string lesung;
    for (const auto & [code, name] : {std::pair{DIK_LCONTROL, 'C'}, std::pair{BYTE{0x1F}, 'S'}, std::pair{BYTE{0x1E}, 'A'},
                                      std::pair{BYTE{0x0E}, 'B'}})
      if (tasten[code] == 0x80)
        lesung += name;
    for (wchar_t c : getippt)
      lesung += "+" + std::string(1, static_cast<char>(c));
    lesungen.push_back(lesung.empty() ? "-" : lesung);
  }
  const std::vector<std::string> erwartet{"C", "-", "S", "-", "CS", "-", "A+a", "-", "B", "-"};
  EXPECT_EQ(lesungen, erwartet);
  tastatur->Release();
}

// The pointer's going out of the window and coming back are records of their own, in order with the
// positions: the leaving before the edge position that comes with it, the entering after the first
// position inside. One that happened while the device was not acquired is told when it is acquired again.
TEST(DirectInputTest, ZeigerVerlaesstDasFensterUndKommtZurueck)
{
  SDirectInputUmgebung u;
  IDirectInputDevice8 * maus = u.maus(16);
  DIPROPDWORD modus;
  modus.dwData = DIPROPAXISMODE_ABS;
  ASSERT_EQ(maus->SetProperty(DIPROP_AXISMODE, &modus.diph), DI_OK);
  ASSERT_EQ(maus->Acquire(), DI_OK);
  const auto fensterEreignis = [](SDL_WindowEventID art) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<std::uint8_t>(art);
    return e;
  };
  const auto bewegung = [](int x, int y) {
    SDL_Event e = mausBewegung(0, 0);
    e.motion.x = x;
    e.motion.y = y;
    return e;
  };
  const auto saetze = [&] {
    std::vector<std::pair<DWORD, LONG>> aus;
    DIDEVICEOBJECTDATA daten[16];
    DWORD anzahl = 16;
    EXPECT_EQ(maus->GetDeviceData(sizeof(DIDEVICEOBJECTDATA), daten, &anzahl, 0), DI_OK);
    for (DWORD i = 0; i < anzahl; ++i)
      aus.emplace_back(daten[i].dwOfs, static_cast<LONG>(daten[i].dwData));
    return aus;
  };
  using TSaetze = std::vector<std::pair<DWORD, LONG>>;
  schiebeEreignis(bewegung(639, 200));
  schiebeEreignis(fensterEreignis(SDL_WINDOWEVENT_LEAVE));
  schiebeEreignis(fensterEreignis(SDL_WINDOWEVENT_LEAVE)); // told once
  EXPECT_EQ(saetze(), (TSaetze{{DIMOFS_X, 639}, {DIMOFS_Y, 200}, {DIMOFS_ZEIGER_IM_FENSTER, 0}}));
  schiebeEreignis(fensterEreignis(SDL_WINDOWEVENT_ENTER));
  schiebeEreignis(bewegung(637, 201));
  EXPECT_EQ(saetze(), (TSaetze{{DIMOFS_ZEIGER_IM_FENSTER, 1}, {DIMOFS_X, 637}, {DIMOFS_Y, 201}}));
  // Without an entering, the first move inside brings the pointer back, after its position.
  schiebeEreignis(fensterEreignis(SDL_WINDOWEVENT_LEAVE));
  schiebeEreignis(bewegung(630, 190));
  EXPECT_EQ(saetze(),
            (TSaetze{{DIMOFS_ZEIGER_IM_FENSTER, 0}, {DIMOFS_X, 630}, {DIMOFS_Y, 190}, {DIMOFS_ZEIGER_IM_FENSTER, 1}}));

  // Left while another window had the foreground: the reader learns it when the device is back.
  schiebeEreignis(fensterFokus(false));
  schiebeEreignis(fensterEreignis(SDL_WINDOWEVENT_LEAVE));
  schiebeEreignis(fensterFokus(true));
  ASSERT_EQ(maus->Acquire(), DI_OK);
  EXPECT_EQ(saetze(), (TSaetze{{DIMOFS_ZEIGER_IM_FENSTER, 0}}));
  // Came back while it was away, as the reader last heard: one entering record on acquiring.
  schiebeEreignis(fensterFokus(false));
  schiebeEreignis(fensterEreignis(SDL_WINDOWEVENT_ENTER));
  schiebeEreignis(fensterEreignis(SDL_WINDOWEVENT_LEAVE));
  schiebeEreignis(fensterEreignis(SDL_WINDOWEVENT_ENTER));
  schiebeEreignis(fensterFokus(true));
  ASSERT_EQ(maus->Acquire(), DI_OK);
  EXPECT_EQ(saetze(), (TSaetze{{DIMOFS_ZEIGER_IM_FENSTER, 1}}));
  maus->Release();
}
