// The in-game surface of a running game on the shipped data: what it builds, scrolling by the screen
// edges and the scroll keys (by the zoom factor, at most once per simulation step, not while no step
// passes), the zoom limits, the escape key and the result screen when the end conditions are met.

#include "app/CStatusLeisteZeitAnzeiger.h"
#include "app/tests/SpielAnwendungTestHilfen.h"
#include "agents/toucan/CTukanAst.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/IMausVerarbeiter.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/windows/CAngestelltenUmschaltSammlung.h"
#include "gui/windows/CSpielErgebnisAnzeiger.h"
#include "simulation/core/CZeit.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <set>
#include <sstream>
#include <string>

namespace
{
// Keeps the permitted area of the mouse; everything else does nothing.
class COberflaechenTestMaus : public IMausVerarbeiter
{
public:
  void verarbeiteWndMausMsg(unsigned int, unsigned int, long) override {}
  void verarbeiteDIMaus() override {}
  CMausZustand * getErstenMausZustand() override { return nullptr; }
  void loescheErstenMausZustand() override {}
  void setViewDieEingabeHat(IView *) override {}
  void setZulaessigerMausBereich(const CRechteck & bereich) override { mBereich = bereich; }
  const CRechteck & getZulaessigerMausBereich() const override { return mBereich; }
  void aquiriereMaus() override {}
  void klickeLinks(CIntvector2D) override {}
  void klickeRechts(CIntvector2D) override {}

  CRechteck mBereich{0, 0, 800, 600};
};

struct SOberflaechenTasten : KTasten
{
  static constexpr int links = mcTC_LangsamesLinksScrollen, rechts = mcTC_LangsamesRechtsScrollen;
  static constexpr int hoch = mcTC_LangsamesHochScrollen, runter = mcTC_LangsamesRunterScrollen;
  static constexpr int esc = mcTC_ESC, zoomIn = mcTC_ZoomIn, zoomOut = mcTC_ZoomOut;
};

class SpieloberflaecheTest : public CSpielAnwendungTestBasis
{
protected:
  SpieloberflaecheTest() { CEingabe::mpMausVerarbeiter = &mMaus; }
  ~SpieloberflaecheTest() override { CEingabe::mpMausVerarbeiter = nullptr; }

  // The view in the middle of the map at that zoom factor, both current and target.
  void stelleAnsichtEin(float zoom)
  {
    zustand().setSpielAnsichtsPosition(CIntvector2D(1000000, 1000000));
    const CIntvector2D mitte = zustand().getSpielansichtsPosition() / 2;
    std::istringstream zeile("SpielZustand " + std::to_string(mitte.getX()) + " " + std::to_string(mitte.getY()) +
                             " " + std::to_string(zoom) + " " + std::to_string(zoom));
    zeile.imbue(std::locale::classic());
    zeile >> zustand();
    ASSERT_FLOAT_EQ(zustand().getZoomfaktorSpielansicht(), zoom);
  }
  void mausBei(int x, int y)
  {
    CMausZustand m;
    m.setRelativeMausPosition(CIntvector2D(x, y));
    m.setX(x);
    m.setY(y);
    oberflaeche().verteileMausEingabe(&m);
  }
  CIntvector2D position() { return zustand().getSpielansichtsPosition(); }

  COberflaechenTestMaus mMaus;
};
} // namespace

TEST_F(SpieloberflaecheTest, BautDenBildschirmUndBeginntMitDemSiegMenue)
{
  ASSERT_TRUE(gestartet);
  CSpieloberflaeche & o = oberflaeche();
  ASSERT_NE(o.getStatusLeiste(), nullptr);
  ASSERT_NE(o.getAngestelltenUmschaltSammlung(), nullptr);
  ASSERT_NE(o.getTukanAst(), nullptr);
  EXPECT_EQ(o.getToolTipParameter1(), L"XXX");
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Sieg);
  // The calendar hangs on the toucan's branch.
  bool kalender = false;
  for (IUnterView * kind : o.getTukanAst()->getUnterViewListe())
    kalender = kalender || dynamic_cast<CStatusLeisteZeitAnzeiger *>(kind) != nullptr;
  EXPECT_TRUE(kalender);
  // The beach set-up names no tutorial: no panel.
  EXPECT_EQ(o.getTutorialIngameAnzeiger(), nullptr);
}

