#pragma once

#include <cstdint>

// Milliseconds since the program started; wraps after 49.7 days like the platform's counter.
std::uint32_t GetTickCount();
