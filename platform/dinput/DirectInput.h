#pragma once

// Our stand-in for the DirectInput 8 calls the input handlers make: the interface object, buffered
// mouse data and the immediate keyboard state, with only the types, constants and members used.
// Backed by SDL2 events, which an event watch collects whoever empties SDL's queue. Keys are
// numbered by the platform's scan codes (DIK_), mapped from SDL's scan codes by our own table.

#include "platform/windows/WindowsTypen.h"

#include <cstdint>
#include <string>

using HINSTANCE = void *;
using BYTE = std::uint8_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;

extern const GUID GUID_SysMouse;
extern const GUID GUID_SysKeyboard;
extern const GUID IID_IDirectInput8A;

constexpr DWORD DIRECTINPUT_VERSION = 0x0800;

constexpr HRESULT DI_OK = 0;
constexpr HRESULT DI_BUFFEROVERFLOW = 1; // success, but records were lost
constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001Eu);
constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);
constexpr HRESULT DIERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DIERR_OTHERAPPHASPRIO = static_cast<HRESULT>(0x80070005u);
constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154u);

constexpr DWORD DISCL_EXCLUSIVE = 0x01;
constexpr DWORD DISCL_NONEXCLUSIVE = 0x02;
constexpr DWORD DISCL_FOREGROUND = 0x04;
constexpr DWORD DISCL_BACKGROUND = 0x08;

// One buffered record: which object changed (an offset into DIMOUSESTATE2) and its value.
struct DIDEVICEOBJECTDATA
{
  DWORD dwOfs = 0;
  DWORD dwData = 0; // relative counts for the axes (as a signed value), 0x80 for a button down
  DWORD dwTimeStamp = 0;
  DWORD dwSequence = 0;
};

// The immediate mouse state: relative axes since the last read and eight buttons.
struct DIMOUSESTATE2
{
  LONG lX = 0;
  LONG lY = 0;
  LONG lZ = 0;
  BYTE rgbButtons[8] = {};
};

constexpr DWORD DIMOFS_X = 0;
constexpr DWORD DIMOFS_Y = 4;
constexpr DWORD DIMOFS_Z = 8;
constexpr DWORD DIMOFS_BUTTON0 = 12;
constexpr DWORD DIMOFS_BUTTON1 = 13;
constexpr DWORD DIMOFS_BUTTON2 = 14;
constexpr DWORD DIMOFS_BUTTON7 = 19;
// Our own record beside the platform's: whether the pointer stands in the window (dwData 1) or has
// left it (0). Sent when that changes, in order with the motion: the last position a mouse reports
// before it leaves lies on the window's edge, and a reader that knows no better would take the
// pointer for resting there. A motion that a held button carries beyond the window counts as leaving.
constexpr DWORD DIMOFS_ZEIGER_IM_FENSTER = 20;

// The wheel's units per notch.
constexpr LONG WHEEL_DELTA = 120;

struct DIDATAFORMAT
{
  int mArt; // 1 mouse with eight buttons, 2 keyboard
};
extern const DIDATAFORMAT c_dfDIMouse2;
extern const DIDATAFORMAT c_dfDIKeyboard;

struct DIPROPHEADER
{
  DWORD dwSize = 0;
  DWORD dwHeaderSize = 0;
  DWORD dwObj = 0;
  DWORD dwHow = 0;
};
struct DIPROPDWORD
{
  DIPROPHEADER diph;
  DWORD dwData = 0;
};
// The range an absolute axis reports its positions in (dwHow DIPH_BYOFFSET, dwObj the axis's offset).
struct DIPROPRANGE
{
  DIPROPHEADER diph;
  LONG lMin = 0;
  LONG lMax = 0;
};
constexpr DWORD DIPH_DEVICE = 0;
constexpr DWORD DIPH_BYOFFSET = 1;
enum class EDIPROP
{
  BufferSize,
  AxisMode,
  Range
};
constexpr EDIPROP DIPROP_BUFFERSIZE = EDIPROP::BufferSize;
constexpr EDIPROP DIPROP_AXISMODE = EDIPROP::AxisMode; // a DIPROPDWORD with one of the two modes below
constexpr EDIPROP DIPROP_RANGE = EDIPROP::Range;
// Relative axes report motion counts; absolute mouse axes report where the pointer stands in the
// window: its client pixels, or mapped onto the axis's range when one is set (a window scaled to
// another size than the picture it shows then still reports picture pixels). Only the X and Y axes
// become absolute; the wheel stays relative. An absolute device reports the pointer's position when
// it is acquired and when the pointer enters the window, so its user never has to guess it.
constexpr DWORD DIPROPAXISMODE_REL = 0;
constexpr DWORD DIPROPAXISMODE_ABS = 1;

