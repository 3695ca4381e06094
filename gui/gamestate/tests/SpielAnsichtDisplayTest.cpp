// The game view in a window on the shipped data: synthetic X input opens the infrastructure page of a
// selected builder's command page, clicks its footpath button and drags a footpath over the map. The
// clicks, the press and the release travel through SDL, the input handlers and the view tree; the
// button selects the footpath tool, the game view sends the road command, the local broker runs it,
// the footpath lies in the map, and the next frames of the real engine show it through the game's own
// footpath drawers.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CAnimationsManager.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/SKnotenDaten.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/BildBis.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielAnsichtsZeichnerFabrik.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlFusswegBauen.h"
#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "platform/d3d/D3DXMathe.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
int saXdotool(const std::string & befehl) { return std::system(("xdotool " + befehl + " >/dev/null 2>&1").c_str()); }

// The middle of a view in window pixels, found by walking the view tree from the root.
bool saSuche(IView & von, IView * ziel, CIntvector2D & position)
{
  for (IUnterView * kind : von.getUnterViewListe())
    if (kind == ziel || saSuche(*kind, ziel, position))
    {
      position = position + kind->getPosition();
      return true;
    }
  return false;
}
CIntvector2D saMitte(IView & wurzel, CTView & view)
{
  CIntvector2D position(0, 0);
  EXPECT_TRUE(saSuche(wurzel, &view, position));
  return position + CIntvector2D(view.getBreite() / 2, view.getHoehe() / 2);
}

int saRot(D3DCOLOR c) { return static_cast<int>((c >> 16) & 0xFF); }
int saGruen(D3DCOLOR c) { return static_cast<int>((c >> 8) & 0xFF); }

// The colour of the frame at the middle of a field, through the engine's camera.
D3DCOLOR saFeldMitte(CSpielAnsichtsEngine & engine, const std::vector<D3DCOLOR> & pixel, const CKoordinate & k,
                     int breite, int hoehe)
{
  const CGrafikKnotenArrayFelder & netz = *engine.getGrafikKnotenArrayFelder();
  const SKnotenDaten & m = netz.getArray()[netz.Koordinate2Index(k)];
  D3DXMATRIX sicht;
  D3DXMATRIX projektion;
  engine.berechneKamera(sicht, projektion);
  D3DXMATRIX t;
  D3DXMatrixMultiply(&t, &sicht, &projektion);
  const float px = m.x * t._11 + m.y * t._21 + m.z * t._31 + t._41;
  const float py = m.x * t._12 + m.y * t._22 + m.z * t._32 + t._42;
  const int x = static_cast<int>((px + 1.0f) * 0.5f * static_cast<float>(breite));
  const int y = static_cast<int>((1.0f - py) * 0.5f * static_cast<float>(hoehe));
  EXPECT_TRUE(x >= 0 && y >= 0 && x < breite && y < hoehe) << k.getSpalte() << "," << k.getZeile() << " at " << x << "," << y;
  if (x < 0 || y < 0 || x >= breite || y >= hoehe || pixel.empty())
    return 0;
  return pixel[static_cast<std::size_t>(y * breite + x)] | 0xFF000000u;
}
} // namespace

