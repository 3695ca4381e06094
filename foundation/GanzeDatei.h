#pragma once

#include "foundation/BrodminAPI.h"

#include <cstddef>
#include <string>

// Reads a whole file at once into text (bytes as they are, no line-end translation); for saves,
// command files and other inputs that are parsed from memory. Only a regular file is read: a
// folder, a device or a pipe could block or never end, so they are refused without waiting. A file
// above hoechstBytes is refused without reading it. Nothing throws; on failure text is empty and
// fehler (when given) holds one German sentence naming the file, which the caller logs or shows;
// grund (when given) the reason alone, as the system gives it ("Zugriff verweigert", "ist ein
// Verzeichnis"), for a caller that names the file in words of its own.
BRODMIN_API bool leseGanzeDatei(const std::string & pfad, std::size_t hoechstBytes, std::string & text,
                                std::string * fehler = nullptr, std::string * grund = nullptr);
