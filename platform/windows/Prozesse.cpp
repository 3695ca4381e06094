/*
 * Starts a child program and lets the caller wait for it, end it and read its exit code through
 * Win32-style calls on POSIX. CreateProcessA allocates an SProzess and hands it out as the handle;
 * the other calls learn of the child's end through `schaueNach`, which collects it once and
 * remembers the status. CloseHandle must come last, since it ends the child and frees the record.
 */
#include "platform/windows/Prozesse.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char ** environ;

namespace
{
// How long an asked process may take to end before it is forced.
constexpr std::chrono::milliseconds mcGnadenFrist{2000};
constexpr std::chrono::milliseconds mcNachsehAbstand{10};

struct SProzess
{
  pid_t kennung = 0;
  bool beendet = false; // collected by waitpid; the number may belong to another process now
  // The raw value from waitpid, which GetExitCodeProcess decodes.
  int status = 0;
};

std::string & letzterFehler()
{
  static std::string text;
  return text;
}

SProzess * ausHandle(HANDLE handle) { return static_cast<SProzess *>(handle); }

// Collects the process when it has ended; true once it has.
bool schaueNach(SProzess & prozess, bool warten)
{
  if (prozess.beendet)
    return true;
  int status = 0;
  pid_t antwort;
  do
    antwort = waitpid(prozess.kennung, &status, warten ? 0 : WNOHANG);
  while (antwort < 0 && errno == EINTR);
  // An answer of 0 means the child still runs. ECHILD means there is no child left to collect: it
  // counts as ended, with status 0 and so exit code 0.
  if (antwort == prozess.kennung || (antwort < 0 && errno == ECHILD))
  {
    prozess.beendet = true;
    prozess.status = antwort == prozess.kennung ? status : 0;
  }
  return prozess.beendet;
}

// Waits at most `frist` for the end; true once the process has ended.
bool warteBis(SProzess & prozess, std::chrono::milliseconds frist)
{
  const auto ende = std::chrono::steady_clock::now() + frist;
  // Looks before it checks the deadline, so a `frist` of 0 still gives one look. With 25 ms the
  // looks fall at about 0, 10, 20 and 30 ms.
  while (!schaueNach(prozess, false))
  {
    if (std::chrono::steady_clock::now() >= ende)
      return false;
    std::this_thread::sleep_for(mcNachsehAbstand);
  }
  return true;
}
} // namespace

BOOL CreateProcessA(const char * anwendung, char * kommandoZeile, void * prozessAttribute, void * threadAttribute,
                    BOOL erbeHandles, DWORD flags, void * umgebung, const char * verzeichnis, STARTUPINFOA * start,
                    PROCESS_INFORMATION * info)
{
  if (anwendung == nullptr || *anwendung == '\0' || info == nullptr || start == nullptr)
  {
    letzterFehler() = "kein Programm genannt";
    return FALSE;
  }
  // Extra wishes are refused, not silently ignored.
  if (kommandoZeile != nullptr || prozessAttribute != nullptr || threadAttribute != nullptr || erbeHandles ||
      flags != 0 || umgebung != nullptr || verzeichnis != nullptr)
  {
    letzterFehler() = "nur ein Programm ohne weitere Angaben laesst sich starten";
    return FALSE;
  }
  std::string name(anwendung);
  char * argumente[] = {name.data(), nullptr};
  // Only the standard streams go to the child: no socket, log or display connection of ours.
  posix_spawn_file_actions_t aktionen;
  posix_spawn_file_actions_init(&aktionen);
  posix_spawn_file_actions_addclosefrom_np(&aktionen, 3);
  pid_t kennung = 0;
  // posix_spawn returns the error number itself, so strerror gets `fehler` and not errno. It does
  // not search PATH.
  const int fehler = posix_spawn(&kennung, anwendung, &aktionen, nullptr, argumente, environ);
  posix_spawn_file_actions_destroy(&aktionen);
  if (fehler != 0)
  {
    letzterFehler() = std::string("Start gescheitert (") + std::strerror(fehler) + ")";
    return FALSE;
  }
  auto * prozess = new SProzess;
  prozess->kennung = kennung;
  *info = PROCESS_INFORMATION{};
  info->hProcess = prozess;
  info->dwProcessId = static_cast<DWORD>(kennung);
  letzterFehler().clear();
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE handle, DWORD millisekunden)
{
  SProzess * prozess = ausHandle(handle);
  if (prozess == nullptr)
    return WAIT_FAILED;
  if (millisekunden == INFINITE)
    return schaueNach(*prozess, true) ? WAIT_OBJECT_0 : WAIT_FAILED;
  return warteBis(*prozess, std::chrono::milliseconds(millisekunden)) ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

BOOL TerminateProcess(HANDLE handle, UINT)
{
  SProzess * prozess = ausHandle(handle);
  if (prozess == nullptr)
    return FALSE;
  // An already collected child gets no signal, because its number may have passed to another
  // process.
  if (schaueNach(*prozess, false))
    return TRUE;
  kill(prozess->kennung, SIGTERM);
  // SIGTERM lets the child end by itself; after about two seconds SIGKILL forces it, and the
  // blocking look then collects it so that no zombie stays.
  if (!warteBis(*prozess, mcGnadenFrist))
  {
    kill(prozess->kennung, SIGKILL);
    schaueNach(*prozess, true);
  }
  return TRUE;
}

BOOL GetExitCodeProcess(HANDLE handle, DWORD * ende)
{
  SProzess * prozess = ausHandle(handle);
  if (prozess == nullptr || ende == nullptr || !schaueNach(*prozess, false))
    return FALSE;
  // A normal exit with 3 gives 3; an end by SIGKILL, signal 9, gives 128 + 9 = 137.
  const int status = prozess->status;
  *ende = static_cast<DWORD>(WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : 0);
  return TRUE;
}

BOOL CloseHandle(HANDLE handle)
{
  SProzess * prozess = ausHandle(handle);
  if (prozess == nullptr)
    return FALSE;
  // Closing also ends a child that still runs, so this call can block for the grace period. The
  // handle is invalid afterwards.
  TerminateProcess(handle, 0);
  delete prozess;
  return TRUE;
}

const std::string & getLetzterProzessFehler() { return letzterFehler(); }
