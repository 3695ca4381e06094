#pragma once

// A subscriber's connection to an event without arguments. The subscriber owns it; the event only
// holds its address while it is registered.
class CEreignisVerbindung0
{
public:
  virtual void aufrufen() = 0;
  virtual ~CEreignisVerbindung0() = default;
};
