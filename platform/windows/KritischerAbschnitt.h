#pragma once

// Stand-in for the platform's critical section: recursive, so a thread that holds it may enter again
// and must leave as often.

#include <mutex>

struct CRITICAL_SECTION
{
  std::recursive_mutex sperre;
};

inline void InitializeCriticalSection(CRITICAL_SECTION *) {}
inline void DeleteCriticalSection(CRITICAL_SECTION *) {}
inline void EnterCriticalSection(CRITICAL_SECTION * abschnitt) { abschnitt->sperre.lock(); }
inline void LeaveCriticalSection(CRITICAL_SECTION * abschnitt) { abschnitt->sperre.unlock(); }
