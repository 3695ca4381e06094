#pragma once

#include "foundation/CEreignisVerbindung0.h"
#include "graphics/QuilbeckAPI.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

// A connection to the animation clock that its owner may let go at any moment, also from inside a
// firing of the clock. The clock defers removals asked for while it fires and still holds the
// connection's address until that firing is over; a connection that was let go is therefore kept,
// never calls its owner again, and is freed only once no clock can hold it any more. Its address
// is thus never handed to a new connection while the clock may still remove the old one.
//
// Each connection is registered once, in one slot of one clock: that its calls lie whole ticks
// apart is what tells when a released connection may be freed.
class QUILBECK_API CAnimationsTaktVerbindung : public CEreignisVerbindung0
{
public:
  // `periode` is the period the connection is registered with; removing it must name the same.
  CAnimationsTaktVerbindung(std::function<void()> aufruf, std::uint32_t periode);
  CAnimationsTaktVerbindung(const CAnimationsTaktVerbindung &) = delete;
  CAnimationsTaktVerbindung & operator=(const CAnimationsTaktVerbindung &) = delete;
  ~CAnimationsTaktVerbindung() override;

  void aufrufen() override;
  std::uint32_t getPeriode() const { return mPeriode; }
  bool istEntlassen() const { return mEntlassen; }

  // Takes the connection from its owner, after the owner has unregistered it.
  static void entlasse(std::unique_ptr<CAnimationsTaktVerbindung> verbindung);
  // Connections let go and not yet freed.
  static std::size_t getAnzahlEntlassene();
  // Frees them all: only when no clock exists that could still hold one (tests, shutdown).
  static void vergesseEntlassene();

private:
  std::function<void()> mAufruf;
  std::uint32_t mPeriode;
  bool mEntlassen = false;
  // When the connection was last called, on the common count of calls and releases; 0 for never.
  std::uint64_t mLetzterAufruf = 0;
};
