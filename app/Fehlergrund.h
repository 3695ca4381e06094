#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// The user's words for why a file of the start-up failed, in place of the system's English ones.
std::string beschreibeStartFehlergrund(const std::error_code & fehler);

// Empty when a file can be written at `pfad` (its folder exists and takes files); else the reason.
// Checked before a window opens, so a run that cannot deliver its picture ends at once.
std::string pruefeStartZielSchreibbar(const std::filesystem::path & pfad);
