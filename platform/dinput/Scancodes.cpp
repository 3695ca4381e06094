/*
 * Translates SDL scan codes into the platform's one-byte scan codes through a lookup table indexed
 * by the SDL code. The table is filled once, on the first call to the public function, and only
 * read after that. Letters, digits and the remaining keys are entered in three separate steps,
 * since only the digits follow a run of codes that can be computed. Keys nobody entered and
 * numbers outside the table both come out as 0.
 */
#include "platform/dinput/DirectInput.h"

#include <SDL.h>

#include <array>

namespace
{
// SDL names keys by their place on a US keyboard (USB usage); the platform's scan codes name the
// same places, so one table serves every layout.
std::array<BYTE, SDL_NUM_SCANCODES> baueDIKTabelle()
{
  // The empty braces zero every entry, which is what makes a key missing from the lists below read
  // as unknown.
  std::array<BYTE, SDL_NUM_SCANCODES> t{};
  const SDL_Scancode buchstaben[] = {SDL_SCANCODE_A, SDL_SCANCODE_B, SDL_SCANCODE_C, SDL_SCANCODE_D, SDL_SCANCODE_E,
                                     SDL_SCANCODE_F, SDL_SCANCODE_G, SDL_SCANCODE_H, SDL_SCANCODE_I, SDL_SCANCODE_J,
                                     SDL_SCANCODE_K, SDL_SCANCODE_L, SDL_SCANCODE_M, SDL_SCANCODE_N, SDL_SCANCODE_O,
                                     SDL_SCANCODE_P, SDL_SCANCODE_Q, SDL_SCANCODE_R, SDL_SCANCODE_S, SDL_SCANCODE_T,
                                     SDL_SCANCODE_U, SDL_SCANCODE_V, SDL_SCANCODE_W, SDL_SCANCODE_X, SDL_SCANCODE_Y,
                                     SDL_SCANCODE_Z};
  // Paired with the list above by position, so the order and length of both must stay in step:
  // index 0 gives A 0x1E, index 25 gives Z 0x2C.
  const BYTE buchstabenDIK[] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
                                0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
  for (std::size_t i = 0; i < 26; ++i)
    t[buchstaben[i]] = buchstabenDIK[i];
  // 1..9 then 0 lie on consecutive codes from 0x02.
  for (int i = 0; i < 10; ++i)
    t[SDL_SCANCODE_1 + i] = static_cast<BYTE>(0x02 + i);
  // Keys sharing a base code differ by the 0x80 bit: Return is 0x1C and keypad Enter 0x9C, keypad
  // 7 is 0x47 and Home 0xC7. Dropping the bit would merge such pairs.
  const std::pair<SDL_Scancode, BYTE> weitere[] = {
    {SDL_SCANCODE_ESCAPE, 0x01},       {SDL_SCANCODE_MINUS, 0x0C},        {SDL_SCANCODE_EQUALS, 0x0D},
    {SDL_SCANCODE_BACKSPACE, 0x0E},    {SDL_SCANCODE_TAB, 0x0F},          {SDL_SCANCODE_LEFTBRACKET, 0x1A},
    {SDL_SCANCODE_RIGHTBRACKET, 0x1B}, {SDL_SCANCODE_RETURN, 0x1C},       {SDL_SCANCODE_LCTRL, 0x1D},
    {SDL_SCANCODE_SEMICOLON, 0x27},    {SDL_SCANCODE_APOSTROPHE, 0x28},   {SDL_SCANCODE_GRAVE, 0x29},
    {SDL_SCANCODE_LSHIFT, 0x2A},       {SDL_SCANCODE_BACKSLASH, 0x2B},    {SDL_SCANCODE_COMMA, 0x33},
    {SDL_SCANCODE_PERIOD, 0x34},       {SDL_SCANCODE_SLASH, 0x35},        {SDL_SCANCODE_RSHIFT, 0x36},
    {SDL_SCANCODE_KP_MULTIPLY, 0x37},  {SDL_SCANCODE_LALT, 0x38},         {SDL_SCANCODE_SPACE, 0x39},
    {SDL_SCANCODE_CAPSLOCK, 0x3A},     {SDL_SCANCODE_F1, 0x3B},           {SDL_SCANCODE_F2, 0x3C},
    {SDL_SCANCODE_F3, 0x3D},           {SDL_SCANCODE_F4, 0x3E},           {SDL_SCANCODE_F5, 0x3F},
    {SDL_SCANCODE_F6, 0x40},           {SDL_SCANCODE_F7, 0x41},           {SDL_SCANCODE_F8, 0x42},
    {SDL_SCANCODE_F9, 0x43},           {SDL_SCANCODE_F10, 0x44},          {SDL_SCANCODE_NUMLOCKCLEAR, 0x45},
    {SDL_SCANCODE_SCROLLLOCK, 0x46},   {SDL_SCANCODE_KP_7, 0x47},         {SDL_SCANCODE_KP_8, 0x48},
    {SDL_SCANCODE_KP_9, 0x49},         {SDL_SCANCODE_KP_MINUS, 0x4A},     {SDL_SCANCODE_KP_4, 0x4B},
    {SDL_SCANCODE_KP_5, 0x4C},         {SDL_SCANCODE_KP_6, 0x4D},         {SDL_SCANCODE_KP_PLUS, 0x4E},
    {SDL_SCANCODE_KP_1, 0x4F},         {SDL_SCANCODE_KP_2, 0x50},         {SDL_SCANCODE_KP_3, 0x51},
    {SDL_SCANCODE_KP_0, 0x52},         {SDL_SCANCODE_KP_PERIOD, 0x53},    {SDL_SCANCODE_NONUSBACKSLASH, 0x56},
    {SDL_SCANCODE_F11, 0x57},          {SDL_SCANCODE_F12, 0x58},          {SDL_SCANCODE_KP_ENTER, 0x9C},
    {SDL_SCANCODE_RCTRL, 0x9D},        {SDL_SCANCODE_KP_DIVIDE, 0xB5},    {SDL_SCANCODE_PRINTSCREEN, 0xB7},
    {SDL_SCANCODE_RALT, 0xB8},         {SDL_SCANCODE_PAUSE, 0xC5},        {SDL_SCANCODE_HOME, 0xC7},
    {SDL_SCANCODE_UP, 0xC8},           {SDL_SCANCODE_PAGEUP, 0xC9},       {SDL_SCANCODE_LEFT, 0xCB},
    {SDL_SCANCODE_RIGHT, 0xCD},        {SDL_SCANCODE_END, 0xCF},          {SDL_SCANCODE_DOWN, 0xD0},
    {SDL_SCANCODE_PAGEDOWN, 0xD1},     {SDL_SCANCODE_INSERT, 0xD2},       {SDL_SCANCODE_DELETE, 0xD3},
    {SDL_SCANCODE_LGUI, 0xDB},         {SDL_SCANCODE_RGUI, 0xDC},         {SDL_SCANCODE_APPLICATION, 0xDD},
  };
  // Runs last, so an entry here would replace a letter or digit set above for the same key.
  for (const auto & [sdl, dik] : weitere)
    t[sdl] = dik;
  return t;
}
} // namespace

BYTE dikAusSDLScancode(int sdlScancode)
{
  // Initialised on the first call, which the language guarantees happens once even with several
  // threads calling.
  static const std::array<BYTE, SDL_NUM_SCANCODES> tabelle = baueDIKTabelle();
  // The parameter is signed, so -1 must be caught before the cast below turns it into a huge
  // index; SDL_NUM_SCANCODES is the array's size and already one past its end.
  if (sdlScancode < 0 || sdlScancode >= SDL_NUM_SCANCODES)
    return 0;
  // No listed key has code 0, so a result of 0 cannot be mistaken for a real key.
  return tabelle[static_cast<std::size_t>(sdlScancode)];
}
