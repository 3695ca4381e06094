#pragma once

#include "gui/framework/PavrinAPI.h"

class CHauptMenueHinterGurndUndSteuerung;

// Gives every start screen the one start-screen controller. The controller records itself while it
// exists; outside that time the pointer is null.
class PAVRIN_API AHauptMenueHinterGurndUndSteuerungKlient
{
public:
  virtual ~AHauptMenueHinterGurndUndSteuerungKlient() = default;

  static CHauptMenueHinterGurndUndSteuerung * getHauptMenueHinterGurndUndSteuerung() { return mspSteuerung; }

protected:
  AHauptMenueHinterGurndUndSteuerungKlient() = default;
  AHauptMenueHinterGurndUndSteuerungKlient(const AHauptMenueHinterGurndUndSteuerungKlient &) = default;
  AHauptMenueHinterGurndUndSteuerungKlient & operator=(const AHauptMenueHinterGurndUndSteuerungKlient &) = default;

  static void setHauptMenueHinterGurndUndSteuerung(CHauptMenueHinterGurndUndSteuerung * steuerung)
  {
    mspSteuerung = steuerung;
  }

private:
  friend class CHauptMenueHinterGurndUndSteuerung;
  static CHauptMenueHinterGurndUndSteuerung * mspSteuerung;
};
