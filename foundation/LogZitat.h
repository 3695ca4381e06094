#pragma once

#include "foundation/BrodminAPI.h"

#include <cstddef>
#include <string>

// What a log line quotes of outside input (a command text, a network message): its start, and how
// much was left out. A broken message of 256 KiB must not become a log line of 256 KiB.
constexpr std::size_t mcMaxLogZitat = 200;
// No log line is longer; CLog cuts the rest with a note of its size.
constexpr std::size_t mcMaxLogZeile = 8 * 1024;

BRODMIN_API std::string logZitat(const std::string & text, std::size_t hoechstens = mcMaxLogZitat);
