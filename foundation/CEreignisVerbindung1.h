#pragma once

// A subscriber's connection to an event with one argument, taken as the template argument says
// (references and pointers included). The subscriber owns it; the event only holds its address.
template <class A>
class CEreignisVerbindung1
{
public:
  virtual void aufrufen(A a) = 0;
  virtual ~CEreignisVerbindung1() = default;
};
