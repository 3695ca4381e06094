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
class CAngestelltenMenueVerwaltung;
class CAngestelltenUebersichtMenue;
class CArchitektenMenue;
class CGebaeudeMenue;
class CHintergrundGrafikDekorierer;
class CManagerMenue;
class CReiseLeiterMenue;
class CSiegMenue;
class CTView;
class CTukanMenue;
class CUrlauberMenue;
class IView;

// The switchboard of the in-game menus. It is no view: everything it makes hangs, framed by the
// menus' background picture, under its parent view (the game view), which owns the frames; each
// frame owns its menu. It owns the agent command factory, which the agent menus' pages reach, and
// the staff-menu manager, which opens the selected employee's window for the open-menu values 9 to
// 12 on its own.
//
// On every change of the game state's open menu it throws the open agent menu away, hides the
// guest and the building window and shows what the new value names: 1 the toucan game menu, 4 the
// architect, 5 the staff overview, 6 the manager, 7 the tour guide, 8 the victory conditions, each
// built afresh, so nothing a menu showed survives its closing; 2 the guest window and 3 the
// building window, each made once per game. Any other value only closes. When the change comes
// from a click inside the game view, the game view defers deleting the old menu until it has
// handed that click on.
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
  // Removes the open agent menu and stops listening first, so the open-menu change that the
  // staff-menu manager fires as it goes reaches the office no more. The two windows stay with the
  // parent view.
  ~CBuero() override;

  // Nothing: the agent menus are made when the open menu changes.
  void erstelleAgentenMenues() {}
  // The guest window and the building window, made once each (a second call changes nothing),
  // hidden until their value is opened. A change before they exist hides and shows only what exists.
  void erstelleUrlauberFenster();
  void erstelleGebaeudeInfoFenster();

  // The open agent menus; null while closed.
  CTukanMenue * getTukanMenue() const { return mpTukanMenueDekorierer != nullptr ? mpTukanMenue : nullptr; }
  CAngestelltenUebersichtMenue * getAngestelltenUebersichtMenue() const
  {
    return mpAngestelltenUebersichtMenueDekorierer != nullptr ? mpAngestelltenUebersichtMenue : nullptr;
  }
  CArchitektenMenue * getArchitektenMenue() const
  {
    return mpArchitektenMenueDekorierer != nullptr ? mpArchitektenMenue : nullptr;
  }
  CManagerMenue * getManagerMenue() const { return mpManagerMenueDekorierer != nullptr ? mpManagerMenue : nullptr; }
  CReiseLeiterMenue * getReiseleiterMenue() const
  {
    return mpReiseleiterMenueDekorierer != nullptr ? mpReiseleiterMenue : nullptr;
  }
  CSiegMenue * getSiegMenue() const { return mpSiegMenueDekorierer != nullptr ? mpSiegMenue : nullptr; }
  // The frame of the agent menu of that open-menu value (1, 4 to 8) while it is open; null otherwise.
  CHintergrundGrafikDekorierer * getAgentenMenueDekorierer(TMenue menue) const;
  // Null until made.
  CGebaeudeMenue * getGebaeudeMenue() const { return mpGebaeudeMenue; }
  CUrlauberMenue * getUrlauberMenue() const { return mpUrlauberMenue; }
  CAngestelltenMenueVerwaltung * getAngestelltenMenueVerwaltung() const { return mpAngestelltenMenueVerwaltung.get(); }
  CAgentenBefehlsFabrik * getAgentenBefehlsFabrik() const { return mpAgentenBefehlsFabrik.get(); }

private:
  void wennAenderungOffenesMenue(TMenue alt, TMenue neu);
  void erstelleTukanMenue();
  void zerstoereTukanMenue();
  void erstelleArchitektenMenue();
  void zerstoereArchitektenMenue();
  void erstelleAngestelltenUebersichtMenue();
  void zerstoereAngestelltenUebersichtMenue();
  void erstelleManagerMenue();
  void zerstoereManagerMenue();
  void erstelleReiseleiterMenue();
  void zerstoereReiseleiterMenue();
  void erstelleSiegMenue();
  void zerstoereSiegMenue();
  // Makes the menu, frames it, hides it and hangs the frame under the parent view.
  template <class TAgentenMenue>
  void erstelleAgentenMenue(TAgentenMenue *& menue, CHintergrundGrafikDekorierer *& dekorierer);
  // Removes the frame, which deletes the menu in it; a closed menu is skipped.
  void zerstoereAgentenMenue(CHintergrundGrafikDekorierer *& dekorierer);
  // Frames a window once, hands it to the parent view and hides it.
  void haengeFensterAuf(CTView * fenster);

  IView * mpMutterView;                                                    // not owned
  CHintergrundGrafikDekorierer * mpReiseleiterMenueDekorierer = nullptr;   // a child of the parent view while open
  CHintergrundGrafikDekorierer * mpArchitektenMenueDekorierer = nullptr;   // likewise
  CHintergrundGrafikDekorierer * mpManagerMenueDekorierer = nullptr;       // likewise
  CHintergrundGrafikDekorierer * mpAngestelltenUebersichtMenueDekorierer = nullptr; // likewise
  CHintergrundGrafikDekorierer * mpTukanMenueDekorierer = nullptr;         // likewise
  CTukanMenue * mpTukanMenue = nullptr;                                    // inside its frame; valid while it is set
  CManagerMenue * mpManagerMenue = nullptr;                                // likewise
  CReiseLeiterMenue * mpReiseleiterMenue = nullptr;                        // likewise
  CAngestelltenUebersichtMenue * mpAngestelltenUebersichtMenue = nullptr;  // likewise
  CArchitektenMenue * mpArchitektenMenue = nullptr;                        // likewise
  CSiegMenue * mpSiegMenue = nullptr;                                      // likewise
  CHintergrundGrafikDekorierer * mpSiegMenueDekorierer = nullptr;          // a child of the parent view while open
  CGebaeudeMenue * mpGebaeudeMenue = nullptr;                              // in its frame under the parent view
  CUrlauberMenue * mpUrlauberMenue = nullptr;                              // likewise
  std::unique_ptr<CAngestelltenMenueVerwaltung> mpAngestelltenMenueVerwaltung;
  std::unique_ptr<CAgentenBefehlsFabrik> mpAgentenBefehlsFabrik;
  std::unique_ptr<CEreignisBehandler2<CBuero, TMenue, TMenue>> mpOffenesMenueBehandler;
};
