#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ISimulationExtern.h"

// A drawer's subscription to the simulation's field changes. It registers when it is made, if a game
// runs, and gives the registration up when it ends, so the drawer holding it is never called after its
// end. Declared as the drawer's last member, it ends before anything the handler reads. Never copied
// or moved: the simulation keeps its address.
template <class TEigentuemer>
class CFelderAenderungsAbo
{
public:
  using TMethode = void (TEigentuemer::*)(const ISimulationExtern::TMapVeraenderungen &);

  CFelderAenderungsAbo(TEigentuemer * eigentuemer, TMethode methode)
    : mBehandler(eigentuemer, methode), mAngemeldet(ASimulationsKlientExtern::existiertSimulation())
  {
    if (mAngemeldet)
      ASimulationsKlientExtern::getSimulation().anmeldenAnEreignisAenderungFelder(&mBehandler);
  }
  ~CFelderAenderungsAbo()
  {
    if (mAngemeldet && ASimulationsKlientExtern::existiertSimulation())
      ASimulationsKlientExtern::getSimulation().abmeldenVonEreignisAenderungFelder(&mBehandler);
  }
  CFelderAenderungsAbo(const CFelderAenderungsAbo &) = delete;
  CFelderAenderungsAbo & operator=(const CFelderAenderungsAbo &) = delete;

private:
  CEreignisBehandler1<TEigentuemer, const ISimulationExtern::TMapVeraenderungen &> mBehandler;
  bool mAngemeldet;
};
