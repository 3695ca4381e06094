#pragma once

#include "foundation/BrodminAPI.h"
#include "platform/windows/KritischerAbschnitt.h"

// The system's one lock type: guards the simulation's command list and the network message queues.
// Recursive: the holding thread may enter again and must leave as often.
class BRODMIN_API CKritischerAbschnitt
{
public:
  CKritischerAbschnitt() { InitializeCriticalSection(&mAbschnitt); }
  virtual ~CKritischerAbschnitt() { DeleteCriticalSection(&mAbschnitt); }
  CKritischerAbschnitt(const CKritischerAbschnitt &) = delete;
  CKritischerAbschnitt & operator=(const CKritischerAbschnitt &) = delete;

  void betrete() { EnterCriticalSection(&mAbschnitt); }
  void verlasse() { LeaveCriticalSection(&mAbschnitt); }

private:
  CRITICAL_SECTION mAbschnitt;
};
