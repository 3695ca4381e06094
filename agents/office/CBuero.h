#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CEreignisBehandler2.h"
#include "gui/framework/views/APavrinManagerKlient.h"
#include "gui/framework/views/ASpielAnsichtKlient.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/framework/views/KTasten.h"
#include "gui/gamestate/TMenue.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>

class CAgentenBefehlsFabrik;
class CAngestelltenUebersichtMenue;
class CHintergrundGrafikDekorierer;
class CTukanMenue;
class IView;

// The switchboard of the in-game agent menus. It is no view: it places each menu it makes, framed
// by the menus' background picture, as a child of its parent view (the game view), and owns the
// agent command factory. On every change of the game state's open menu it throws the open agent
// menu away and builds the one the new value names; so a menu exists only while it is open and is
// built afresh at each opening. Of the agent menus, the toucan game menu (value 1) and the staff
// overview (value 5) exist so far; the other values only close what is open.
class TESSMAR_API CBuero : public ASimulationsKlientExtern,
                           public KTasten,
                           public APavrinManagerKlient,
                           public ASpielAnsichtKlient,
                           public ASpielZustandKlient,
                           public ASimulationsParameterKlient
{
public:
  // The game state must exist; the parent view must outlive the office.
  explicit CBuero(IView & mutter);
  CBuero(const CBuero &) = delete;
  CBuero & operator=(const CBuero &) = delete;
  ~CBuero() override;

  // Nothing: the agent menus are made when the open menu changes.
  void erstelleAgentenMenues() {}

  CTukanMenue * getTukanMenue() const { return mpTukanMenueDekorierer != nullptr ? mpTukanMenue : nullptr; }
  CAngestelltenUebersichtMenue * getAngestelltenUebersichtMenue() const { return mpAngestelltenUebersichtMenue; }
  CAgentenBefehlsFabrik * getAgentenBefehlsFabrik() const { return mpAgentenBefehlsFabrik.get(); }

private:
  void wennAenderungOffenesMenue(TMenue alt, TMenue neu);
  void erstelleTukanMenue();
  void zerstoereTukanMenue();
  void erstelleAngestelltenUebersicht();
  void zerstoereAngestelltenUebersicht();

  IView * mpMutterView;                                            // not owned
  CHintergrundGrafikDekorierer * mpTukanMenueDekorierer = nullptr; // a child of the parent view while open
  CTukanMenue * mpTukanMenue = nullptr;                            // inside its decorator
  CHintergrundGrafikDekorierer * mpAngestelltenUebersichtDekorierer = nullptr; // a child of the parent view while open
  CAngestelltenUebersichtMenue * mpAngestelltenUebersichtMenue = nullptr;      // inside its decorator
  std::unique_ptr<CAgentenBefehlsFabrik> mpAgentenBefehlsFabrik;
  std::unique_ptr<CEreignisBehandler2<CBuero, TMenue, TMenue>> mpOffenesMenueBehandler;
};
