#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/framework/views/AAngestelltenBefehlsFabrikKlient.h"
#include "gui/framework/views/ASpielAnsichtKlient.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/gamestate/KAngestelltenMenue.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>

class CAngestellter;
class CAngestelltenBefehlsFabrik;
class CAngestelltenBefehlsSammlung;
class CTextFeld;
class ISpieler;

// The base of every page of a staff member's window that carries command buttons: the kinds' command
// pages, the dismiss page and the statistics page. It keeps a heading line naming the staff member's
// kind, employer and state, lays buttons out on the grid of KAngestelltenMenue, owns the page's general
// command collection, and follows the staff member: a state change rebuilds the heading, an employer
// change also renews the general collection and drops the game view back into the info mode. Whenever
// the game view's tool mode is set to the info mode, no command switch of the active collection stays
// selected.
//
// The page changes the simulation only through its commands; it reads the staff member, which the
// window's owner keeps alive (the window closes when its staff member is destroyed). The staff command
// factory must exist while the page does.
class PAVRIN_API AAngestelltenMenue : public AUnterMenue,
                                      public KAngestelltenMenue,
                                      public ASpielZustandKlient,
                                      public ASpielAnsichtKlient,
                                      public AAngestelltenBefehlsFabrikKlient,
                                      public ASimulationsParameterKlient
{
public:
  ~AAngestelltenMenue() override;

  using AUnterMenue::getViewRechteck;

  CAngestelltenBefehlsSammlung * getAktiveBefehlsSammlung() const { return mpAktiveBefehlsSammlung; }
  CAngestelltenBefehlsSammlung * getHauptBefehlsSammlung() const { return mpHauptBefehlsSammlung; }
  CAngestelltenBefehlsSammlung * getAllgemeineBefehlsSammlung() const { return mpAllgemeineBefehlsSammlung; }
  CTextFeld * getUeberschrift() const { return mpUeberschrift; }

protected:
  AAngestelltenMenue(const CViewRechteck & rechteck, CAngestellter * angestellter);

  CAngestellter * getAngestellter() const { return mpAngestellter; }
  // The pixel rectangle of a block of grid cells (width and height in cells), relative to this page.
  // Columns and rows count from 0 and are not clamped to the grid.
  CViewRechteck getViewRechteck(int spalte, int zeile, int breite, int hoehe);
  // The whole grid as one page of commands, without background.
  CAngestelltenBefehlsSammlung * produziereGitterSammlung(const std::string & hintergrund = "");
  static CAngestelltenBefehlsFabrik & getFabrik() { return *getAngestelltenBefehlsFabrik(); }
  // Gives a collection back to the factory; should the factory be gone already, the collection is
  // deleted here, so a page closed late neither leaks nor reaches a deleted factory. Null does nothing.
  static void recycleSammlung(CAngestelltenBefehlsSammlung * sammlung);
  // A page with one fixed set of commands: its grid collection, made the main and the active one,
  // when the staff member has an employer and the factory exists; null otherwise, and nothing is made.
  CAngestelltenBefehlsSammlung * produziereHauptSammlung();
  // Gives the main collection back, clearing the active one with it. Nothing happens without one.
  void recycleHauptSammlung();

  CAngestelltenBefehlsSammlung * mpAktiveBefehlsSammlung = nullptr; // the page's buttons now
  CAngestelltenBefehlsSammlung * mpHauptBefehlsSammlung = nullptr;  // the kind page's, set by the subclass

private:
  // No command switch of the active collection stays selected.
  virtual void setzeZurueckInGrundzustand();
  void erstelleUeberschriftenText();
  void erstelleAllgemeineBefehle();
  void recycleAllgemeineBefehle();
  void trenneArbeitgeberUndZerstoerung();

  void wennArbeitgeberDesAngestelltenWechselt(CAngestellter * angestellter, ISpieler * neu);
  void wennAngestellterZerstoertWird(CAngestellter * angestellter);
  void wennAngestellterZustandWechselt(CAngestellter * angestellter);
  void wennAenderungSpielModus(int modus);

  CAngestellter * mpAngestellter; // not owned
  CTextFeld * mpUeberschrift = nullptr; // a child view
  std::unique_ptr<CEreignisBehandler2<AAngestelltenMenue, CAngestellter *, ISpieler *>> mpArbeitgeberVerbindung;
  std::unique_ptr<CEreignisBehandler1<AAngestelltenMenue, CAngestellter *>> mpZerstoerungsVerbindung;
  std::unique_ptr<CEreignisBehandler1<AAngestelltenMenue, CAngestellter *>> mpZustandsVerbindung;
  CAngestelltenBefehlsSammlung * mpAllgemeineBefehlsSammlung = nullptr; // produced and recycled by the factory
  std::unique_ptr<CEreignisBehandler1<AAngestelltenMenue, int>> mpSpielModusVerbindung;
};
