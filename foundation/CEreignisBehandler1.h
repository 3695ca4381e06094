#pragma once

#include "foundation/CEreignisVerbindung1.h"

#include <utility>

// Calls a member function of its owner with the event's argument. Created with new by the
// subscriber, which registers it, keeps it and finally deletes it; never copied or moved.
template <class TEigentuemer, class A>
class CEreignisBehandler1 : public CEreignisVerbindung1<A>
{
public:
  using TMethode = void (TEigentuemer::*)(A);

  CEreignisBehandler1(TEigentuemer * eigentuemer, TMethode methode)
    : mpEigentuemer(eigentuemer), mMethode(methode)
  {
  }
  CEreignisBehandler1(const CEreignisBehandler1 &) = delete;
  CEreignisBehandler1 & operator=(const CEreignisBehandler1 &) = delete;

  void aufrufen(A a) override { (mpEigentuemer->*mMethode)(std::forward<A>(a)); }

private:
  TEigentuemer * mpEigentuemer;
  TMethode mMethode;
};
