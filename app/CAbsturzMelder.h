#pragma once

#include <filesystem>

// What the program leaves behind when it dies of a fatal signal (a bad memory access, a failed
// assertion, an illegal instruction): one line in the log file and on the terminal naming the signal,
// the call chain that led there, and where the last automatic save lies. It saves nothing itself: a
// game in an unknown state must not overwrite the last good save. After its lines the signal takes
// its ordinary course, so the exit status still tells how the program ended. A display lost under the
// running program (its connection to the X server broken) is told the same way, and the program ends
// with status 1 without tearing down its objects.
class CAbsturzMelder
{
public:
  // Takes over SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT, and the X library's answer to a broken
  // connection. `logDatei` is appended to (none: the
  // terminal only); `autosave` is named in the report when it exists at that moment. Calling it again
  // replaces the files.
  static void installiere(const std::filesystem::path & logDatei, const std::filesystem::path & autosave);
  // The signals' own handling again (tests).
  static void deinstalliere();
};
