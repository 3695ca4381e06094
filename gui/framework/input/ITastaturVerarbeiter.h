#pragma once

#include "foundation/ISchnittstelle.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

// Answers questions about logical keys (KTasten codes, never scan codes) from the keyboard state of
// the last poll.
class PAVRIN_API ITastaturVerarbeiter : public ISchnittstelle
{
public:
  ~ITastaturVerarbeiter() override = default;

  virtual void verarbeiteWndTastaturMsg(unsigned int nachricht, unsigned int wParam, long lParam) = 0;
  virtual void verarbeiteDITastatur() = 0;
  // The views have had the current state: the next key state that waits becomes current (true), or,
  // with none waiting, the current one stays and its typed text is spent (false).
  virtual bool naechsterZustand() { return false; }
  virtual bool istTasteGedrueckt(int taste) = 0;
  // With `einmal` a held key is reported once until its first key is released.
  virtual bool wurdeTasteGeradeGedrueckt(int taste, bool einmal) = 0;
  virtual bool wurdeTasteGeradeLosgelassen(int taste) = 0;
  virtual void aquiriereTastatur() = 0;
  // All keys up, all latches cleared.
  virtual void reset() = 0;
  // Whether the typed characters come as text (from the system's text input) rather than only as key
  // states; the characters typed up to the last poll.
  virtual bool liefertGetippterText() const { return false; }
  virtual std::wstring getGetippterText() const { return {}; }
};