// Platform scan codes the game's data and code name (set 1 codes; extended keys with 0x80).
constexpr BYTE DIK_ESCAPE = 0x01;
constexpr BYTE DIK_LSHIFT = 0x2A;
constexpr BYTE DIK_LCONTROL = 0x1D;
constexpr BYTE DIK_LMENU = 0x38;
constexpr BYTE DIK_RSHIFT = 0x36;
constexpr BYTE DIK_RCONTROL = 0x9D;
constexpr BYTE DIK_RMENU = 0xB8;

class CDirectInputGeraet;

// A device: the system mouse or the system keyboard.
class IDirectInputDevice8
{
public:
  explicit IDirectInputDevice8(bool istMaus);
  ~IDirectInputDevice8();
  IDirectInputDevice8(const IDirectInputDevice8 &) = delete;
  IDirectInputDevice8 & operator=(const IDirectInputDevice8 &) = delete;

  HRESULT SetDataFormat(const DIDATAFORMAT * format);
  HRESULT SetCooperativeLevel(HWND fenster, DWORD stufe);
  HRESULT SetProperty(EDIPROP eigenschaft, const DIPROPHEADER * kopf);
  // Fails while the window is not in the foreground; the input is then not the program's.
  HRESULT Acquire();
  HRESULT Unacquire();
  // Up to *anzahl buffered records, oldest first; *anzahl becomes the count delivered.
  // DI_BUFFEROVERFLOW when records were lost since the last call; DIERR_INPUTLOST after the window
  // lost the foreground, DIERR_NOTACQUIRED before Acquire.
  HRESULT GetDeviceData(DWORD satzGroesse, DIDEVICEOBJECTDATA * daten, DWORD * anzahl, DWORD flags);
  // The mouse: a DIMOUSESTATE2 (relative axes: motion since the last read; absolute axes: the pointer's
  // last position); the keyboard: 256 bytes by scan code, 0x80 for down. A keyboard read takes the key
  // changes since the last read in the order they happened, up to the first key that would change a
  // second time or the first press after a release; the rest wait for the next read. However short a
  // tap, it is down in one read and up in a later one; N taps are N presses in N reads; keys pressed one
  // after the other are never down in the same read. A reader that reads again until the state stops
  // changing has seen every press, in order.
  HRESULT GetDeviceState(DWORD groesse, void * daten);
  // The keyboard only: the characters typed, in order, as the keyboard layout made them, up to the key
  // changes that the reads have not taken yet (so that text and keys such as Backspace keep their order).
  HRESULT holeGetippterText(std::wstring & text);
  // Ends the device; nothing may use it afterwards.
  ULONG Release();

private:
  CDirectInputGeraet * mpGeraet;
};

// The interface object that makes devices.
class IDirectInput8A
{
public:
  IDirectInput8A() = default;
  IDirectInput8A(const IDirectInput8A &) = delete;
  IDirectInput8A & operator=(const IDirectInput8A &) = delete;

  HRESULT CreateDevice(const GUID & geraet, IDirectInputDevice8 ** aus, void * aggregation);
  ULONG Release();
};

HRESULT DirectInput8Create(HINSTANCE instanz, DWORD version, const GUID & schnittstelle, void ** aus, void * aggregation);

// The platform scan code of an SDL scan code; 0 for a key the table does not know.
BYTE dikAusSDLScancode(int sdlScancode);
