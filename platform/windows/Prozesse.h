#pragma once

// Starting another program and waiting for it, on posix_spawn and waitpid. The program is started
// without a shell: its file name is the whole command, so no word of it is ever interpreted. A
// process handle belongs to the caller until CloseHandle; a process still running then is ended
// first, so that no child outlives its handle unseen.

#include "platform/windows/Nachrichten.h"

#include <string>

using HANDLE = void *;

constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr DWORD WAIT_OBJECT_0 = 0x0;
constexpr DWORD WAIT_TIMEOUT = 0x102;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;

// Only the size is read; every other start-up field of the platform stays at its default.
struct STARTUPINFOA
{
  DWORD cb = 0;
};

struct PROCESS_INFORMATION
{
  HANDLE hProcess = nullptr;
  HANDLE hThread = nullptr; // always null: there is no separate thread handle
  DWORD dwProcessId = 0;
  DWORD dwThreadId = 0;
};

// Starts the program `anwendung` (UTF-8 path) with its own name as the only argument, in the
// caller's folder and environment, with no handle of the caller but the standard streams. A command
// line, attributes, inherited handles, flags, another environment or folder are not supported:
// given, the call fails. FALSE when the program cannot be started (missing, not executable);
// getLetzterProzessFehler then says why in German.
BOOL CreateProcessA(const char * anwendung, char * kommandoZeile, void * prozessAttribute, void * threadAttribute,
                    BOOL erbeHandles, DWORD flags, void * umgebung, const char * verzeichnis, STARTUPINFOA * start,
                    PROCESS_INFORMATION * info);
// Waits until the process has ended or `millisekunden` have passed: WAIT_OBJECT_0 or WAIT_TIMEOUT;
// WAIT_FAILED for a handle of no process.
DWORD WaitForSingleObject(HANDLE prozess, DWORD millisekunden);
// Ends the process: asked politely first (SIGTERM), forced after a short grace (SIGKILL), and
// collected, so it leaves no zombie. TRUE also for a process that had already ended.
BOOL TerminateProcess(HANDLE prozess, UINT ende);
// The exit code of an ended process (a signal's number plus 128 for one ended by a signal);
// FALSE while it runs.
BOOL GetExitCodeProcess(HANDLE prozess, DWORD * ende);
BOOL CloseHandle(HANDLE prozess);

const std::string & getLetzterProzessFehler();