TEST(SpielAnsichtDisplayTest, FusswegMitDerMausGezogen)
{
  if (saXdotool("version") != 0)
    FAIL() << "xdotool fehlt (tools/install-deps.sh installiert es): ohne es prueft dieser Test nichts";
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  // The game's own drawers, whatever an earlier test registered.
  CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster = CProgrammFenster::erstelle("SpielAnsichtDisplayTest", 800, 600, true, fehler);
  ASSERT_TRUE(fenster) << fehler;
  fenster->zeige();
  {
    CPavrinManager manager(fenster->getHandle(), 800, 600, 32, true);
    CSimulationsParameter parameter;
    CDatei szenario(CDateiName("%Szenarien%freiesspiel_strand.dat"));
    ASSERT_TRUE(szenario.is_open());
    parameter.setSzenarioBeschreibung(new CSzenarioBeschreibung(szenario));
    ASSERT_TRUE(CSLSimulation::initialisiere(parameter));
    manager.initialisiere();
    auto zustand = std::make_unique<CSpielZustand>();
    // What the staff windows' owner holds while they exist.
    auto befehlsFabrik = std::make_unique<CAngestelltenBefehlsFabrik>();
    auto animationen = std::make_unique<CAnimationsManager>(manager.getNorveltManager().getAnimationsFabrik(),
                                                            AWegeSystemKlient::getWegeSystem());
    ASpielAnsichtsObjekt::vergissRenderZustaende();

    // The local player: money, an information office whose catchment holds the route, a builder.
    CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
    lokal.getKonto().setStartGeld(1000000);
    const CGebaeudeTyp & information = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("FeriantenInformation");
    // A route on open grass and, below it, open grass for the office. The fields of the map are those
    // whose column and row add up to an even number.
    CMap & karte = *ASimulationsKlientExtern::getMapConst();
    const auto frei = [&](int spalte, int zeile, int breite, int hoehe) {
      for (int s = spalte; s < spalte + breite; ++s)
        for (int z = zeile; z < zeile + hoehe; ++z)
        {
          if ((s + z) % 2 != 0)
            continue;
          const CFeld * feld = karte.getFeld(CKoordinate(s, z));
          if (feld == nullptr || feld->getUntergrund() != 2 || feld->hatStrasse() || !feld->hatKeinGebaeude())
            return false;
        }
      return true;
    };
    CKoordinate von(-1, -1);
    CKoordinate ort(-1, -1);
    CMapIterator suche = karte.getIterator();
    for (suche.Anfang(); !suche.istFertig() && ort.getSpalte() < 0; suche.Weiter())
    {
      const int s = suche.getKoordinate().getSpalte();
      const int z = suche.getKoordinate().getZeile();
      // Far enough from the map's edges that the view, which stops there, can put the route where
      // the clicks below expect it.
      const bool innen = s >= 6 && z >= 12 && s + 12 <= karte.getAnzahlSpalten() && z + 12 <= karte.getAnzahlZeilen();
      if (innen && frei(s, z - 1, 5, 3) && frei(s + 7, z + 3, 3, 3))
      {
        von = CKoordinate(s, z);
        ort = CKoordinate(s + 8, z + 4);
      }
    }
    ASSERT_GE(ort.getSpalte(), 0) << "the beach map has open grass";
    // The route's fields and the rows in front of them cleared of trees, as a builder would, so
    // that no tree stands between the camera and the footpath.
    for (int z = von.getZeile() - 3; z <= von.getZeile() + 5; ++z)
      for (int sp = von.getSpalte() - 2; sp <= von.getSpalte() + 6; ++sp)
        if ((sp + z) % 2 == 0 && karte.istFeldKoordinateTeilDerMap(CKoordinate(sp, z)))
          karte.getConstIterator(CKoordinate(sp, z)).getElement()->setBaumArt(0);
    CMap::TVeraenderungsListe veraenderungen;
    ASSERT_NE(CGebaeudePlatzierung::platziere("Test", &information, &ort, true, &lokal, veraenderungen), nullptr);
    CBauarbeiterFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
    CBauarbeiter & bauarbeiter = *fabrik.produziere(*fabrik.getPrototypListe().front());
    bauarbeiter.setArbeitgeber(&lokal);
    lokal.getAngestelltenPool()->fuegeAngestelltenZu(&bauarbeiter);

    IDirectInput8A * di = nullptr;
    auto * tastatur = new CDITastaturVerarbeiter(di, nullptr, fenster->getHandle());
    auto * maus = new CDIMausVerarbeiter(di, nullptr, fenster->getHandle(), manager.getGrafikEngine(), tastatur);
    {
      CEingabe eingabe(maus, tastatur);
      std::vector<std::string> protokoll;
      CProtokollHauptView wurzel(protokoll);
      auto * ansicht = new CSpielAnsicht(CViewRechteck(CRechteck(0, 0, 800, 600), CIntvector2D(800, 600)), true);
      CTView * dekoriert = manager.getGUIFabrik()->dekoriereReal(ansicht, CFloatVektor2D(1.0f, 1.0f));
      wurzel.fuegeZu(dekoriert);
      ansicht->initialisiere();
      eingabe.setView(&wurzel);
      zustand->setZentralesFeld(CKoordinate(von.getSpalte() - 2, von.getZeile() - 2));
      // The route in the upper half of the window, the builder's page in the lower.
      zustand->addiereZuSpielansichtsPosition(250, 300);
      zustand->oeffneMenueAngestellter(&bauarbeiter);
      ASSERT_EQ(zustand->getOffenesMenue(), MENUE_Bauarbeiter);

      // The window points over the two fields, as near their middles as the terrain allows.
      auto punkt = [&](const CKoordinate & feld) {
        const CIntvector2D flach = feld.getAlsAbsolutePixelKoordinateFlach() - zustand->getSpielansichtsPosition();
        for (int dy = 0; dy <= 80; dy += 4)
          for (int dx = 0; dx <= 40; dx += 4)
            for (const CIntvector2D & d : {CIntvector2D(dx, -dy), CIntvector2D(-dx, -dy), CIntvector2D(dx, dy)})
              if (ansicht->berechneFeldKoordinaten(flach + d) == feld)
                return flach + d;
        ADD_FAILURE() << "kein Punkt ueber dem Feld";
        return flach;
      };
      const CKoordinate bis(von.getSpalte() + 4, von.getZeile());
      const CIntvector2D a = punkt(von);
      const CIntvector2D b = punkt(bis);
      ASSERT_FALSE(karte.getFeld(von)->istVonStrassenArt(KStrassen::mcSA_Fussweg));
      ASSERT_FALSE(karte.getFeld(bis)->istVonStrassenArt(KStrassen::mcSA_Fussweg));

      // The builder's command page over the game view, clear of the route as its window would be.
      const CRechteck menueRechteck(40, 400, 720, 200);
      for (const CIntvector2D & p : {a, b})
        ASSERT_FALSE(p.getX() >= menueRechteck.getPositionX() && p.getY() >= menueRechteck.getPositionY() &&
                     p.getX() < menueRechteck.getPositionX() + menueRechteck.getBreite() &&
                     p.getY() < menueRechteck.getPositionY() + menueRechteck.getHoehe())
          << p;
      auto * menue = new CBauarbeiterMenueBefehle(CViewRechteck(menueRechteck), &bauarbeiter);
      wurzel.fuegeZu(menue);

      CGrafik3D * grafik = manager.getGrafikEngine3D();
      auto & bild = dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(800, 600, 0, false));
      CSpielAnsichtsEngine & engine = *ansicht->getEngine();
      std::vector<D3DCOLOR> pixel;
      auto male = [&] {
        engine.setzeZeichenflaeche(bild);
        engine.malen();
        EXPECT_EQ(grafik->getDevice()->lesePixel(bild.getSurface(), pixel), D3D_OK);
      };
      male();
      // The frame is read at the size of its texture, which the camera fills.
      const int breite = static_cast<int>(bild.getTexturGroesse().getX());
      const int hoehe = static_cast<int>(bild.getTexturGroesse().getY());
      ASSERT_EQ(pixel.size(), static_cast<std::size_t>(breite * hoehe));
      // The fields the footpath may take between the two ends, with their colours before.
      std::vector<std::pair<CKoordinate, D3DCOLOR>> umgebung;
      for (int z = von.getZeile() - 2; z <= von.getZeile() + 2; ++z)
        for (int sp = von.getSpalte(); sp < bis.getSpalte(); ++sp)
          if ((sp + z) % 2 == 0)
            umgebung.emplace_back(CKoordinate(sp, z), saFeldMitte(engine, pixel, CKoordinate(sp, z), breite, hoehe));

      const auto durchlauf = [&] {
        SDL_PumpEvents();
        eingabe.verarbeiteDI();
        eingabe.bearbeiteEingabe();
        menue->zeigeDich();
        SDL_Delay(10);
      };
      const std::string fensterSuche = "search --name SpielAnsichtDisplayTest ";
      // The pointer to a point of the window, and frames until the window has seen it there.
      const auto zeigeAuf = [&](const CIntvector2D & p) {
        EXPECT_EQ(saXdotool(fensterSuche + "mousemove --window %1 " + std::to_string(p.getX()) + " " +
                            std::to_string(p.getY())),
                  0);
        EXPECT_TRUE(bildBis(durchlauf, [&] { return maus->getAktuellerZustand().getMausPosition() == p; })) << p;
      };
      const auto klicke = [&](CTView & ziel) {
        zeigeAuf(saMitte(wurzel, ziel));
        EXPECT_EQ(saXdotool("click 1"), 0);
      };
      ASSERT_TRUE(bildBis(durchlauf, [&] { return saXdotool(fensterSuche + "windowfocus %1") == 0; }));
      ASSERT_TRUE(bildBis(durchlauf, [] { return SDL_GetKeyboardFocus() != nullptr; }));

      // The footpath tool through the builder's infrastructure page.
      CAngestelltenBefehlEreignisFeuern * infrastruktur = nullptr;
      for (IAngestelltenBefehl * befehl : menue->getAktuelleSeitenSammlung()->getBefehle())
        if (auto * k = dynamic_cast<CAngestelltenBefehlEreignisFeuern *>(befehl); k != nullptr && k->getWert() == 7)
          infrastruktur = k;
      ASSERT_NE(infrastruktur, nullptr);
      klicke(*infrastruktur->getKnopf());
      bildBis(durchlauf, [&] { return menue->getAktuelleSeite() == 7; });
      ASSERT_EQ(menue->getAktuelleSeite(), 7) << "the infrastructure page opened";
      CAngestelltenBefehlFusswegBauen * fussweg = nullptr;
      for (IAngestelltenBefehl * befehl : menue->getAktuelleSeitenSammlung()->getBefehle())
        if (auto * k = dynamic_cast<CAngestelltenBefehlFusswegBauen *>(befehl); fussweg == nullptr && k != nullptr)
          fussweg = k;
      ASSERT_NE(fussweg, nullptr);
      ASSERT_NE(zustand->getSpielMenueModus()->getSpielAnsichtsModus(), SAM_FusswegBauen);
      klicke(*fussweg->getRadioSchalter());
      bildBis(durchlauf, [&] { return zustand->getSpielMenueModus()->getSpielAnsichtsModus() == SAM_FusswegBauen; });
      ASSERT_EQ(zustand->getSpielMenueModus()->getSpielAnsichtsModus(), SAM_FusswegBauen) << "the button chose the tool";

      zeigeAuf(a);
      EXPECT_EQ(saXdotool("mousedown 1"), 0);
      bildBis(durchlauf, [&] { return ansicht->getAktionsStart() != CIntvector2D(-1, -1); });
      EXPECT_EQ(ansicht->getAktionsStart(), CIntvector2D(von)) << "the press started the drag on the first field";
      zeigeAuf(b);
      EXPECT_EQ(saXdotool("mouseup 1"), 0);
      bildBis(durchlauf, [&] { return karte.getFeld(bis)->istVonStrassenArt(KStrassen::mcSA_Fussweg); });

      EXPECT_EQ(ansicht->getFeldUnterMaus(), bis) << b;
      EXPECT_TRUE(karte.getFeld(von)->istVonStrassenArt(KStrassen::mcSA_Fussweg)) << "the footpath starts at the press";
      EXPECT_TRUE(karte.getFeld(bis)->istVonStrassenArt(KStrassen::mcSA_Fussweg)) << "and ends at the release " << ASimulationsBefehl::mFehlerMeldung;
      EXPECT_LT(lokal.getKonto().getSaldo(), 1000000) << "the builder's employer paid";
      EXPECT_EQ(zustand->getSpielMenueModus()->getSpielAnsichtsModus(), SAM_FusswegBauen) << "the tool stays";

      // The footpath drawers rebuild their lists a few frames after the change: every footpath field
      // but the end under the pointer shows the footpath instead of the grass.
      const auto unveraendert = [&] {
        int anzahl = 0;
        for (const auto & [feld, vorher] : umgebung)
          if (karte.getFeld(feld)->istVonStrassenArt(KStrassen::mcSA_Fussweg) && saFeldMitte(engine, pixel, feld, breite, hoehe) == vorher)
            ++anzahl;
        return anzahl;
      };
      male();
      for (int i = 0; i < 60 && unveraendert() > 0; ++i)
        male();
      int wege = 0;
      for (const auto & [feld, vorher] : umgebung)
        if (karte.getFeld(feld)->istVonStrassenArt(KStrassen::mcSA_Fussweg))
        {
          ++wege;
          const D3DCOLOR jetzt = saFeldMitte(engine, pixel, feld, breite, hoehe);
          EXPECT_NE(jetzt, vorher) << "the footpath is on screen at " << feld.getSpalte() << "," << feld.getZeile();
          EXPECT_GT(saRot(jetzt), saGruen(jetzt)) << "sand, not grass: " << std::hex << jetzt;
        }
      EXPECT_GE(wege, 2);

      wurzel.entferne(menue);
      grafik->recycleGrafikObjekt(&bild);
      wurzel.entferne(dekoriert);
    }
    if (di != nullptr)
      di->Release();
    animationen.reset();
    befehlsFabrik.reset();
    zustand.reset();
    manager.getZeichenflaechenFabrik().recycleAlleZeichenflaechen();
    CSLSimulation::beenden();
  }
  fenster.reset();
  CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}