TEST_F(SpieloberflaecheTest, RandScrollenEinmalProSchrittNachZoom)
{
  ASSERT_TRUE(gestartet);
  struct SFall
  {
    float zoom;
    int x, y;
    int dx, dy;
  };
  // The area is 800 by 600: the right and bottom edges react from one pixel before the last one.
  const SFall faelle[] = {
    {1.0f, 0, 0, -14, -14}, {1.0f, 798, 300, 14, 0}, {1.0f, 797, 300, 0, 0}, {1.0f, 1, 300, 0, 0},
    {1.0f, 400, 598, 0, 14}, {1.0f, 400, 1, 0, 0},   {1.5f, 799, 599, 21, 21}, {1.5f, 400, 0, 0, -21},
  };
  for (const SFall & fall : faelle)
  {
    stelleAnsichtEin(fall.zoom);
    simulation().schritt();
    const CIntvector2D vorher = position();
    mausBei(fall.x, fall.y);
    EXPECT_EQ(position() - vorher, CIntvector2D(fall.dx, fall.dy)) << fall.zoom << " " << fall.x << "," << fall.y;
  }

  // Several mouse states in one step scroll once; after the next step again.
  stelleAnsichtEin(1.0f);
  simulation().schritt();
  const CIntvector2D vorher = position();
  mausBei(0, 300);
  mausBei(0, 300);
  mausBei(0, 300);
  EXPECT_EQ(position() - vorher, CIntvector2D(-14, 0));
  simulation().schritt();
  mausBei(0, 300);
  EXPECT_EQ(position() - vorher, CIntvector2D(-28, 0));
}

// A footpath dragged from low on the screen: the pointer is held at the limit of the permitted area,
// which must not scroll the view by itself; once the pointer was above the limit, a push scrolls.
TEST_F(SpieloberflaecheTest, ZiehenVonUntenScrolltErstNachDemWegZurueckZurGrenze)
{
  ASSERT_TRUE(gestartet);
  stelleAnsichtEin(1.0f);
  mMaus.mBereich = CRechteck(0, 0, 800, 420);
  const CIntvector2D vorher = position();
  for (int i = 0; i < 3; ++i)
  {
    simulation().schritt();
    mausBei(400, 419);
  }
  EXPECT_EQ(position(), vorher) << "held at the limit from the start";
  simulation().schritt();
  mausBei(400, 300);
  simulation().schritt();
  mausBei(400, 419);
  EXPECT_EQ(position() - vorher, CIntvector2D(0, 14)) << "pushed against the limit";
  // The next drag begins anew; without a drag the screen's own edge scrolls at once.
  mMaus.mBereich = CRechteck(0, 0, 800, 600);
  mausBei(400, 300);
  mMaus.mBereich = CRechteck(0, 0, 800, 420);
  simulation().schritt();
  mausBei(400, 419);
  EXPECT_EQ(position() - vorher, CIntvector2D(0, 14));
  mMaus.mBereich = CRechteck(0, 0, 800, 600);
  simulation().schritt();
  mausBei(400, 599);
  EXPECT_EQ(position() - vorher, CIntvector2D(0, 28));
}

TEST_F(SpieloberflaecheTest, OhneSchrittKeinScrollenZoomUndEscapeGehenTrotzdem)
{
  ASSERT_TRUE(gestartet);
  // Paused, the game runs no step: neither the edge nor the keys move the view.
  zustand().setSpielGeschwindigkeit(0);
  stelleAnsichtEin(1.0f);
  simulation().schritt();
  mausBei(0, 300);
  const CIntvector2D stand = position();
  mausBei(0, 300);
  halte({SOberflaechenTasten::links, SOberflaechenTasten::hoch});
  EXPECT_EQ(position(), stand);
  const float zoom = zustand().getZielZoomfaktor();
  taste(SOberflaechenTasten::zoomIn);
  EXPECT_NE(zustand().getZielZoomfaktor(), zoom);
  zustand().oeffneMenue(MENUE_Kein);
  taste(SOberflaechenTasten::esc);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Tukan);
}

TEST_F(SpieloberflaecheTest, ScrollTastenSolangeSieGehaltenWerden)
{
  ASSERT_TRUE(gestartet);
  struct SFall
  {
    std::set<int> tasten;
    int dx, dy;
  };
  using T = SOberflaechenTasten;
  const SFall faelle[] = {
    {{T::links}, -14, 0}, {{T::rechts}, 14, 0}, {{T::hoch}, 0, -14}, {{T::runter}, 0, 14},
    {{T::links, T::runter}, -14, 14}, {{T::links, T::rechts}, -14, 0},
  };
  for (const SFall & fall : faelle)
  {
    stelleAnsichtEin(1.0f);
    simulation().schritt();
    const CIntvector2D vorher = position();
    halte(fall.tasten);
    halte(fall.tasten);
    EXPECT_EQ(position() - vorher, CIntvector2D(fall.dx, fall.dy)) << "once per step";
    simulation().schritt();
    halte(fall.tasten);
    EXPECT_EQ(position() - vorher, CIntvector2D(2 * fall.dx, 2 * fall.dy));
  }
}

