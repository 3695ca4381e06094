#pragma once

#include "foundation/CFloatVektor2D.h"
#include "gui/drawing/AAnimationsManagerKlient.h"
#include "gui/framework/PavrinAPI.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/KUrlauber.h"

#include <map>

class CUrlauber;

// The fixed offset of one walking guest from the centre line of its path, and the direction in
// which the members of its group spread (0: +x, 1: +y, 2: −x, 3: −y). Drawn with the C runtime's
// generator: the picture only, never the simulation.
class PAVRIN_API CUrlauberVersatz : public KUrlauber, public ASimulationsParameterKlient
{
public:
  // Fresh random values: a point of the disc of "MaxOrtsVariationUrlauber" (half of it in the deep
  // sea) and a direction 0 to 3.
  CUrlauberVersatz();
  CUrlauberVersatz(const CUrlauberVersatz &) = default;
  CUrlauberVersatz & operator=(const CUrlauberVersatz &) = default;
  ~CUrlauberVersatz() override = default;

  static float getRadius();

  CFloatVektor2D mVersatz; // map units
  int mRichtung = 0;       // 0 to 3
};

// Gives every guest its offset on the first request and keeps it while the guest lives, so a guest
// is drawn at the same place frame after frame. The records of guests gone are dropped when they
// outnumber the living guests by more than 100. The engine owns one.
class PAVRIN_API CUrlauberVersatzVerwaltung : public AWegeSystemKlient, public AAnimationsManagerKlient
{
public:
  CUrlauberVersatzVerwaltung() = default;
  CUrlauberVersatzVerwaltung(const CUrlauberVersatzVerwaltung &) = delete;
  CUrlauberVersatzVerwaltung & operator=(const CUrlauberVersatzVerwaltung &) = delete;
  ~CUrlauberVersatzVerwaltung() override = default;

  CUrlauberVersatz & getVersatz(CUrlauber * urlauber);
  // Keeps the records of the guests in the guest factory, making those that are missing.
  void raeumeAuf();
  std::size_t getAnzahl() const { return mVersaetze.size(); }

private:
  std::map<CUrlauber *, CUrlauberVersatz> mVersaetze; // lookups only
};
