#include "foundation/CHelfer.h"
#include "foundation/CWindowsRegistry.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/KMaus.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"

#include <SDL.h>

#include <sstream>

#include <gtest/gtest.h>

namespace
{
void schiebeMaus(const SDL_Event & ereignis)
{
  SDL_Event kopie = ereignis;
  SDL_PushEvent(&kopie);
}

// The pointer moved to a point of the window (no window here, so its pixels are the screen's).
void zeigeAuf(int x, int y)
{
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  schiebeMaus(e);
}

void knopf(std::uint8_t welcher, bool unten)
{
  SDL_Event e{};
  e.type = unten ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = welcher;
  schiebeMaus(e);
}

void rad(int notches)
{
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = notches;
  schiebeMaus(e);
}
} // namespace

// The handler on the DirectInput stand-in, fed through SDL events, drawing through the recording engine.
class CDIMausVerarbeiterTest : public ::testing::Test
{
protected:
  void SetUp() override { SDL_InitSubSystem(SDL_INIT_EVENTS); }
  void TearDown() override
  {
    maus.reset();
    if (di != nullptr)
      di->Release();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  CDIMausVerarbeiter & neu()
  {
    maus = std::make_unique<CDIMausVerarbeiter>(di, nullptr, nullptr, &u.grafik, nullptr);
    return *maus;
  }
  // Every state of the frame, handed out as the input facade does.
  std::vector<CMausZustand> abholen()
  {
    std::vector<CMausZustand> zustaende;
    while (CMausZustand * z = maus->getErstenMausZustand())
    {
      zustaende.push_back(*z);
      maus->loescheErstenMausZustand();
      if (zustaende.size() > 100)
        break;
    }
    return zustaende;
  }

  CPavrinTestUmgebung u;
  IDirectInput8A * di = nullptr;
  std::unique_ptr<CDIMausVerarbeiter> maus;
};

TEST_F(CDIMausVerarbeiterTest, PositionBleibtImBereichUndDasRadInSeinenStufen)
{
  CDIMausVerarbeiter & m = neu();
  EXPECT_EQ(m.getAktuellerZustand().getMausPosition(), CIntvector2D(400, 300));
  zeigeAuf(1000, 300);
  zeigeAuf(1000, 280);
  m.verarbeiteDIMaus();
  // Pure motion collapses into one state.
  std::vector<CMausZustand> z = abholen();
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].getMausPosition(), CIntvector2D(799, 280));
  zeigeAuf(790, 280);
  rad(2);
  for (int i = 0; i < 20; ++i)
    rad(1);
  m.verarbeiteDIMaus();
  z = abholen();
  ASSERT_EQ(z.size(), 1u);
  EXPECT_EQ(z[0].getMausPositionX(), 790);
  EXPECT_EQ(z[0].getMausRadPosition(), 13);
  // Kept in a smaller area, the pointer stops at its edge; let go, it stands where the pointer is, not
  // where the motion since the edge would have taken it.
  m.setZulaessigerMausBereich(CRechteck(0, 0, 800, 420));
  zeigeAuf(100, 500);
  m.verarbeiteDIMaus();
  EXPECT_EQ(abholen().back().getMausPosition(), CIntvector2D(100, 419));
  m.setZulaessigerMausBereich(CRechteck(0, 0, 800, 600));
  zeigeAuf(100, 510);
  m.verarbeiteDIMaus();
  EXPECT_EQ(abholen().back().getMausPosition(), CIntvector2D(100, 510));
  // A frame without input still gets the idle state.
  m.verarbeiteDIMaus();
  EXPECT_EQ(abholen().size(), 1u);
}

