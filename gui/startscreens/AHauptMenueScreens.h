#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/startscreens/AHauptMenueHinterGurndUndSteuerungKlient.h"
#include "gui/startscreens/KHauptMenue.h"

#include <memory>

// The base of every full-screen start screen: its menu buttons fire the menu-change event with the
// number of the screen to show, and the controller replaces this screen by that one.
class PAVRIN_API AHauptMenueScreens : public AUnterMenue,
                                      public AHauptMenueHinterGurndUndSteuerungKlient,
                                      public KHauptMenue
{
public:
  ~AHauptMenueScreens() override;

  // Asks the controller for the menu of that number.
  void wechsleMenue(int nummer);
  CEreignis1<int> & getEreignisMenueWechsel() { return mEreignisMenueWechsel; }

  // The menu Escape and the back button lead to; -1 for the main menu, which has none.
  int getZurueckMenue() const { return mZurueckMenue; }
  bool kannZurueck() const override { return mZurueckMenue >= 0; }
  void geheZurueck() override { wechsleMenue(mZurueckMenue); }

protected:
  explicit AHauptMenueScreens(const CViewRechteck & rechteck);

  // The screen Escape goes back to, when this screen has no inner screen open that goes back first.
  void setZurueckMenue(int nummer) { mZurueckMenue = nummer; }

  CEreignis1<int> mEreignisMenueWechsel;

private:
  int mZurueckMenue = -1; // none: Escape is left to the screen's own keys
  void wennMenueGewechseltWird(int nummer);

  std::unique_ptr<CEreignisBehandler1<AHauptMenueScreens, int>> mpBehandlerMenueWechsel;
};
