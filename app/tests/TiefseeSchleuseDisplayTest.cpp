// The deep sea played by hand, the whole way from SDL's event queue through the platform's devices,
// the input handlers and the in-game surface drawn by the real engine: a builder's window, its
// footpath tool dragged from the office's dry tube out into the open water, the lock tool clicked on
// the upper wall of the new tube's open end (where the terrain alone would find the water beyond
// it), the tube left to drain, then a dome hotel and a deep-sea bath placed beyond it with the mouse.
// The game runs on until the player would look: the tube is dry, both buildings stand finished,
// guests have stayed in the hotel and both buildings have earned money. The layouts lay their tubes
// in all four directions from the office, at several window sizes, with the tube's end at another
// place of the screen (under the window's place, too) and another seed. The frames are kept in the test
// reports' folder "tiefsee_schleuse".

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlFusswegBauen.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"
#include "gui/windows/CAngestelltenBefehlSchleuseBauen.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/framework/controls/AAngestelltenBefehlMitRadioSchalter.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "foundation/ZufallSimu.h"
#include "simulation/core/CTiefseeWelt.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/CStrassenBauFlaechenIterator.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/statistics/CAngestelltenStatistik.h"
#include "simulation/guests/CUrlauberStatistik.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace
{
// A layout: the tube's direction from the office (a step in fields) and how many fields of open water
// it crosses, the window's size, where on the screen the tube's end shows (in hundredths of the
// window), and the seed of the game's chances.
struct STiefseeLayout
{
  const char * name;
  int schrittSpalte;
  int schrittZeile;
  int laenge;
  int breite;
  int hoehe;
  int endeX;
  int endeY;
  int saat;
};

std::string tiefseeLayoutName(const ::testing::TestParamInfo<STiefseeLayout> & info) { return info.param.name; }

class TiefseeSchleuseDisplayTest : public CSpielFensterDisplayTestBasis,
                                   public ::testing::WithParamInterface<STiefseeLayout>
{
protected:
  TiefseeSchleuseDisplayTest()
    : CSpielFensterDisplayTestBasis("TiefseeSchleuse", "%Szenarien%freiesspiel_tiefsee.dat", GetParam().breite,
                                    GetParam().hoehe)
  {
    mBerichtsOrdner = "tiefsee_schleuse";
    mWelt = CTiefseeWelt::mTiefseeWeltName.c_str();
    mMitgelieferteKonstanten = true; // the builder's window laid out as the player sees it
  }

  void SetUp() override
  {
    CSpielFensterDisplayTestBasis::SetUp();
    if (HasFatalFailure())
      return;
    setzeZurueckZufallSimu(GetParam().saat);
    stelleSdlEingabeEin();
  }

  // ---- the mouse, through SDL's queue ----

  // A frame: the devices polled, a step of the game, the input handed to the views.
  void frame()
  {
    eingabe->verarbeiteDI();
    CSLSimulation::getSimulation().schritt();
    eingabe->bearbeiteEingabe();
  }
  void ruhe(int frames = 3)
  {
    for (int i = 0; i < frames; ++i)
      frame();
  }
  void bewege(const CIntvector2D & p)
  {
    schiebeMausBewegung(p);
    ruhe(1);
  }
  void knopf(bool unten)
  {
    schiebeMausKnopf(unten);
    ruhe(1);
  }
  void klickeBei(const CIntvector2D & p)
  {
    bewege(p);
    knopf(true);
    knopf(false);
    ruhe();
  }
  // A drag; the frame before the release, with the tool's preview, is kept under the name given.
  void ziehe(const CIntvector2D & von, const CIntvector2D & bis, const std::string & vorschau)
  {
    bewege(von);
    knopf(true);
    for (int i = 1; i <= 4; ++i)
      bewege(von + (bis - von) * i / 4);
    bild(vorschau.c_str());
    knopf(false);
    ruhe();
  }

  // ---- what the player sees ----

  // The screen point where a map pixel shows.
  CIntvector2D aufDemSchirm(const CIntvector2D & kartenPixel)
  {
    return (kartenPixel - zustand().getSpielansichtsPosition()) / zustand().getZoomfaktorSpielansicht();
  }
  // The middle of a field as drawn, on its highest corner, in map pixels.
  static CIntvector2D mitte(const CKoordinate & feld)
  {
    const int boden = CSLSimulation::getSimulation().getMap()->getConstIterator(feld).getMaxHoehe() * 25;
    return feld.getAlsAbsolutePixelKoordinateFlach() - CIntvector2D(0, boden);
  }
  // A screen point over the field, as near its middle as the view's picking allows.
  CIntvector2D ueber(const CKoordinate & feld)
  {
    const CIntvector2D m = aufDemSchirm(mitte(feld));
    for (int r = 0; r <= 40; r += 4)
      for (const CIntvector2D & d : {CIntvector2D(0, r), CIntvector2D(0, -r), CIntvector2D(r, 0), CIntvector2D(-r, 0)})
        if (spielAnsicht().berechneFeldKoordinaten(m + d) == feld)
          return m + d;
    ADD_FAILURE() << "no point of the view over " << feld.getSpalte() << "," << feld.getZeile();
    return m;
  }
  // The view moved so that the map pixel shows at the place of the window given in hundredths.
  void zeige(const CIntvector2D & kartenPixel, int prozentX, int prozentY)
  {
    const float zoom = zustand().getZoomfaktorSpielansicht();
    const CIntvector2D ort(GetParam().breite * prozentX / 100, GetParam().hoehe * prozentY / 100);
    zustand().setSpielAnsichtsPosition(kartenPixel - ort * zoom);
    ruhe(1);
  }

  CBauarbeiterMenueBefehle & befehle() { return *dynamic_cast<CBauarbeiterMenueBefehle *>(mpFenster->getBefehlsMenue()); }
  // Turns the builder's window to a page through its page buttons.
  void blaettere(int ziel)
  {
    zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
    for (int versuch = 0; versuch < 3 && befehle().getAktuelleSeite() != ziel; ++versuch)
    {
      CTView * knopf = nullptr;
      for (int seite : {ziel, 0})
        for (IAngestelltenBefehl * befehl : befehle().getAktuelleSeitenSammlung()->getBefehle())
          if (auto * k = dynamic_cast<CAngestelltenBefehlEreignisFeuern *>(befehl);
              knopf == nullptr && k != nullptr && k->getWert() == seite)
            knopf = k->getKnopf();
      ASSERT_NE(knopf, nullptr) << "no way to page " << ziel;
      klickeBei(mitteAufDemSchirm(*knopf));
    }
    ASSERT_EQ(befehle().getAktuelleSeite(), ziel);
  }
  // Clicks the first button of the open page that the test accepts; the tool it chooses is in hand.
  void waehle(const std::function<bool(IAngestelltenBefehl *)> & passt, TSpielansichtsModus modus)
  {
    CRadioSchalter * schalter = nullptr;
    for (IAngestelltenBefehl * befehl : befehle().getAktuelleSeitenSammlung()->getBefehle())
      if (auto * werkzeug = dynamic_cast<AAngestelltenBefehlMitRadioSchalter *>(befehl);
          schalter == nullptr && werkzeug != nullptr && passt(befehl))
        schalter = werkzeug->getRadioSchalter();
    ASSERT_NE(schalter, nullptr);
    klickeBei(mitteAufDemSchirm(*schalter));
    ASSERT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), modus);
  }
  // A building of that type ordered with the mouse beside the tube: its page, its button, and a click
  // on the first field near the tube's middle where the builder may build it (the cursor shows green
  // there). Returns the field.
  CKoordinate bestelle(const std::string & typName, const std::vector<CKoordinate> & roehre)
  {
    const CGebaeudeTyp & typ = CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototyp(typName);
    // While the builder works, his window shows what he does in place of his commands: the player
    // waits for them to come back.
    if (!spieleBis([&] { return befehle().istSichtbar(); }, 20000))
    {
      ADD_FAILURE() << "the builder's commands come back to his window before " << typName;
      return CKoordinate(-1, -1);
    }
    ruhe();
    for (int seite = 1; seite <= 6; ++seite)
    {
      blaettere(seite);
      for (IAngestelltenBefehl * befehl : befehle().getAktuelleSeitenSammlung()->getBefehle())
        if (auto * g = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl);
            g != nullptr && g->getGebaeudeTyp().getName() == typName)
        {
          klickeBei(mitteAufDemSchirm(*g->getRadioSchalter()));
          EXPECT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_GebaeudeBauen);
          const CKoordinate mitteDerRoehre = roehre[roehre.size() / 2];
          for (int abstand = 2; abstand <= 8; ++abstand)
            for (int ds = -abstand; ds <= abstand; ++ds)
              for (int dz = -abstand; dz <= abstand; ++dz)
              {
                const CKoordinate feld(mitteDerRoehre.getSpalte() + ds, mitteDerRoehre.getZeile() + dz);
                if (std::max(std::abs(ds), std::abs(dz)) != abstand || ((ds + dz) & 1) != 0)
                  continue;
                CSimulationsBefehlBauarbeiterBautHaus probe(*mpBauarbeiter, feld, typ);
                if (!probe.istAusfuehrbar())
                  continue;
                zeige(mitte(feld), 45, 55);
                const int vorher = CBaustelle::getAnzahlBaustellen();
                klickeBei(ueber(feld));
                EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), vorher + 1) << typName << " at " << feld.getSpalte() << ","
                                                                       << feld.getZeile();
                return feld;
              }
          ADD_FAILURE() << "no place for " << typName << " by the tube";
          return CKoordinate(-1, -1);
        }
    }
    ADD_FAILURE() << typName << " is on no page of the builder's window";
    return CKoordinate(-1, -1);
  }
  // Steps of the game until the condition holds, within a deadline of game steps.
  static bool spieleBis(const std::function<bool()> & bedingung, int schritte)
  {
    for (int i = 0; i < schritte && !bedingung(); ++i)
      CSLSimulation::getSimulation().schritt();
    return bedingung();
  }

  AAngestelltenOberMenue * mpFenster = nullptr;
  CBauarbeiter * mpBauarbeiter = nullptr;
};

