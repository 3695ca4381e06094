#pragma once

// Code-page conversion: the system's narrow text is Windows-1252; the operating system (file names,
// window titles, font names, the terminal) wants UTF-8.

#include <string>
#include <string_view>

// Every byte maps to one character; the five bytes that Windows-1252 leaves undefined keep their
// Latin-1 meaning (the C1 control characters), so no byte is lost.
std::string windows1252NachUtf8(std::string_view text);
