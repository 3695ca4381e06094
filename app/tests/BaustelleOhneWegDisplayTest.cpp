// A site that its builder cannot reach is marked on the map, as a player sees it: drawn by the real
// engine in windows of several sizes on the shipped beach map, with the site at several places of the
// view. The mark lies over the site's fields and nowhere else, and it goes when a way leads there
// again or when the player tears the site down with the builder's demolition tool. The frames are kept
// in the test reports' folder "baustelle_ohne_weg".

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/drawing/CBaustellenOhneWegZeichner.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlFlaecheAbreissen.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Window size, and where on screen the site stands (in hundredths of the window).
using TLage = std::tuple<int, int, int, int>;

class BaustelleOhneWegDisplayTest : public CSpielFensterDisplayTestBasis, public ::testing::WithParamInterface<TLage>
{
protected:
  BaustelleOhneWegDisplayTest()
    : CSpielFensterDisplayTestBasis("BaustelleOhneWeg", "%Szenarien%freiesspiel_strand.dat", std::get<0>(GetParam()),
                                    std::get<1>(GetParam())),
      mBreite(std::get<0>(GetParam())), mHoehe(std::get<1>(GetParam()))
  {
    mBerichtsOrdner = "baustelle_ohne_weg";
  }

  // The hotel beside a footpath off the office's path (the resort file's first path and hotel), ordered
  // from a builder; then the path goes, and nothing leads to the site any more.
  void bestelleBaustelleOhneWeg()
  {
    CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
    lokal.getKonto().setStartGeld(1000000);
    mpBauarbeiter = dynamic_cast<CBauarbeiter *>(lokal.stelleAngestelltenEin("Bauarbeiter"));
    ASSERT_NE(mpBauarbeiter, nullptr);
    legeWeg(*mpBauarbeiter);
    const CGebaeudeTyp & hotel = CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototyp("Strandhotel");
    CSimulationsBefehlBauarbeiterBautHaus befehl(*mpBauarbeiter, mcBaustelle, hotel);
    ASSERT_TRUE(befehl.istAusfuehrbar()) << ASimulationsBefehl::mFehlerMeldung;
    befehl.fuehreAus();
    ASSERT_EQ(CBaustelle::getAnzahlBaustellen(), 1);
    mpBaustelle = CBaustelle::getBaustellenListe().front();
    CBauFlaechenIterator it = mpBaustelle->getBauFlaeche().getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      mFelder.push_back(it.getKoordinate());
    CBauFlaeche pfad(CSLSimulation::getSimulation().getMap(), CKoordinate(23, 7), CKoordinate(27, 11));
    CSimulationsBefehlFlaecheAbreissen(pfad).fuehreAus();
  }
  static void legeWeg(CBauarbeiter & bauarbeiter)
  {
    CSimulationsBefehlBauarbeiterBautWeg weg(CIntvector2D(28, 12), CKoordinate(23, 7),
                                             static_cast<unsigned char>(KStrassen::mcSA_Fussweg), &bauarbeiter);
    ASSERT_TRUE(weg.istAusfuehrbar()) << ASimulationsBefehl::mFehlerMeldung;
    weg.fuehreAus();
  }
  // Steps of the game until the condition holds, within a deadline of game steps.
  template <class TBedingung>
  bool spieleBis(TBedingung bedingung, int schritte = 20000)
  {
    for (int i = 0; i < schritte && !bedingung(); ++i)
      CSLSimulation::getSimulation().schritt();
    return bedingung();
  }

