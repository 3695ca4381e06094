// The notices of the game view as a player sees them, drawn by the real engine in a window on the
// shipped beach map: refusals clicked at one place replace each other instead of piling up, notices at
// other places stand side by side, none is drawn over a window, each rises and goes; and a builder
// whose way to his site is cut off says so at the site and in his window. The frames are kept in the
// test reports' folder "hinweise".

#include "app/tests/SpielFensterTestHilfen.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CGUITakt.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/windows/COberMenueEintrag.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautHaus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/commands/CSimulationsBefehlFlaecheAbreissen.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
class HinweiseDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  HinweiseDisplayTest() : CSpielFensterDisplayTestBasis("Hinweise") { mBerichtsOrdner = "hinweise"; }

  static constexpr std::uint32_t rot = 0xFFFF4040u;

  // The notices now shown, as the player reads them: their texts.
  std::vector<std::wstring> texte()
  {
    std::vector<std::wstring> ergebnis;
    for (CAufsteigenderText * text : spielAnsicht().getAufsteigendeTexte())
      ergebnis.push_back(text->getText());
    return ergebnis;
  }
  // Strongly red pixels of a rectangle on screen: the refusal's colour.
  static int rotePixel(const std::vector<D3DCOLOR> & pixel, const CRechteck & r)
  {
    int n = 0;
    for (int y = std::max(0, r.getPositionY()); y < std::min(fensterHoehe, r.getPositionY() + r.getHoehe()); ++y)
      for (int x = std::max(0, r.getPositionX()); x < std::min(fensterBreite, r.getPositionX() + r.getBreite()); ++x)
      {
        const D3DCOLOR c = pixel[static_cast<std::size_t>(y * fensterBreite + x)];
        n += ((c >> 16) & 0xFF) > 200 && ((c >> 8) & 0xFF) < 110 && (c & 0xFF) < 110 ? 1 : 0;
      }
    return n;
  }
  // Frames of the game loop: the rising texts step on every second one.
  void bilder(int anzahl)
  {
    for (int i = 0; i < anzahl; ++i)
      manager->getTaktManager().schritt();
  }
};
} // namespace

// Refusals at one place, one after the other and at many spacings: one notice stands there, the
// newest; at places apart each stands; one given while a window is open stands over the window, where
// the player reads it; and every one rises and goes.
TEST_F(HinweiseDisplayTest, HinweiseStapelnSichNichtUndStehenUeberDenFenstern)
{
  zustand().schliesseOffenesMenue();
  const CIntvector2D mitte(fensterBreite / 2, fensterHoehe / 2);
  for (const int abstand : {0, 3, 12, 40})
  {
    for (int mal = 0; mal < 5; ++mal)
      spielAnsicht().zeigeHinweis(L"Hier nicht: Grund " + std::to_wstring(mal),
                                  mitte + CIntvector2D(mal * abstand, mal * abstand / 3), rot);
    EXPECT_EQ(texte(), std::vector<std::wstring>{L"Hier nicht: Grund 4"}) << "clicks " << abstand << " pixels apart";
    bilder(400);
    EXPECT_TRUE(texte().empty()) << "the notice rose and went";
  }
  bild("ein_hinweis_nach_fuenf_ablehnungen");

  // Far apart, each place keeps its own.
  const std::vector<CIntvector2D> orte = {{150, 150}, {650, 150}, {150, 350}, {650, 350}, {400, 520}};
  for (const CIntvector2D & ort : orte)
    spielAnsicht().zeigeHinweis(L"Zu weit", ort, rot);
  EXPECT_EQ(texte().size(), orte.size());
  const std::vector<D3DCOLOR> frei = bild("hinweise_an_vier_orten");

  // A window opened, then a refusal at its middle: the refusal is read over the window.
  int vorher = 0;
  for (CAufsteigenderText * text : spielAnsicht().getAufsteigendeTexte())
  {
    const CRechteck r(text->getPositionX(), text->getPositionY(), text->getBreite(), text->getHoehe());
    vorher += rotePixel(frei, r);
  }
  EXPECT_GT(vorher, 100) << "the notices show over the map";
  zustand().oeffneMenue(MENUE_Sieg);
  const CRechteck fenster = menueRechteck();
  const CRechteck innen(fenster.getPositionX() + 8, fenster.getPositionY() + 8, fenster.getBreite() - 16,
                        fenster.getHoehe() - 16);
  const int fensterAllein = rotePixel(bild("fenster_ohne_hinweis"), innen);
  // The notice rises from a little above the point it answers: the point lies low enough in the window
  // for the words to stand inside it.
  const CIntvector2D imFenster(fenster.getPositionX() + fenster.getBreite() / 2,
                               fenster.getPositionY() + fenster.getHoehe() / 2 + 60);
  spielAnsicht().zeigeHinweis(L"Zu weit vom B\u00FCro", imFenster, rot);
  EXPECT_GT(rotePixel(bild("hinweis_ueber_dem_fenster"), innen), fensterAllein + 100) << "the notice stands over the window";
  zustand().schliesseOffenesMenue();
}

