#pragma once

#include "foundation/CEreignisVerbindung0.h"
#include "foundation/TEreignisBasis.h"

// An event without arguments. The publisher keeps it private and fires it; subscribers reach it
// through the publisher's anmeldenAn... / abmeldenVon... pair.
class CEreignis0 : public TEreignisBasis<CEreignisVerbindung0>
{
public:
  // Calls every registered connection in registration order, then applies the deferred changes.
  virtual void feuern()
  {
    feuereMit([](CEreignisVerbindung0 & verbindung) { verbindung.aufrufen(); });
  }

  // Whether the connection is registered; deferred changes do not count yet.
  virtual bool istAngemeldet(CEreignisVerbindung0 * verbindung) const { return enthaelt(verbindung); }
};