const STiefseeLayout cTiefseeLayouts[] = {
  {"nordwest_800x600_unter_dem_fenster", -1, -1, 5, 800, 600, 70, 45, 3},
  {"nordwest_1024x768", -1, -1, 5, 1024, 768, 40, 40, 8},
  {"suedost_1280x1024", 1, 1, 5, 1280, 1024, 55, 35, 11},
  {"nordost_1024x768", 1, -1, 5, 1024, 768, 60, 40, 8},
  {"suedwest_800x600", -1, 1, 5, 800, 600, 40, 60, 3},
};
} // namespace

TEST_P(TiefseeSchleuseDisplayTest, RoehreSchleuseHotelUndGaesteMitDerMaus)
{
  const STiefseeLayout & lage = GetParam();
  const CMap & map = *CSLSimulation::getSimulation().getMap();
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  ASSERT_FALSE(lokal.getFeriantenInformationenListe().empty());
  const CKoordinate buero = lokal.getFeriantenInformationenListe().front()->getKoordinate();

  // The tube starts where a player would start it: on the office's own dry footpath, nearest to the
  // office's door along it, or on open water right beside it (the new tube joins the footpath there),
  // at the first such field from which the layout's fields in its direction are open water.
  const auto istWeg = [&](const CKoordinate & k) {
    return map.istFeldKoordinateTeilDerMap(k) && map.getFeldConst(k)->istVonStrassenArt(KStrassen::mcSA_Fussweg);
  };
  const auto istFrei = [&](const CKoordinate & k) {
    return map.istFeldKoordinateTeilDerMap(k) && !map.getFeldConst(k)->hatStrasse() && map.getFeldConst(k)->hatKeinGebaeude();
  };
  const auto nachbarn = [](const CKoordinate & k) {
    std::vector<CKoordinate> n;
    for (int ds : {-1, 1})
      for (int dz : {-1, 1})
        n.emplace_back(k.getSpalte() + ds, k.getZeile() + dz);
    return n;
  };
  // The office's footpath network, walked outward from the fields at its walls.
  const IGebaeude * bueroGebaeude = &map.getFeldConst(buero)->getGebaeude();
  std::vector<CKoordinate> netz;
  for (int ds = -3; ds <= 3; ++ds)
    for (int dz = -3; dz <= 3; ++dz)
    {
      const CKoordinate k(buero.getSpalte() + ds, buero.getZeile() + dz);
      if (!istWeg(k) || std::find(netz.begin(), netz.end(), k) != netz.end())
        continue;
      for (const CKoordinate & n : nachbarn(k))
        if (map.istFeldKoordinateTeilDerMap(n) && !map.getFeldConst(n)->hatKeinGebaeude() &&
            &map.getFeldConst(n)->getGebaeude() == bueroGebaeude)
        {
          netz.push_back(k);
          break;
        }
    }
  for (std::size_t i = 0; i < netz.size() && netz.size() < 40; ++i)
    for (const CKoordinate & n : nachbarn(netz[i]))
      if (istWeg(n) && std::find(netz.begin(), netz.end(), n) == netz.end())
        netz.push_back(n);
  ASSERT_FALSE(netz.empty()) << "a footpath at the office's door";

  // Hired as the staff window hires him: he comes in at the staff's arrival place and walks to his sites.
  lokal.getKonto().setStartGeld(100000);
  mpBauarbeiter = dynamic_cast<CBauarbeiter *>(lokal.stelleAngestelltenEin("Bauarbeiter"));
  ASSERT_NE(mpBauarbeiter, nullptr);
  zustand().schliesseOffenesMenue();
  zustand().oeffneMenueAngestellter(mpBauarbeiter);
  mpFenster = anwendung->getSpieloberflaeche()->getAngestelltenMenueVerwaltung()->getOberMenueFabrik().getEintraege().front()->mpOberMenue;
  ASSERT_EQ(mpFenster->getAngestellter(), mpBauarbeiter);
  ruhe();

  // The route the player drags: from the start, perhaps a step or two aside to clear the footpath,
  // then straight on in the layout's direction over open water. The game takes the same route from
  // the drag's two ends. Only a tube whose end stays open to the water counts: its new fields touch
  // no other footpath, and its end no building (either would set a lock there by itself).
  CMap * karte = CSLSimulation::getSimulation().getMap();
  const auto alsTube = [&](const CKoordinate & start, const CKoordinate & ziel) {
    CStrassenBauFlaeche flaeche(karte, start, ziel);
    const CStrassenBauFlaechenIterator * weg = flaeche.getStrassenBauIterator();
    std::vector<CKoordinate> felder = weg != nullptr ? weg->getRoute() : std::vector<CKoordinate>{};
    if (felder.size() < static_cast<std::size_t>(lage.laenge) + 1 ||
        !std::all_of(felder.begin() + 1, felder.end(), istFrei))
      return std::vector<CKoordinate>{};
    for (int j = 1; j <= lage.laenge; ++j)
    {
      const CKoordinate & vorher = felder[felder.size() - static_cast<std::size_t>(j) - 1];
      const CKoordinate & feld = felder[felder.size() - static_cast<std::size_t>(j)];
      if (feld.getSpalte() - vorher.getSpalte() != lage.schrittSpalte ||
          feld.getZeile() - vorher.getZeile() != lage.schrittZeile)
        return std::vector<CKoordinate>{};
    }
    for (std::size_t i = 2; i < felder.size(); ++i)
      for (const CKoordinate & n : nachbarn(felder[i]))
        if (std::find(felder.begin(), felder.end(), n) == felder.end() && map.istFeldKoordinateTeilDerMap(n) &&
            (istWeg(n) || (i + 1 == felder.size() && !map.getFeldConst(n)->hatKeinGebaeude())))
          return std::vector<CKoordinate>{};
    CSimulationsBefehlBauarbeiterBautWeg befehl(CIntvector2D(start), ziel, KStrassen::mcSA_Fussweg, mpBauarbeiter);
    if (!befehl.istAusfuehrbar())
      return std::vector<CKoordinate>{};
    return felder;
  };
  std::vector<CKoordinate> roehre;
  for (int seite = 0; seite <= 2 && roehre.empty(); ++seite)
    for (std::size_t i = 0; i < netz.size() && roehre.empty(); ++i)
    {
      std::vector<CKoordinate> starts{netz[i]};
      for (const CKoordinate & n : nachbarn(netz[i]))
        if (istFrei(n))
          starts.push_back(n);
      for (const CKoordinate & start : starts)
        for (int quer : {1, -1})
          if (roehre.empty() && (seite > 0 || quer > 0))
            roehre = alsTube(start, CKoordinate(start.getSpalte() + seite * quer * -lage.schrittZeile +
                                                  lage.laenge * lage.schrittSpalte,
                                                start.getZeile() + seite * quer * lage.schrittSpalte +
                                                  lage.laenge * lage.schrittZeile));
    }
  ASSERT_FALSE(roehre.empty()) << "open water beside the office's footpath";
  const CKoordinate ende = roehre.back();
  SCOPED_TRACE("tube " + std::to_string(roehre.front().getSpalte()) + "," + std::to_string(roehre.front().getZeile()) +
               " to " + std::to_string(ende.getSpalte()) + "," + std::to_string(ende.getZeile()));

  // The footpath tool, and a drag from the office's footpath out into the water: the tube floods.
  blaettere(7);
  waehle([](IAngestelltenBefehl * b) { return dynamic_cast<CAngestelltenBefehlFusswegBauen *>(b) != nullptr; },
         SAM_FusswegBauen);
  zeige(mitte(roehre[roehre.size() / 2]), 45, 50);
  ziehe(ueber(roehre.front()), ueber(ende), std::string(lage.name) + "_vorschau");
  ASSERT_TRUE(istWeg(ende)) << "the tube was laid";
  ASSERT_TRUE(spieleBis([&] { return map.getFeldConst(ende)->getStrasseConst().getWasserStand() > 0; }, 2000))
    << "the open tube fills with water";
  bild((std::string(lage.name) + "_geflutet").c_str());

  // The lock tool, and a click on the upper wall of the tube's open end, where the player sees the
  // tube and the terrain alone lies behind it. The end shows where the layout puts it.
  blaettere(7);
  waehle([](IAngestelltenBefehl * b) { return dynamic_cast<CAngestelltenBefehlSchleuseBauen *>(b) != nullptr; },
         SAM_SchleuseBauen);
  EXPECT_TRUE(mpFenster->istBeiseite()) << "the window steps aside for the lock tool";
  zeige(mitte(ende), lage.endeX, lage.endeY);
  const CIntvector2D wand = mitte(ende) + CIntvector2D(lage.schrittSpalte * 20, -55);
  EXPECT_NE(map.Pixel2FeldKoordinaten(wand), ende) << "the wall stands over another field's ground";
  EXPECT_FALSE(ASchleusenVerwaltungKlient::getSchleusenVerwaltung().hatSchleuse(ende)) << "the tube's end is open";
  klickeBei(aufDemSchirm(wand));
  ASSERT_TRUE(ASchleusenVerwaltungKlient::getSchleusenVerwaltung().hatSchleuse(ende))
    << "the click on the tube's end set the lock there";
  ASSERT_TRUE(spieleBis(
    [&] {
      for (const CKoordinate & k : roehre)
        if (map.getFeldConst(k)->getStrasseConst().getWasserStand() > 0)
          return false;
      return true;
    },
    3000))
    << "the closed tube drains";
  bild((std::string(lage.name) + "_trocken").c_str());

  // Beyond it a dome hotel and a deep-sea bath, each ordered with the mouse.
  const CKoordinate hotel = bestelle("Kuppelhotel", roehre);
  const CKoordinate bad = bestelle("Tiefseebad", roehre);
  ASSERT_GE(hotel.getSpalte(), 0);
  ASSERT_GE(bad.getSpalte(), 0);

  // The player waits and looks: both stand finished, guests have stayed, both have earned.
  const CAngestelltenStatistik & bilanz = lokal.getAngestelltenStatistik();
  constexpr int cGesamt = 2; // the statistics' period of the whole game
  const auto fertig = [&](const CKoordinate & k) {
    const CFeld * feld = map.getFeldConst(k);
    return !feld->hatKeinGebaeude() && CBaustelle::getBaustelle(k) == nullptr &&
           feld->getGebaeude().getBesitzer() == &lokal;
  };
  EXPECT_TRUE(spieleBis(
    [&] {
      return fertig(hotel) && fertig(bad) && lokal.getUrlauberStatistik().getAnzahlUrlauberDieImHotelWaren() > 0 &&
             bilanz.getEinnahmenHotels(cGesamt) > 0 && bilanz.getEinnahmenAttraktionen(cGesamt) > 0;
    },
    40000))
    << "hotel " << fertig(hotel) << ", bath " << fertig(bad) << ", guests "
    << lokal.getUrlauberStatistik().getAnzahlUrlauberDieImHotelWaren() << ", income "
    << bilanz.getEinnahmenHotels(cGesamt) << " / " << bilanz.getEinnahmenAttraktionen(cGesamt);
  for (const CKoordinate & k : roehre)
    EXPECT_EQ(map.getFeldConst(k)->getStrasseConst().getWasserStand(), 0) << "still dry at " << k.getSpalte() << ","
                                                                          << k.getZeile();
  zeige(mitte(ende), 50, 50);
  bild((std::string(lage.name) + "_ferienort").c_str());
}

INSTANTIATE_TEST_SUITE_P(Layouts, TiefseeSchleuseDisplayTest, ::testing::ValuesIn(cTiefseeLayouts), tiefseeLayoutName);
