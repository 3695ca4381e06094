#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/gamestate/TMenue.h"
#include "simulation/core/ALokalerSpielerKlient.h"

#include <memory>

class CAngestellter;
class CAngestelltenOberMenueFabrik;
class ISpieler;
class IView;

// Keeps the window of the staff member selected in the game state open while one of the staff menus
// is the open menu: opens it when the open menu becomes a staff menu, closes it when the open menu
// changes away, and closes the open menu when that member is destroyed or changes employer. The only
// way into the staff windows from outside; the windows hang under the given parent view.
// While the player places a building the open window steps out of the way, so that the map it covers
// can be built on; it comes back as soon as the tool mode changes (the building placed, a right
// click, Escape). Its own close cross stays where it stood meanwhile: the player who saw it there and
// clicks it closes the window, and does not order the tool's work on the map beneath it.
class PAVRIN_API CAngestelltenMenueVerwaltung : public ALokalerSpielerKlient, public ASpielZustandKlient
{
public:
  explicit CAngestelltenMenueVerwaltung(IView & eltern);
  CAngestelltenMenueVerwaltung(const CAngestelltenMenueVerwaltung &) = delete;
  CAngestelltenMenueVerwaltung & operator=(const CAngestelltenMenueVerwaltung &) = delete;
  // Closes whatever menu is open (a staff window goes through the open-menu handler).
  ~CAngestelltenMenueVerwaltung() override;

  CAngestelltenOberMenueFabrik & getOberMenueFabrik() const { return *mpOberMenueFabrik; }

private:
  static bool istAngestelltenMenue(TMenue menue);
  void wennAenderungOffenesMenue(TMenue alt, TMenue neu);
  void wennArbeitgeberDesAngestelltenWechselt(CAngestellter * angestellter, ISpieler * neu);
  void wennAngestellterZerstoertSich(CAngestellter * angestellter);
  void wennAenderungSpielModus(int modus);

  std::unique_ptr<CAngestelltenOberMenueFabrik> mpOberMenueFabrik;
  std::unique_ptr<CEreignisBehandler2<CAngestelltenMenueVerwaltung, TMenue, TMenue>> mpMenueVerbindung;
  std::unique_ptr<CEreignisBehandler2<CAngestelltenMenueVerwaltung, CAngestellter *, ISpieler *>>
    mpArbeitgeberVerbindung;
  std::unique_ptr<CEreignisBehandler1<CAngestelltenMenueVerwaltung, CAngestellter *>> mpZerstoerungsVerbindung;
  std::unique_ptr<CEreignisBehandler1<CAngestelltenMenueVerwaltung, int>> mpModusVerbindung;
};