  // The view put so that the site's west corner stands at the wanted place of the window.
  void zeigeBaustelle()
  {
    zustand().schliesseOffenesMenue();
    const CIntvector2D ort(mBreite * std::get<2>(GetParam()) / 100, mHoehe * std::get<3>(GetParam()) / 100);
    zustand().setSpielAnsichtsPosition(CIntvector2D(mcBaustelle.getAlsAbsolutePixelKoordinateFlach()) - ort);
  }
  // The screen box the site's fields are drawn in (also after the site went), from their flat places with room for the terrain's
  // height and the field's own size.
  CRechteck baustellenKasten() const
  {
    int links = mBreite, oben = mHoehe, rechts = 0, unten = 0;
    for (const CKoordinate & k : mFelder)
    {
      const CIntvector2D p = (CIntvector2D(k.getAlsAbsolutePixelKoordinateFlach()) - mAnsicht) / mZoom;
      links = std::min(links, p.getX());
      oben = std::min(oben, p.getY());
      rechts = std::max(rechts, p.getX() + static_cast<int>(150 / mZoom));
      unten = std::max(unten, p.getY() + static_cast<int>(88 / mZoom));
    }
    const int rand = static_cast<int>(60 / mZoom);
    return CRechteck(links - rand, oben - 2 * rand, rechts - links + 2 * rand, unten - oben + 3 * rand);
  }
  // The mark's red laid over the ground: strong red with less blue than green, unlike the notice's
  // red letters, whose blue is their green.
  static bool istMarke(D3DCOLOR c)
  {
    const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return r > 140 && g < 90 && b + 8 < g;
  }
  int markenPixel(const std::vector<D3DCOLOR> & pixel, const CRechteck & r, bool innen) const
  {
    int n = 0;
    for (int y = 0; y < mHoehe; ++y)
      for (int x = 0; x < mBreite; ++x)
      {
        const bool drin = x >= r.getPositionX() && x < r.getPositionX() + r.getBreite() && y >= r.getPositionY() &&
                          y < r.getPositionY() + r.getHoehe();
        if (drin == innen && istMarke(pixel[static_cast<std::size_t>(y * mBreite + x)]))
          ++n;
      }
    return n;
  }
  std::vector<D3DCOLOR> frame(const std::string & name)
  {
    mAnsicht = zustand().getSpielansichtsPosition();
    mZoom = zustand().getZoomfaktorSpielansicht();
    const std::string voll = name + "_" + std::to_string(mBreite) + "x" + std::to_string(mHoehe) + "_" +
                             std::to_string(std::get<2>(GetParam())) + "_" + std::to_string(std::get<3>(GetParam()));
    return bild(voll.c_str());
  }
  // The mark stands over the site's fields and nowhere else: many of its pixels in the site's box,
  // where the unmarked site had almost none, and hardly any beyond it (its rim may reach past the box
  // where the ground rises). Returns how many pixels of the box are marked.
  int pruefeMarke(const std::vector<D3DCOLOR> & mit, const std::vector<D3DCOLOR> & ohne)
  {
    const CRechteck kasten = baustellenKasten();
    const int felder = static_cast<int>((150 / mZoom) * (88 / mZoom) / 2);
    const int innen = markenPixel(mit, kasten, true) - markenPixel(ohne, kasten, true);
    EXPECT_GT(innen, felder) << "the site's fields carry the mark";
    EXPECT_LE(markenPixel(mit, kasten, false) - markenPixel(ohne, kasten, false), innen / 10)
      << "nothing else is marked";
    return markenPixel(mit, kasten, true);
  }
  void pruefeOhneMarke(const std::vector<D3DCOLOR> & jetzt, const std::vector<D3DCOLOR> & ohne, int markiert)
  {
    const CRechteck kasten = baustellenKasten();
    const int vorher = markenPixel(ohne, kasten, true);
    EXPECT_LE(markenPixel(jetzt, kasten, true) - vorher, (markiert - vorher) / 10) << "the mark went";
  }

  static inline const CKoordinate mcBaustelle{20, 10};
  const int mBreite;
  const int mHoehe;
  CBauarbeiter * mpBauarbeiter = nullptr;
  CBaustelle * mpBaustelle = nullptr; // gone once torn down
  std::vector<CKoordinate> mFelder;  // the site's fields
  CIntvector2D mAnsicht{0, 0};
  float mZoom = 1.0f;
};
} // namespace

