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

// The same refusal said again at one place of the map, after any pause (the first one standing,
// rising or risen clear of the place) and with the map scrolled between (the notice moves with it):
// the player reads it once. Other words elsewhere keep their own.
TEST_F(HinweiseDisplayTest, GleicheWorteAmGleichenOrtStehenEinmal)
{
  zustand().schliesseOffenesMenue();
  const std::wstring grund = L"Nicht genug Geld";
  struct SFall
  {
    int pause;   // frames between the clicks
    int scrollY; // map pixels the view moves between them
  };
  for (const SFall fall : {SFall{0, 0}, SFall{60, 0}, SFall{125, 0}, SFall{150, 0}, SFall{0, 90}, SFall{0, -120},
                           SFall{140, 60}})
  {
    CIntvector2D ort(fensterBreite / 2, fensterHoehe / 2);
    for (int mal = 0; mal < 3; ++mal)
    {
      if (mal > 0)
      {
        bilder(fall.pause);
        // The same place of the map, wherever the view's edges let it go and whatever its zoom.
        const CIntvector2D vorher = zustand().getSpielansichtsPosition();
        zustand().addiereZuSpielansichtsPosition(0, fall.scrollY);
        ort = ort - (zustand().getSpielansichtsPosition() - vorher) / zustand().getZoomfaktorSpielansicht();
      }
      spielAnsicht().zeigeHinweis(grund, ort, rot);
    }
    spielAnsicht().zeigeHinweis(L"Zu weit", CIntvector2D(150, 150), rot);
    const std::vector<std::wstring> jetzt = texte();
    EXPECT_EQ(std::count(jetzt.begin(), jetzt.end(), grund), 1) << fall.pause << " frames, " << fall.scrollY << " pixels";
    EXPECT_EQ(std::count(jetzt.begin(), jetzt.end(), std::wstring(L"Zu weit")), 1);
    bilder(400);
    ASSERT_TRUE(texte().empty());
    zustand().addiereZuSpielansichtsPosition(0, -2 * fall.scrollY);
  }
}

// The words that follow the pointer, for a path the player cannot pay and for a hotel's place no
// guest reaches: drawn over a dark ground that fills their box, the box as high as their lines.
TEST_F(HinweiseDisplayTest, WorteAmZeigerStehenAufDunklemGrund)
{
  CBauarbeiter * bauarbeiter = nullptr;
  stelleBauarbeiterEinMitFenster(&bauarbeiter);
  ASSERT_NE(bauarbeiter, nullptr);
  zustand().schliesseOffenesMenue();
  zustand().oeffneMenueAngestellter(bauarbeiter);
  const CIntvector2D ansicht = mitteAufDemSchirm(spielAnsicht()) -
                               CIntvector2D(spielAnsicht().getBreite() / 2, spielAnsicht().getHoehe() / 2);
  const auto pruefe = [&](CTextFeld * wort, const std::wstring & erwartet, const char * name) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(wort != nullptr && wort->istSichtbar());
    EXPECT_NE(wort->getText().find(erwartet), std::wstring::npos) << CHelfer::wstring2string(wort->getText());
    const int zeilen = wort->getHoeheDesDargestelltenTextes();
    EXPECT_GT(zeilen, 0);
    EXPECT_LE(zeilen, wort->getHoehe()) << "every line in its box";
    EXPECT_LE(wort->getHoehe() - zeilen, CSpielAnsicht::mcHinweisRand) << "no empty line below the words";
    const CRechteck box(ansicht.getX() + wort->getPositionX(), ansicht.getY() + wort->getPositionY(), wort->getBreite(),
                        wort->getHoehe());
    const std::vector<D3DCOLOR> mit = bild(name);
    wort->setSichtbar(false);
    const std::vector<D3DCOLOR> ohne = bild((std::string(name) + "_ohne").c_str());
    wort->setSichtbar(true);
    EXPECT_GE(unterschiede(mit, ohne, box), box.getBreite() * box.getHoehe() * 4 / 5) << "the ground fills the box";
  };

  // A footpath the player cannot pay: its price and that it cannot be built, in red.
  ALokalerSpielerKlient::getLokalerSpieler().getKonto().setStartGeld(0);
  zustand().setSpielAnsichtsModus(SAM_FusswegBauen, nullptr);
  const CIntvector2D von(fensterBreite / 3, fensterHoehe / 2), bis(fensterBreite / 3 + 150, fensterHoehe / 2 + 40);
  maus(von, false, false);
  maus(von, true, true);
  maus(bis, true, false);
  pruefe(spielAnsicht().getWegeAngaben(), L" \u2013 nicht baubar", "weg_nicht_baubar");
  maus(bis, false, true);

  // A hotel far from every footpath.
  ALokalerSpielerKlient::getLokalerSpieler().getKonto().setStartGeld(10000000);
  const CGebaeudeTyp & hotel = CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototyp("Strandhotel");
  zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel);
  int unerreichbar = 0;
  for (const CIntvector2D & punkt : {CIntvector2D(120, 420), CIntvector2D(fensterBreite / 2, 120)})
  {
    maus(punkt, false, false);
    CTextFeld * wort = spielAnsicht().getBauplatzAngaben();
    if (wort != nullptr && wort->istSichtbar())
      pruefe(wort, L"Kein Gast kann es erreichen", ("bauplatz_unerreichbar_" + std::to_string(++unerreichbar)).c_str());
  }
  EXPECT_GT(unerreichbar, 0) << "no place far from the paths";
  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
}

