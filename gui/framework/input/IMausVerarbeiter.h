#pragma once

#include "foundation/ISchnittstelle.h"
#include "gui/framework/PavrinAPI.h"

class CIntvector2D;
class CMausZustand;
class CRechteck;
class IView;

// A source of mouse states: polled in every pass of the message pump, emptied once per frame by the
// input facade, oldest state first.
class PAVRIN_API IMausVerarbeiter : public ISchnittstelle
{
public:
  ~IMausVerarbeiter() override = default;

  // Window messages; the device handler ignores them.
  virtual void verarbeiteWndMausMsg(unsigned int nachricht, unsigned int wParam, long lParam) = 0;
  virtual void verarbeiteDIMaus() = 0;
  // The oldest state still to be handed out, or null.
  virtual CMausZustand * getErstenMausZustand() = 0;
  virtual void loescheErstenMausZustand() = 0;
  virtual void setViewDieEingabeHat(IView * view) = 0;
  // The rectangle the pointer is kept in.
  virtual void setZulaessigerMausBereich(const CRechteck & bereich) = 0;
  virtual const CRechteck & getZulaessigerMausBereich() const = 0;
  virtual void aquiriereMaus() = 0;
  // A complete click at the point.
  virtual void klickeLinks(CIntvector2D position) = 0;
  virtual void klickeRechts(CIntvector2D position) = 0;
};
