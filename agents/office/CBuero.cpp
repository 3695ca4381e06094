/*
 * Answers each change of the game state's open menu by taking down what is on screen and then
 * building or showing what the new value names. The handler registered in the constructor sets
 * this off: it destroys the agent menus through their frame pointers, hides the two lasting
 * windows and picks the next one by value. The agent menus share one create template and one
 * destroy function. A frame pointer that is not null marks a menu as open; the menu pointer beside
 * it keeps its stale address after closing, so the menu is to be asked for through the getters.
 */
#include "agents/office/CBuero.h"

#include "agents/architect/CArchitektenMenue.h"
#include "agents/buildings/CGebaeudeMenue.h"
#include "agents/buildings/CSiegMenue.h"
#include "agents/commands/CAgentenBefehlsFabrik.h"
#include "agents/manager/CManagerMenue.h"
#include "agents/staff/CAngestelltenUebersichtMenue.h"
#include "agents/toucan/CTukanMenue.h"
#include "agents/tourguide/CReiseLeiterMenue.h"
#include "foundation/CDateiName.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CSollImmerGezeigtWerdenStrategie.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/IView.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/CUrlauberMenue.h"

namespace
{
const char * const gcBueroHintergrund = "%Ingamemenue%blenden/hintergrund1x3.png";
} // namespace

CBuero::CBuero(IView & mutter) : mpMutterView(&mutter)
{
  mpAngestelltenMenueVerwaltung = std::make_unique<CAngestelltenMenueVerwaltung>(mutter);
  mpAgentenBefehlsFabrik = std::make_unique<CAgentenBefehlsFabrik>();
  // Registered last: from here on a change can build a menu, and its pages need the command
  // factory made above.
  mpOffenesMenueBehandler = std::make_unique<CEreignisBehandler2<CBuero, TMenue, TMenue>>(
    this, &CBuero::wennAenderungOffenesMenue);
  getSpielZustand().anmeldenAnEreignisAenderungOffenesMenue(mpOffenesMenueBehandler.get());
}

CBuero::~CBuero()
{
  // The game state may be gone before the office; then there is nothing to unregister from.
  if (existiertSpielZustand())
    getSpielZustand().abmeldenVonEreignisAenderungOffenesMenue(mpOffenesMenueBehandler.get());
  mpOffenesMenueBehandler.reset();
  zerstoereReiseleiterMenue();
  zerstoereArchitektenMenue();
  zerstoereManagerMenue();
  zerstoereAngestelltenUebersichtMenue();
  zerstoereTukanMenue();
  zerstoereSiegMenue();
  // Goes after the menus, because their pages hand their command buttons back to this factory when
  // they are deleted.
  mpAgentenBefehlsFabrik.reset();
  mpAngestelltenMenueVerwaltung.reset();
}

// The old value is not needed: a closed menu's destroy call returns at once, so all of them are
// called. Opening the open value again takes the same path, so Manager to Manager deletes the old
// menu and builds a new one.
void CBuero::wennAenderungOffenesMenue(TMenue, TMenue neu)
{
  zerstoereReiseleiterMenue();
  zerstoereArchitektenMenue();
  zerstoereManagerMenue();
  zerstoereAngestelltenUebersichtMenue();
  zerstoereTukanMenue();
  zerstoereSiegMenue();
  // The windows are hidden, not deleted, and may not have been made yet.
  if (mpGebaeudeMenue != nullptr)
    mpGebaeudeMenue->setSichtbar(false);
  if (mpUrlauberMenue != nullptr)
    mpUrlauberMenue->setSichtbar(false);

  // Showing the menu shows its frame with it.
  switch (neu)
  {
  case MENUE_Tukan:
    erstelleTukanMenue();
    mpTukanMenue->setSichtbar(true);
    break;
  case MENUE_UrlauberInfo:
    if (mpUrlauberMenue != nullptr)
      mpUrlauberMenue->setSichtbar(true);
    break;
  case MENUE_GebaeudeInfo:
    if (mpGebaeudeMenue != nullptr)
      mpGebaeudeMenue->setSichtbar(true);
    break;
  case MENUE_Architekt:
    erstelleArchitektenMenue();
    mpArchitektenMenue->setSichtbar(true);
    break;
  case MENUE_AngestelltenUebersicht:
    erstelleAngestelltenUebersichtMenue();
    mpAngestelltenUebersichtMenue->setSichtbar(true);
    break;
  case MENUE_Manager:
    erstelleManagerMenue();
    mpManagerMenue->setSichtbar(true);
    break;
  case MENUE_Reiseleiter:
    erstelleReiseleiterMenue();
    mpReiseleiterMenue->setSichtbar(true);
    break;
  case MENUE_Sieg:
    erstelleSiegMenue();
    mpSiegMenue->setSichtbar(true);
    break;
  default:
    // 0 closes; 9 to 12 are the staff-menu manager's.
    break;
  }
}

