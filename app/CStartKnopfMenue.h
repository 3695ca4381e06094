#pragma once

#include "foundation/CEreignis1.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"

#include <memory>

class CTextFeld;

// The buttons the start view offers until the start screens exist: "Einzelspieler" answers in a line
// below the buttons, "Beenden" ends the program. Both work by click and by their start-screen keys.
class CStartKnopfMenue : public AUnterMenue
{
public:
  // Over the lower part of a screen of that size; the buttons sit at their layout keys within it.
  explicit CStartKnopfMenue(const CIntvector2D & bildschirm);
  ~CStartKnopfMenue() override;

  enum EBefehl
  {
    mcEinzelspieler = 1,
    mcBeenden = 2
  };

  int getAnzahlEinzelspielerBefehle() const { return mAnzahlEinzelspieler; }

private:
  void wennBefehl(int nummer);

  CEreignis1<int> mBefehl; // every button fires here with its number
  std::unique_ptr<CEreignisBehandler1<CStartKnopfMenue, int>> mpBehandler;
  CTextFeld * mpMeldung = nullptr; // a child view
  int mAnzahlEinzelspieler = 0;
};
