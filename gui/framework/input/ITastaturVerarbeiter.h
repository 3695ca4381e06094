#pragma once

#include "foundation/ISchnittstelle.h"
#include "gui/framework/PavrinAPI.h"

// Answers questions about logical keys (KTasten codes, never scan codes) from the keyboard state of
// the last poll.
class PAVRIN_API ITastaturVerarbeiter : public ISchnittstelle
{
public:
  ~ITastaturVerarbeiter() override = default;

  virtual void verarbeiteWndTastaturMsg(unsigned int nachricht, unsigned int wParam, long lParam) = 0;
  virtual void verarbeiteDITastatur() = 0;
  virtual bool istTasteGedrueckt(int taste) = 0;
  // With `einmal` a held key is reported once until its first key is released.
  virtual bool wurdeTasteGeradeGedrueckt(int taste, bool einmal) = 0;
  virtual bool wurdeTasteGeradeLosgelassen(int taste) = 0;
  virtual void aquiriereTastatur() = 0;
  // All keys up, all latches cleared.
  virtual void reset() = 0;
};