// The builder finds no way: the site is marked; a way is laid again, he goes on, and the mark goes.
TEST_P(BaustelleOhneWegDisplayTest, MarkeBisEinWegDorthinFuehrt)
{
  bestelleBaustelleOhneWeg();
  zeigeBaustelle();
  const std::vector<D3DCOLOR> ohne = frame("baustelle_vor_der_marke");
  ASSERT_TRUE(spieleBis([this] { return mpBauarbeiter->findetKeinenWegZurBaustelle(); }))
    << mpBauarbeiter->getZustandsBeschreibung();
  zeigeBaustelle();
  EXPECT_EQ(CBaustellenOhneWegZeichner::findeBaustellenOhneWeg(), std::vector<const CBaustelle *>{mpBaustelle});
  const int markiert = pruefeMarke(frame("baustelle_markiert"), ohne);

  // Another builder lays the path again; the first finds his way and walks on.
  auto * zweiter =
    dynamic_cast<CBauarbeiter *>(ALokalerSpielerKlient::getLokalerSpieler().stelleAngestelltenEin("Bauarbeiter"));
  ASSERT_NE(zweiter, nullptr);
  legeWeg(*zweiter);
  ASSERT_TRUE(spieleBis([this] { return !mpBauarbeiter->findetKeinenWegZurBaustelle(); }))
    << mpBauarbeiter->getZustandsBeschreibung();
  zeigeBaustelle();
  EXPECT_TRUE(CBaustellenOhneWegZeichner::findeBaustellenOhneWeg().empty());
  pruefeOhneMarke(frame("baustelle_wieder_erreichbar"), ohne, markiert);
}

// The player tears the site down as he would: the builder's window, its demolition tool, a drag over
// the site. The site goes, and with it the mark; the builder is free for other orders.
TEST_P(BaustelleOhneWegDisplayTest, AbgerisseneBaustelleVerliertIhreMarke)
{
  bestelleBaustelleOhneWeg();
  zeigeBaustelle();
  const std::vector<D3DCOLOR> ohne = frame("abriss_vor_der_marke");
  ASSERT_TRUE(spieleBis([this] { return mpBauarbeiter->findetKeinenWegZurBaustelle(); }))
    << mpBauarbeiter->getZustandsBeschreibung();
  zeigeBaustelle();
  const std::vector<D3DCOLOR> markiert = frame("abriss_markiert");
  const int markenPixelVorher = pruefeMarke(markiert, ohne);

  // His window open, the demolition tool chosen, a press and a release on the site's corner field.
  zustand().oeffneMenueAngestellter(mpBauarbeiter);
  ASSERT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
  zustand().setSpielAnsichtsModus(SAM_Abreissen, nullptr); // what the window's demolition button sets
  // A point of the view over one of the site's fields, beside the window: the window may stand over
  // part of the site.
  const CRechteck fenster = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), mBreite, mHoehe);
  CIntvector2D feld(-1, -1);
  for (const CKoordinate & k : mFelder)
    for (int dy = -60; dy <= 60 && feld.getX() < 0; dy += 6)
      for (int dx = -90; dx <= 90 && feld.getX() < 0; dx += 6)
      {
        const CIntvector2D p = (CIntvector2D(k.getAlsAbsolutePixelKoordinateFlach()) - mAnsicht) / mZoom + CIntvector2D(dx, dy);
        if (p.getX() >= 0 && p.getY() >= 0 && p.getX() < mBreite && p.getY() < mHoehe * 9 / 10 &&
            !fenster.istIntvector2DInRechteck(p) && spielAnsicht().berechneFeldKoordinaten(p) == k)
          feld = p;
      }
  ASSERT_GE(feld.getX(), 0) << "a field of the site shows beside the window";
  CMitschreibenderVermittler vermittler;
  maus(feld, false, false);
  maus(feld, true, true);
  maus(feld, false, true);
  EXPECT_NE(std::find(vermittler.namen.begin(), vermittler.namen.end(), "CSimulationsBefehlBauarbeiterReisstFlaecheAb"),
            vermittler.namen.end());
  ASSERT_TRUE(spieleBis([] { return CBaustelle::getAnzahlBaustellen() == 0; }))
    << "the site stands: " << mpBauarbeiter->getZustandsBeschreibung();
  zustand().schliesseOffenesMenue();
  zeigeBaustelle();
  EXPECT_TRUE(CBaustellenOhneWegZeichner::findeBaustellenOhneWeg().empty());
  pruefeOhneMarke(frame("abriss_ohne_marke"), ohne, markenPixelVorher);
  EXPECT_FALSE(mpBauarbeiter->hatBaustelle());
}

INSTANTIATE_TEST_SUITE_P(Lagen, BaustelleOhneWegDisplayTest,
                         ::testing::Values(TLage{800, 600, 50, 40}, TLage{800, 600, 20, 70}, TLage{1024, 768, 75, 30},
                                           TLage{1280, 1024, 35, 55}, TLage{640, 480, 60, 60}));
