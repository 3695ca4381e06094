#pragma once

// Stand-in for the platform's message box: SDL2's simple message box where a display is there.
// Returns IDOK when the box was shown and confirmed, 0 when it could not be shown (no display);
// the caller then writes the text to its log.

#include <cstdint>

using HWND = void *;
constexpr std::uint32_t MB_OK = 0x0;
constexpr std::uint32_t MB_ICONERROR = 0x10;
constexpr std::uint32_t MB_ICONWARNING = 0x30;
constexpr int IDOK = 1;

int MessageBoxA(HWND besitzer, const char * text, const char * titel, std::uint32_t art);
