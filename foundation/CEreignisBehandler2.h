#pragma once

#include "foundation/CEreignisVerbindung2.h"

#include <utility>

// Calls a member function of its owner with the event's two arguments. Created with new by the
// subscriber, which registers it, keeps it and finally deletes it; never copied or moved.
template <class TEigentuemer, class A, class B>
class CEreignisBehandler2 : public CEreignisVerbindung2<A, B>
{
public:
  using TMethode = void (TEigentuemer::*)(A, B);

  CEreignisBehandler2(TEigentuemer * eigentuemer, TMethode methode)
    : mpEigentuemer(eigentuemer), mMethode(methode)
  {
  }
  CEreignisBehandler2(const CEreignisBehandler2 &) = delete;
  CEreignisBehandler2 & operator=(const CEreignisBehandler2 &) = delete;

  void aufrufen(A a, B b) override
  {
    (mpEigentuemer->*mMethode)(std::forward<A>(a), std::forward<B>(b));
  }

private:
  TEigentuemer * mpEigentuemer;
  TMethode mMethode;
};
