#pragma once

#include "gui/startscreens/AKampagnenGrundMenue.h"

// The sub-screen of the multiplayer menu on which the future host picks the scenario of a network
// game: the chapter browser over "%Szenarien%multiplayer.dat", opening at the first chapter that still
// holds a locked entry. Choosing a network entry opens the host lobby, which opens the session.
class PAVRIN_API CSpielErstellenMenue : public AKampagnenGrundMenue
{
public:
  static constexpr const char * mcDatei = "%Szenarien%multiplayer.dat";

  explicit CSpielErstellenMenue(const CViewRechteck & rechteck);
  ~CSpielErstellenMenue() override;
};
