// The view scrolls while the pointer stands at an edge of the window, and stops when it goes out of the
// window, as it does in a window beside another game's: the last position the window system reports then
// lies on the edge, and the view must not take it for a pointer resting there. Each event goes the whole
// way from SDL's queue through the platform's mouse, the mouse handler and the input facade to the
// surface, frame by frame as the main loop hands it on.

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/framework/input/CEingabe.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <string>

namespace
{
class RandScrollenDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  RandScrollenDisplayTest() : CSpielFensterDisplayTestBasis("RandScrollen") {}

  void SetUp() override
  {
    CSpielFensterDisplayTestBasis::SetUp();
    if (HasFatalFailure())
      return;
    stelleSdlEingabeEin();
    zustand().schliesseOffenesMenue();
  }

  void frame()
  {
    eingabe->verarbeiteDI();
    CSLSimulation::getSimulation().schritt();
    eingabe->bearbeiteEingabe();
  }
  // The pointer's crossing of the window's border; the fixture's devices belong to no window and take
  // every window's.
  void fensterEreignis(SDL_WindowEventID art)
  {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<std::uint8_t>(art);
    schiebe(e);
  }
  CIntvector2D position() { return zustand().getSpielansichtsPosition(); }
  // Frames until the view has moved away from `von`; false when it stays put for a long while.
  bool scrolltWeg(const CIntvector2D & von)
  {
    for (int i = 0; i < 200; ++i)
    {
      frame();
      if (position() != von)
        return true;
    }
    return false;
  }
  // A view in the middle of the map, with room to scroll every way.
  void mitteDerKarte()
  {
    const CMap & map = *CSLSimulation::getSimulation().getMap();
    const CIntvector2D mitte(map.Koordinate2PixelFlachFloat(CKoordinate(map.getGroesse() / 2)));
    const CIntvector2D ziel = mitte - spielAnsicht().getGroesse() / 2 - position();
    zustand().addiereZuSpielansichtsPosition(ziel.getX(), ziel.getY());
  }
};
} // namespace

TEST_F(RandScrollenDisplayTest, RandScrolltNurSolangeDerZeigerImFensterIst)
{
  const CIntvector2D raender[] = {{fensterBreite - 1, fensterHoehe / 2}, {0, fensterHoehe / 2}, {fensterBreite / 2, 0}};
  const CIntvector2D mitte(fensterBreite / 2, fensterHoehe / 3);
  for (const CIntvector2D & rand : raender)
  {
    mitteDerKarte();
    schiebeMausBewegung(mitte);
    frame();
    // At the edge inside the window the view scrolls.
    schiebeMausBewegung(rand);
    ASSERT_TRUE(scrolltWeg(position())) << rand;

    // Out of the window it stops, however long the pointer stays away.
    fensterEreignis(SDL_WINDOWEVENT_LEAVE);
    frame();
    const CIntvector2D draussen = position();
    for (int i = 0; i < 30; ++i)
      frame();
    EXPECT_EQ(position(), draussen) << rand;

    // Coming back across that edge scrolls nothing yet; from inside back to the edge scrolls again.
    fensterEreignis(SDL_WINDOWEVENT_ENTER);
    schiebeMausBewegung(rand);
    for (int i = 0; i < 30; ++i)
      frame();
    EXPECT_EQ(position(), draussen) << rand;
    schiebeMausBewegung(mitte);
    frame();
    schiebeMausBewegung(rand);
    EXPECT_TRUE(scrolltWeg(draussen)) << rand;
  }
}
