#pragma once

#include "foundation/CEreignisVerbindung2.h"
#include "foundation/TEreignisBasis.h"

// An event with two arguments, passed on as the template arguments say. Deferred changes take
// effect at the end of a firing, as for the other two kinds.
template <class A, class B>
class CEreignis2 : public TEreignisBasis<CEreignisVerbindung2<A, B>>
{
public:
  // Calls every registered connection in registration order, then applies the deferred changes.
  virtual void feuern(A a, B b)
  {
    this->feuereMit([&a, &b](CEreignisVerbindung2<A, B> & verbindung) { verbindung.aufrufen(a, b); });
  }
};
