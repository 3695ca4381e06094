#pragma once

// Stand-in for the directory search of the Windows API: FindFirstFileA / FindNextFileA / FindClose.
// A pattern is a folder followed by a mask with '*' and '?' ("spielstaende/*.sav"); like on Windows,
// the mask ignores case. Directories matching the mask are found too; "." and ".." are not reported.

#include <cstdint>
#include <string>

using HANDLE = void *;
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

constexpr std::uint32_t FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr std::uint32_t FILE_ATTRIBUTE_NORMAL = 0x80;

struct WIN32_FIND_DATAA
{
  std::uint32_t dwFileAttributes = 0;
  char cFileName[260] = {};
};

HANDLE FindFirstFileA(const char * muster, WIN32_FIND_DATAA * daten);
bool FindNextFileA(HANDLE suche, WIN32_FIND_DATAA * daten);
bool FindClose(HANDLE suche);

// The mask test alone, for callers and tests: '*' any run, '?' one character, case ignored for ASCII.
bool passtZuMaske(const std::string & name, const std::string & maske);
