#pragma once

#include "foundation/CEreignisVerbindung0.h"

// Calls a member function of its owner when the event fires. Created with new by the subscriber,
// which registers it, keeps it and finally deletes it. The event holds its address, so it is
// neither copied nor moved.
template <class TEigentuemer>
class CEreignisBehandler0 : public CEreignisVerbindung0
{
public:
  using TMethode = void (TEigentuemer::*)();

  CEreignisBehandler0(TEigentuemer * eigentuemer, TMethode methode)
    : mpEigentuemer(eigentuemer), mMethode(methode)
  {
  }
  CEreignisBehandler0(const CEreignisBehandler0 &) = delete;
  CEreignisBehandler0 & operator=(const CEreignisBehandler0 &) = delete;

  void aufrufen() override { (mpEigentuemer->*mMethode)(); }

private:
  TEigentuemer * mpEigentuemer;
  TMethode mMethode;
};
