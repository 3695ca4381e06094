#pragma once

// A subscriber's connection to an event with two arguments, taken as the template arguments say.
// The subscriber owns it; the event only holds its address.
template <class A, class B>
class CEreignisVerbindung2
{
public:
  virtual void aufrufen(A a, B b) = 0;
  virtual ~CEreignisVerbindung2() = default;
};
