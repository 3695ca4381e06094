#pragma once

#include "foundation/ISchnittstelle.h"

// A drawer of the game view as the engine holds it: rebuilt as a whole when the game view starts,
// drawn once per frame inside a scene of its own.
class IGrafikKnotenZeichner : public ISchnittstelle
{
public:
  virtual void berechneNeu() = 0;
  virtual void malen() = 0;
};