CHintergrundGrafikDekorierer * CBuero::getAgentenMenueDekorierer(TMenue menue) const
{
  switch (menue)
  {
  case MENUE_Tukan: return mpTukanMenueDekorierer;
  case MENUE_Architekt: return mpArchitektenMenueDekorierer;
  case MENUE_AngestelltenUebersicht: return mpAngestelltenUebersichtMenueDekorierer;
  case MENUE_Manager: return mpManagerMenueDekorierer;
  case MENUE_Reiseleiter: return mpReiseleiterMenueDekorierer;
  case MENUE_Sieg: return mpSiegMenueDekorierer;
  default: return nullptr;
  }
}

// Both parameters are references to members, so menu and frame pointer are set together. The
// callers in this file are its sole users, which lets the template stay out of the header; a menu
// type needs a full definition here and a default constructor.
template <class TAgentenMenue>
void CBuero::erstelleAgentenMenue(TAgentenMenue *& menue, CHintergrundGrafikDekorierer *& dekorierer)
{
  menue = new TAgentenMenue();
  IGrafikObjekt & bild = getPavrinManager().getGrafikEngine()->produziereGrafikObjektAusDatei(
    CDateiName(gcBueroHintergrund), 0, true, nullptr);
  dekorierer = getPavrinManager().getGUIFabrik()->dekoriereHintergrund(bild, menue);
  dekorierer->setSollGezeigtWerdenStrategie(CSollImmerGezeigtWerdenStrategie(dekorierer));
  // Hidden before it is hung under the parent; the handler shows it once it is in place.
  menue->setSichtbar(false);
  mpMutterView->fuegeZu(dekorierer);
}

void CBuero::zerstoereAgentenMenue(CHintergrundGrafikDekorierer *& dekorierer)
{
  if (dekorierer == nullptr)
    return;
  // During an input walk of the parent view the removal, and the deletion, wait for its end.
  mpMutterView->entferne(dekorierer);
  // Clears the caller's member, so the getters report the menu as closed at once, even while its
  // deletion still waits, and a second call does nothing.
  dekorierer = nullptr;
}

void CBuero::erstelleTukanMenue() { erstelleAgentenMenue(mpTukanMenue, mpTukanMenueDekorierer); }
void CBuero::zerstoereTukanMenue() { zerstoereAgentenMenue(mpTukanMenueDekorierer); }
void CBuero::erstelleArchitektenMenue() { erstelleAgentenMenue(mpArchitektenMenue, mpArchitektenMenueDekorierer); }
void CBuero::zerstoereArchitektenMenue() { zerstoereAgentenMenue(mpArchitektenMenueDekorierer); }
void CBuero::erstelleAngestelltenUebersichtMenue()
{
  erstelleAgentenMenue(mpAngestelltenUebersichtMenue, mpAngestelltenUebersichtMenueDekorierer);
}
void CBuero::zerstoereAngestelltenUebersichtMenue() { zerstoereAgentenMenue(mpAngestelltenUebersichtMenueDekorierer); }
void CBuero::erstelleManagerMenue() { erstelleAgentenMenue(mpManagerMenue, mpManagerMenueDekorierer); }
void CBuero::zerstoereManagerMenue() { zerstoereAgentenMenue(mpManagerMenueDekorierer); }
void CBuero::erstelleReiseleiterMenue() { erstelleAgentenMenue(mpReiseleiterMenue, mpReiseleiterMenueDekorierer); }
void CBuero::zerstoereReiseleiterMenue() { zerstoereAgentenMenue(mpReiseleiterMenueDekorierer); }

void CBuero::erstelleSiegMenue() { erstelleAgentenMenue(mpSiegMenue, mpSiegMenueDekorierer); }
void CBuero::zerstoereSiegMenue() { zerstoereAgentenMenue(mpSiegMenueDekorierer); }

// Unlike for an agent menu, the frame is kept in no member: nothing here removes it again, and the
// window is shown and hidden through its own pointer.
void CBuero::haengeFensterAuf(CTView * fenster)
{
  CTView * rahmen = getPavrinManager().getGUIFabrik()->dekoriereHintergrund(gcBueroHintergrund, fenster);
  // The window, not its frame, keeps being drawn whatever its surface says.
  fenster->setSollGezeigtWerdenStrategie(CSollImmerGezeigtWerdenStrategie(fenster));
  mpMutterView->fuegeZu(rahmen);
  fenster->setSichtbar(false);
}

void CBuero::erstelleUrlauberFenster()
{
  // Without this a second call would hang up another window and lose the pointer to the first.
  if (mpUrlauberMenue != nullptr)
    return;
  mpUrlauberMenue = new CUrlauberMenue();
  haengeFensterAuf(mpUrlauberMenue);
}

void CBuero::erstelleGebaeudeInfoFenster()
{
  if (mpGebaeudeMenue != nullptr)
    return;
  mpGebaeudeMenue = new CGebaeudeMenue();
  haengeFensterAuf(mpGebaeudeMenue);
}