TEST_F(SpieloberflaecheTest, ZoomTastenHaltenDieGrenzen)
{
  ASSERT_TRUE(gestartet);
  struct SZoomGrenzen : KZoom
  {
    static float minimum() { return mcMinimalerZoomFaktor; }
    static float maximum() { return mcMaximalerZoomFaktor; }
  };
  stelleAnsichtEin(SZoomGrenzen::minimum());
  taste(SOberflaechenTasten::zoomOut);
  EXPECT_FLOAT_EQ(zustand().getZielZoomfaktor(), SZoomGrenzen::minimum());
  stelleAnsichtEin(SZoomGrenzen::maximum());
  taste(SOberflaechenTasten::zoomIn);
  EXPECT_FLOAT_EQ(zustand().getZielZoomfaktor(), SZoomGrenzen::maximum());
}

TEST_F(SpieloberflaecheTest, EscapeSchaltetErstDasWerkzeugAbDannDasMenue)
{
  ASSERT_TRUE(gestartet);
  zustand().oeffneMenue(MENUE_Architekt);
  zustand().setSpielAnsichtsModus(SAM_StrasseBauen, nullptr);
  taste(SOberflaechenTasten::esc);
  EXPECT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_Info);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Architekt) << "the menu stays open";
  taste(SOberflaechenTasten::esc);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein);
  taste(SOberflaechenTasten::esc);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Tukan);
  // With no tool at all escape closes at once.
  zustand().setSpielAnsichtsModus(SAM_KeinModus, nullptr);
  taste(SOberflaechenTasten::esc);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein);
}

namespace
{
class SpielEndeOberflaecheTest : public CSpielAnwendungTestBasis
{
protected:
  SpielEndeOberflaecheTest() : CSpielAnwendungTestBasis("%Szenarien%freiesspiel_strand.dat") {}

  static CSiegBedingungen beraterAusgabenAb(int betrag)
  {
    std::istringstream ein("Siegbedingungen: { Mindestausgabenberater = " + std::to_string(betrag) + " }");
    return CSiegBedingungen(ein);
  }
  static void lokalGibtFuerBeraterAus(std::uint32_t betrag)
  {
    CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
    const_cast<CAngestelltenStatistik &>(lokal.getAngestelltenStatistik())
      .bucheAusgabeAngestellter(&lokal, "Berater", betrag);
  }
  void einTag()
  {
    for (int i = 0; i < CZeit::getSchritteProTag(); ++i)
      simulation().getZeit().einSchritt();
  }
};
} // namespace

// Met conditions show the result screen and pause the game; once its last page said it is not to come
// back, a later medal leaves screen and speed alone.
TEST_F(SpielEndeOberflaecheTest, ErgebnisErscheintUndPausiertBisEsNichtMehrKommenSoll)
{
  ASSERT_TRUE(gestartet);
  CSpielErgebnisAnzeiger * ergebnis = oberflaeche().getSpielErgebnisAnzeiger();
  ASSERT_NE(ergebnis, nullptr);
  EXPECT_FALSE(ergebnis->istSichtbar());
  CSpielEndeBedingungen * bedingungen = CSpielEndeBedingungen::getAktuelle();
  ASSERT_NE(bedingungen, nullptr);
  const CSiegBedingungen bronze = beraterAusgabenAb(10), silber = beraterAusgabenAb(20), gold = beraterAusgabenAb(30);
  bedingungen->setSiegBedingungen("Bronze", &bronze);
  bedingungen->setSiegBedingungen("Silber", &silber);
  bedingungen->setSiegBedingungen("Gold", &gold);

  zustand().setSpielGeschwindigkeit(3);
  lokalGibtFuerBeraterAus(10);
  einTag();
  EXPECT_TRUE(ergebnis->istSichtbar());
  EXPECT_EQ(zustand().getSpielGeschwindigkeit(), 0);
  EXPECT_EQ(ergebnis->getSpielGeschwindigkeitDavor(), 3) << "\"Weiterspielen\" goes on at this speed";

  ergebnis->setSichtbar(false);
  ergebnis->setSollNichtMehrAngezeigtWerden(true);
  zustand().setSpielGeschwindigkeit(2);
  lokalGibtFuerBeraterAus(10);
  einTag();
  EXPECT_TRUE(bedingungen->warSilberSchonMalerfuellt());
  EXPECT_FALSE(ergebnis->istSichtbar());
  EXPECT_EQ(zustand().getSpielGeschwindigkeit(), 2);
}
