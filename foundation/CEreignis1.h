#pragma once

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/TEreignisBasis.h"

// An event with one argument, passed on as the template argument says (CEreignis1<CKoordinate const &>).
template <class A>
class CEreignis1 : public TEreignisBasis<CEreignisVerbindung1<A>>
{
public:
  // Calls every registered connection in registration order, then applies the deferred changes.
  virtual void feuern(A a)
  {
    this->feuereMit([&a](CEreignisVerbindung1<A> & verbindung) { verbindung.aufrufen(a); });
  }
};