TEST_F(CDIMausVerarbeiterTest, DruckenUndLoslassenInEinerAbfrageSindZweiZustaende)
{
  CDIMausVerarbeiter & m = neu();
  knopf(SDL_BUTTON_LEFT, true);
  zeigeAuf(403, 300);
  zeigeAuf(406, 300);
  knopf(SDL_BUTTON_LEFT, false);
  m.verarbeiteDIMaus();
  // The motion between them folds into the release; neither change is lost.
  const std::vector<CMausZustand> z = abholen();
  ASSERT_EQ(z.size(), 2u);
  EXPECT_TRUE(z[0].wurdeLinkeMausTasteGedrueckt());
  EXPECT_TRUE(z[1].wurdeLinkeMausTasteLosgelassen());
  EXPECT_EQ(z[1].getMausPositionX(), 406);
}

TEST_F(CDIMausVerarbeiterTest, DoppelklickNurInDerZeitUndNaheBeimErstenDruck)
{
  CWindowsRegistry::setzeMausDoppelklickZeit(250);
  CDIMausVerarbeiter & m = neu();
  EXPECT_EQ(m.getDoppelKlickZeit(), 250u);
  std::vector<std::string> protokoll;
  CProtokollView a("A", CRechteck(0, 0, 10, 10), protokoll);
  CProtokollView b("B", CRechteck(0, 0, 10, 10), protokoll);
  m.setViewDieEingabeHat(&a);
  SDL_Delay(260);
  for (int i = 0; i < 2; ++i)
  {
    knopf(SDL_BUTTON_LEFT, true);
    knopf(SDL_BUTTON_LEFT, false);
  }
  m.verarbeiteDIMaus();
  std::vector<CMausZustand> z = abholen();
  ASSERT_EQ(z.size(), 4u);
  EXPECT_FALSE(z[0].wurdeLinkeMausTasteDoppeltGeklickt());
  EXPECT_TRUE(z[2].wurdeLinkeMausTasteDoppeltGeklickt());
  // Too slow.
  SDL_Delay(260);
  knopf(SDL_BUTTON_LEFT, true);
  knopf(SDL_BUTTON_LEFT, false);
  m.verarbeiteDIMaus();
  z = abholen();
  EXPECT_FALSE(z[0].wurdeLinkeMausTasteDoppeltGeklickt());
  // Quick, but another view holds the input at the second press: still marked, since which view takes
  // a press is for the view tree to say when it hands the press out (a poll may hold several clicks).
  m.setViewDieEingabeHat(&b);
  knopf(SDL_BUTTON_LEFT, true);
  knopf(SDL_BUTTON_LEFT, false);
  m.verarbeiteDIMaus();
  z = abholen();
  EXPECT_TRUE(z[0].wurdeLinkeMausTasteDoppeltGeklickt());
  // Quick, but away from the first press: two clicks.
  SDL_Delay(260);
  for (const int x : {10, 10 + KMaus::mcDoppelKlickAbstand + 1})
  {
    zeigeAuf(x, 10);
    knopf(SDL_BUTTON_LEFT, true);
    knopf(SDL_BUTTON_LEFT, false);
    m.verarbeiteDIMaus();
    z = abholen();
    ASSERT_FALSE(z.empty());
    EXPECT_FALSE(z.back().istLinkeMausTasteGedrueckt());
    for (const CMausZustand & zustand : z)
      EXPECT_FALSE(zustand.wurdeLinkeMausTasteDoppeltGeklickt()) << x;
  }
  // A setting out of range falls back to 300 ms.
  maus.reset();
  for (int wert : {50, 5000, -1})
  {
    CWindowsRegistry::setzeMausDoppelklickZeit(wert);
    EXPECT_EQ(neu().getDoppelKlickZeit(), 300u) << wert;
  }
  CWindowsRegistry::setzeMausDoppelklickZeit(500);
}

