#pragma once

// Test double: the broker that is installed, as it is, but playing in step with humans at other
// machines, so that a test game stands for a network game with others in it. Installed while it
// lives; `mbAndere` false stands for the moment the last of them has gone.

#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/IBefehlsVermittler.h"

class CMitAnderenSpielen : public IBefehlsVermittler
{
public:
  CMitAnderenSpielen() : mpVorher(ASimulationsBefehl::getInstalliertenBefehlsVermittler())
  {
    ASimulationsBefehl::setBefehlsVermittler(this);
  }
  ~CMitAnderenSpielen() override
  {
    if (ASimulationsBefehl::getInstalliertenBefehlsVermittler() == this)
      ASimulationsBefehl::setBefehlsVermittler(mpVorher);
  }
  CMitAnderenSpielen(const CMitAnderenSpielen &) = delete;
  CMitAnderenSpielen & operator=(const CMitAnderenSpielen &) = delete;

  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override
  {
    return mpVorher != nullptr ? mpVorher->behandleAbschicken(befehl) : 0;
  }
  void initialisiereSimulation(ASimulationsParameter & parameter) override
  {
    if (mpVorher != nullptr)
      mpVorher->initialisiereSimulation(parameter);
  }
  void JemandHatInitialisierungBeendet() override
  {
    if (mpVorher != nullptr)
      mpVorher->JemandHatInitialisierungBeendet();
  }
  void neueSimulationsBefehle(std::uint32_t spielerID, const std::list<CBefehlAlsText> & befehle) override
  {
    if (mpVorher != nullptr)
      mpVorher->neueSimulationsBefehle(spielerID, befehle);
  }
  bool spieltMitAnderen() const override { return mbAndere; }

  bool mbAndere = true;

private:
  IBefehlsVermittler * mpVorher; // not owned
};
