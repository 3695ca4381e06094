#pragma once

#include "foundation/BrodminAPI.h"

#include <cstdint>
#include <string>

// The one place where the system's text encodings meet. Narrow text is Windows-1252 (save games,
// command texts and data files carry its single bytes, "M\xE4rz"); wide text is std::wstring;
// UTF-8 only where text leaves for the operating system (file names, the terminal).

// Windows-1252 byte to its Unicode character (0xE4 is U+00E4, never a sign-extended value).
BRODMIN_API wchar_t cp1252NachUnicode(char c);
// Unicode character to its Windows-1252 byte; characters the code page lacks become '?'.
BRODMIN_API char unicodeNachCp1252(wchar_t c);

BRODMIN_API std::wstring cp1252NachWide(const std::string & text);
BRODMIN_API std::string wideNachCp1252(const std::wstring & text);

BRODMIN_API std::string cp1252NachUtf8(const std::string & text);
// Invalid UTF-8 sequences become '?'.
BRODMIN_API std::string utf8NachCp1252(const std::string & text);
// Every wide character and back (a reader of char streams reads wide text in between); invalid
// UTF-8 sequences become '?'.
BRODMIN_API std::string wideNachUtf8(const std::wstring & text);
BRODMIN_API std::wstring utf8NachWide(const std::string & text);

// File names between the game and the operating system: the game's name (Windows-1252) leaves as
// UTF-8. A name from the system comes back as Windows-1252 where it is UTF-8 that the code page can
// hold; any other name (one written raw by an older version, "G\xE4ste.sav") is kept byte for byte,
// so that it still names the same file on the way out again.
BRODMIN_API std::string dateiNameNachSystem(const std::string & spielName);
BRODMIN_API std::string dateiNameVonSystem(const std::string & systemName);

// UTF-16 little-endian, as the dictionary's text file holds it. Reading accepts a byte-order mark
// and joins surrogate pairs; a trailing odd byte is dropped.
BRODMIN_API std::wstring utf16leNachWide(const std::string & bytes);
BRODMIN_API std::string wideNachUtf16le(const std::wstring & text, bool mitByteOrderMark);
