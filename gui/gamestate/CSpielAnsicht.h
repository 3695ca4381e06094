#pragma once

#include "gui/framework/PavrinAPI.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/framework/views/CTView.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "gui/gamestate/KSpielAnsichtEngine.h"
#include "gui/gamestate/KSpielansicht.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <memory>

class CSpielAnsichtsEngine;
class CViewRechteck;

// The full-screen view of a running game that shows the resort and turns mouse input into tool
// actions. This stage holds what the game state and the cursor objects need of it: it publishes
// itself as the one game view, gives the game state its size for the map section, owns the cursor
// description, owns the 3D engine that draws the scene and starts the game in the information mode.
// Input dispatch and the tool actions are not here yet.
class PAVRIN_API CSpielAnsicht : public CTView,
                                 public ASimulationsKlientExtern,
                                 public ASpielZustandKlient,
                                 public KSpielansicht,
                                 public KSpielAnsichtEngine
{
public:
  // The flag has no effect.
  CSpielAnsicht(const CViewRechteck & rechteck, bool flag);
  ~CSpielAnsicht() override;
  CSpielAnsicht(const CSpielAnsicht &) = delete;
  CSpielAnsicht & operator=(const CSpielAnsicht &) = delete;

  // The engine makes its parts and drawers; once, after the view joined the view tree.
  void initialisiere();
  void zeigeDich() override;
  CSpielAnsichtsEngine * getEngine() const { return mpEngine.get(); }
  const CSpielAnsichtsCursor * getCursor() const { return mpCursor.get(); }
  void anmeldenAnAenderungCursor(CSpielAnsichtsCursor::TVerbindung * verbindung)
  {
    mpCursor->anmeldenAnAenderung(verbindung);
  }
  void abmeldenVonAenderungCursor(CSpielAnsichtsCursor::TVerbindung * verbindung)
  {
    mpCursor->abmeldenVonAenderung(verbindung);
  }

private:
  void ZeichenflaecheWurdeNeuFestgelegt() override;
  void verarbeiteTastaturEingabe(CTastaturZustand *) override {}
  void WechselInInfoModus();

  std::unique_ptr<CSpielAnsichtsCursor> mpCursor; // owned cursor description
  std::unique_ptr<CSpielAnsichtsEngine> mpEngine;
};
