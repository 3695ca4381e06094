#pragma once

#include <cstdint>
#include <random>
#include <string>

class CSimulation;

// Drawn demolitions (the runner's --abriss N): every N steps a free builder of the local player clears
// one field drawn among those that hold a footpath, a player road or a building of anybody's, by the
// order a player gives (CSimulationsBefehlBauarbeiterReisstFlaecheAb): a path torn away under a
// building's door cuts it off, a building of his own goes, and whatever the order's check refuses is
// drawn again. The draws come from a generator of its own, so the game's random stream sees the same
// calls as without it.
class CZufallsAbriss
{
public:
  CZufallsAbriss(unsigned int saat, std::uint32_t abstand) : mZufall(saat), mAbstand(abstand) {}

  void schritt(CSimulation & simulation, std::uint32_t jetzt);
  // "Abriss: W Wege, G Gebaeude": the orders carried out.
  std::string beschreibung() const;

private:
  std::mt19937 mZufall;
  std::uint32_t mAbstand;
  std::uint32_t mNaechster = 0;
  int mWege = 0;
  int mGebaeude = 0;
};
