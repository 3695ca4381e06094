#pragma once

#include "foundation/CEreignisVerbindung0.h"

#include <functional>
#include <utility>

// A connection that runs a function: the tests record with it who was called when.
class CTestVerbindung : public CEreignisVerbindung0
{
public:
  explicit CTestVerbindung(std::function<void()> aufruf) : mAufruf(std::move(aufruf)) {}
  void aufrufen() override { mAufruf(); }

private:
  std::function<void()> mAufruf;
};