TEST_F(CDIMausVerarbeiterTest, VerloreneMausWirdEinmalProAbfrageZurueckgeholt)
{
  CDIMausVerarbeiter & m = neu();
  SDL_Event fokus{};
  fokus.type = SDL_WINDOWEVENT;
  fokus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  schiebeMaus(fokus);
  m.verarbeiteDIMaus();
  EXPECT_EQ(m.getAnzahlWartende(), 0u); // nothing, not even the idle state
  fokus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  schiebeMaus(fokus);
  m.verarbeiteDIMaus(); // asks for the device back
  zeigeAuf(405, 305);
  m.verarbeiteDIMaus();
  const std::vector<CMausZustand> z = abholen();
  ASSERT_FALSE(z.empty());
  EXPECT_EQ(z.back().getMausPosition(), CIntvector2D(405, 305));
}

TEST_F(CDIMausVerarbeiterTest, GeschichteUndAblaufHabenEineForm)
{
  CHelfer::setAufloesung(800, 600);
  CHelfer::schalteGlobalesFlagEin("MausAblaufLoggen");
  CDIMausVerarbeiter & m = neu();
  m.klickeLinks(CIntvector2D(100, 200));
  EXPECT_EQ(abholen().size(), 5u);
  maus.reset();
  CHelfer::schalteGlobalesFlagAus("MausAblaufLoggen");
  const std::string geschichte = u.wurzel().lies("benutzer/config/mausgeschichte.log");
  EXPECT_EQ(geschichte.rfind("{  < 0 , N N N N N N N 0.125 0.333333 0 0 0  >\n", 0), 0u) << geschichte;
  std::istringstream ein(geschichte);
  const CDIMausVerarbeiter::TAblauf ablauf = CDIMausVerarbeiter::leseAblauf(ein, CRechteck(0, 0, 800, 600));
  ASSERT_EQ(ablauf.size(), 5u);
  EXPECT_TRUE(std::next(ablauf.begin())->second.wurdeLinkeMausTasteGedrueckt());
  EXPECT_EQ(ablauf.front().second.getMausPosition(), CIntvector2D(100, 200));
  // A file that ends early keeps what it read; positions and the wheel stay in their ranges.
  std::istringstream kaputt("{ < 0 , J N N J N N N 7.5 -2 99 0 0 > < 3 , N N");
  const CDIMausVerarbeiter::TAblauf kurz = CDIMausVerarbeiter::leseAblauf(kaputt, CRechteck(0, 0, 800, 600));
  ASSERT_EQ(kurz.size(), 1u);
  EXPECT_EQ(kurz.front().second.getMausPosition(), CIntvector2D(799, 0));
  EXPECT_EQ(kurz.front().second.getMausRadPosition(), 13);
  std::istringstream leer("");
  EXPECT_TRUE(CDIMausVerarbeiter::leseAblauf(leer, CRechteck(0, 0, 800, 600)).empty());
}

TEST_F(CDIMausVerarbeiterTest, AblaufAufDenStartbildschirmenEinZustandProBildAbDemZweiten)
{
  CHelfer::setAufloesung(800, 600);
  u.wurzel().schreibe("benutzer/config/mausablauf.cfg",
                      "{ < 0 , N N N N N N N 0.5 0.5 0 0.5 0.5 > < 0 , J N N J N N N 0.5 0.5 0 0.5 0.5 > "
                      "< 7 , N N N N N N N 0 0 0 0 0 > }");
  CHelfer::schalteGlobalesFlagEin("FesterMausAblauf");
  CDIMausVerarbeiter & m = neu();
  CHelfer::schalteGlobalesFlagAus("FesterMausAblauf");
  EXPECT_EQ(m.getAblauf().size(), 3u);
  zeigeAuf(450, 300); // the live mouse is not handed out
  m.verarbeiteDIMaus();
  EXPECT_TRUE(abholen().empty()); // the first frame waits
  std::vector<CMausZustand> z = abholen();
  ASSERT_EQ(z.size(), 1u);
  EXPECT_FALSE(z[0].istLinkeMausTasteGedrueckt());
  z = abholen();
  ASSERT_EQ(z.size(), 1u);
  EXPECT_TRUE(z[0].wurdeLinkeMausTasteGedrueckt());
  // The next recorded state belongs to a game: the start screens wait for it.
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(abholen().empty());
}
