#pragma once

#include "foundation/BrodminAPI.h"

#include <cstddef>
#include <string>

#include <sys/types.h>

// Writes a file so that a power cut or a kill at any moment leaves under its name either the file
// as it was or the new one, whole. A rename alone is not enough: the file system may put the rename
// on disk before the data, and after a power cut the name then points at an empty or half-written
// file. So the data goes to a temporary file that is flushed to the disk (fsync) before it is
// renamed over the target, and the folder is flushed after the rename, so that the new name itself
// survives.
//
// The two halves are separate because callers check or lock the temporary file in between. Nothing
// throws; on failure fehler (when given) holds one German sentence naming the file.

// Whether a file may be put under the name ziel: nothing stands there, or a regular file does. A
// folder, a device, a FIFO or a link is refused (fehler names it): replacing it by a file would take
// away what the name stood for, and writing into it may block or go nowhere.
BRODMIN_API bool istErsetzbaresZiel(const std::string & ziel, std::string * fehler = nullptr);

// Creates or empties the file, writes all of text into it and flushes it to the disk. Only a regular
// file is written: opening never waits for a reader, and anything else standing under the name is
// refused.
BRODMIN_API bool schreibeDateiDauerhaft(const std::string & pfad, const std::string & text,
                                        std::string * fehler = nullptr);

// Renames zwischen over ziel and flushes the folder that holds ziel. zwischen stays where it was
// when the rename fails, and when ziel is no replaceable target (istErsetzbaresZiel).
BRODMIN_API bool ersetzeDateiDauerhaft(const std::string & zwischen, const std::string & ziel,
                                       std::string * fehler = nullptr);

// The whole of it for a caller that needs nothing in between: refuses a target that is not
// replaceable before anything is written, creates the folder, writes ziel + ".tmp" and renames it
// over ziel; on failure the temporary file is gone and ziel is as it was.
BRODMIN_API bool speichereDateiDauerhaft(const std::string & ziel, const std::string & text,
                                         std::string * fehler = nullptr);

// Removes a temporary file left by a failed write, and only a regular one: a FIFO or a device that
// stood under the name was never this program's.
BRODMIN_API void entferneZwischenDatei(const std::string & zwischen);

// The system calls the two use, replaceable so that tests can see their order and stop the writing
// at any step; by default the system's own.
struct SDauerhaftAufrufe
{
  int (*oeffne)(const char * pfad, int schalter, mode_t rechte);
  ssize_t (*schreibe)(int datei, const void * daten, std::size_t laenge);
  int (*synchronisiere)(int datei);
  int (*schliesse)(int datei);
  int (*benenneUm)(const char * von, const char * nach);
};
// nullptr restores the system's calls.
BRODMIN_API void setzeDauerhaftAufrufe(const SDauerhaftAufrufe * aufrufe);