// A builder on his way whose path goes (removed under him): he finds no way, and the player reads it
// at the site and in his window; the site stands and he waits for a way, never idle without a word.
TEST_F(HinweiseDisplayTest, BauarbeiterOhneWegSagtEsAnDerBaustelle)
{
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  lokal.getKonto().setStartGeld(1000000);
  auto * bauarbeiter = dynamic_cast<CBauarbeiter *>(lokal.stelleAngestelltenEin("Bauarbeiter"));
  ASSERT_NE(bauarbeiter, nullptr);
  // A footpath off the office's path, and a hotel beside it (the resort file's first path and hotel).
  CSimulationsBefehlBauarbeiterBautWeg weg(CIntvector2D(28, 12), CKoordinate(23, 7),
                                           static_cast<unsigned char>(KStrassen::mcSA_Fussweg), bauarbeiter);
  ASSERT_TRUE(weg.istAusfuehrbar()) << ASimulationsBefehl::mFehlerMeldung;
  weg.fuehreAus();
  const CGebaeudeTyp & hotel = CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototyp("Strandhotel");
  CSimulationsBefehlBauarbeiterBautHaus befehl(*bauarbeiter, CKoordinate(20, 10), hotel);
  ASSERT_TRUE(befehl.istAusfuehrbar()) << ASimulationsBefehl::mFehlerMeldung;
  befehl.fuehreAus();
  ASSERT_EQ(CBaustelle::getAnzahlBaustellen(), 1);
  // The new path goes again: nothing leads to the site any more.
  CBauFlaeche pfad(CSLSimulation::getSimulation().getMap(), CKoordinate(23, 7), CKoordinate(27, 11));
  CSimulationsBefehlFlaecheAbreissen(pfad).fuehreAus();

  // The view over the site, the builder's window open as a player has it.
  zustand().schliesseOffenesMenue();
  zustand().setSpielAnsichtsPosition(
    CIntvector2D(CKoordinate(20, 10).getAlsAbsolutePixelKoordinateFlach()) - CIntvector2D(fensterBreite / 2, fensterHoehe / 3));
  int schritte = 0;
  for (; schritte < 20000 && !bauarbeiter->findetKeinenWegZurBaustelle(); ++schritte)
    CSLSimulation::getSimulation().schritt();
  ASSERT_TRUE(bauarbeiter->findetKeinenWegZurBaustelle()) << bauarbeiter->getZustandsBeschreibung();
  const std::wstring grund = CUText("BaZKeinWegZurBaustelle").getText();
  bool amOrt = false;
  for (const std::wstring & text : texte())
    amOrt = amOrt || text.find(grund) != std::wstring::npos;
  EXPECT_TRUE(amOrt) << "a notice at the site says why";
  bild("bauarbeiter_ohne_weg_hinweis");
  zustand().oeffneMenueAngestellter(bauarbeiter);
  const COberMenueEintrag & eintrag =
    *anwendung->getSpieloberflaeche()->getAngestelltenMenueVerwaltung()->getOberMenueFabrik().getEintraege().front();
  (void)eintrag;
  EXPECT_NE(bauarbeiter->getAktionsText().find(grund), std::wstring::npos) << "his window's status line says why";
  bild("bauarbeiter_ohne_weg_fenster");
  EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), 1) << "the site stands for the way to come back";
}