// A hotel's footprint follows the pointer over the map; over a window the map beneath is hidden and
// so is the footprint: the frame is the one with the tool's pictures switched off.
TEST_F(HinweiseDisplayTest, VorschauVerschwindetUeberEinemFenster)
{
  CBauarbeiter * bauarbeiter = nullptr;
  stelleBauarbeiterEinMitFenster(&bauarbeiter);
  zustand().schliesseOffenesMenue();
  zustand().oeffneMenue(MENUE_Sieg);
  const CGebaeudeTyp & hotel = CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototyp("Strandhotel");
  zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel);
  ASSERT_EQ(zustand().getOffenesMenue(), MENUE_Sieg);
  const CRechteck fenster = menueRechteck();
  const CIntvector2D imFenster(fenster.getPositionX() + fenster.getBreite() / 2, fenster.getPositionY() + fenster.getHoehe() / 2);
  const CIntvector2D aufDerKarte(std::max(40, fenster.getPositionX() / 2), fensterHoehe / 2);
  ASSERT_FALSE(fenster.istIntvector2DInRechteck(aufDerKarte));
  const auto ruhig = [&](const std::string & name) {
    std::vector<D3DCOLOR> letztes = bild(name.c_str());
    for (int i = 0; i < 50; ++i)
    {
      std::vector<D3DCOLOR> naechstes = bild(name.c_str());
      const bool steht = naechstes == letztes;
      letztes = std::move(naechstes);
      if (steht)
        break;
    }
    return letztes;
  };
  // What the tool's pictures add to the frame, the pointer at that point.
  const CRechteck schirm(0, 0, fensterBreite, fensterHoehe);
  const auto vorschau = [&](const CIntvector2D & zeiger, const std::string & name) {
    maus(zeiger, false, false);
    const std::vector<D3DCOLOR> mit = ruhig(name);
    CHelfer::schalteGlobalesFlagEin("CursorAusblenden");
    const std::vector<D3DCOLOR> ohne = ruhig(name + "_ausgeblendet");
    CHelfer::schalteGlobalesFlagAus("CursorAusblenden");
    return unterschiede(mit, ohne, schirm);
  };
  EXPECT_GT(vorschau(aufDerKarte, "vorschau_auf_der_karte"), 500) << "the footprint shows over the map";
  EXPECT_EQ(vorschau(imFenster, "vorschau_zeiger_im_fenster"), 0) << "over the window no footprint stays";
  EXPECT_GT(vorschau(aufDerKarte, "vorschau_wieder"), 500) << "back on the map, it follows again";
  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  zustand().schliesseOffenesMenue();
}
