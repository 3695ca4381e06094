// What a player's mouse does in the program's in-game surface, drawn by the real engine in a window, on
// the shipped beach map: a click that chooses a tool in the builder's window never acts on the map
// beneath it; the fields a dragged path takes are marked over what stands on them; a drag ends where
// the button is released, also over a window, and the drawn pointer follows the system's pointer
// again; Ctrl+F2 saves from the game view, and the confirmation stands clear of the windows; money
// texts rise beneath the windows. The frames are kept in the test reports' folder "bedienung".

#include "app/CUebersichtskarte.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/IMausVerarbeiter.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlFusswegBauen.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "gui/windows/COberMenueEintrag.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
struct STastenBedienung : KTasten
{
  static constexpr int speichern = mcTC_Tukan_Speichern; // Ctrl+F2
};

class BedienungDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  BedienungDisplayTest() : CSpielFensterDisplayTestBasis("Bedienung") { mBerichtsOrdner = "bedienung"; }

  // A builder of the local player, rich enough for every building, with his window open.
  CBauarbeiterMenueBefehle & oeffneBauarbeiterFenster()
  {
    CBauarbeiter * bauarbeiter = nullptr;
    const COberMenueEintrag & eintrag = stelleBauarbeiterEinMitFenster(&bauarbeiter);
    auto * befehle = dynamic_cast<CBauarbeiterMenueBefehle *>(eintrag.mpOberMenue->getBefehlsMenue());
    EXPECT_NE(befehle, nullptr);
    // The window names its builder, so that the player tells several apart.
    EXPECT_EQ(eintrag.mpOberMenue->getUeberschrift()->getText(),
              CHelfer::string2wstring("Bauarbeiter " + bauarbeiter->getBauarbeiterID().getText()));
    bild("bauarbeiterfenster");
    return *befehle;
  }
  // Turns the window's pages to the one given, through the main page's buttons as a player would.
  static CAngestelltenBefehlEreignisFeuern * seitenKnopf(CBauarbeiterMenueBefehle & befehle, int ziel)
  {
    for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
      if (auto * k = dynamic_cast<CAngestelltenBefehlEreignisFeuern *>(befehl); k != nullptr && k->getWert() == ziel)
        return k;
    return nullptr;
  }
  void blaettere(CBauarbeiterMenueBefehle & befehle, int ziel)
  {
    if (befehle.getAktuelleSeite() == ziel)
      return;
    if (CAngestelltenBefehlEreignisFeuern * direkt = seitenKnopf(befehle, ziel))
    {
      klicke(*direkt->getKnopf());
      return;
    }
    CAngestelltenBefehlEreignisFeuern * haupt = seitenKnopf(befehle, 0);
    ASSERT_NE(haupt, nullptr) << "no way to the main page from page " << befehle.getAktuelleSeite();
    klicke(*haupt->getKnopf());
    CAngestelltenBefehlEreignisFeuern * knopf = seitenKnopf(befehle, ziel);
    ASSERT_NE(knopf, nullptr) << "the main page leads to page " << ziel;
    klicke(*knopf->getKnopf());
  }
  // The builder's window as it hangs in the surface.
  AAngestelltenOberMenue & bauarbeiterFenster()
  {
    return *anwendung->getSpieloberflaeche()->getAngestelltenMenueVerwaltung()->getOberMenueFabrik().getEintraege().front()->mpOberMenue;
  }
  // A key pressed in one frame and let go before the next, through the surface's keyboard walk.
  void taste(int logisch)
  {
    CKnopfTestTastatur tastatur;
    tastatur.gehalten = {logisch};
    tastatur.gerade = {logisch};
    CTastaturZustand gedrueckt(&tastatur);
    anwendung->getSpieloberflaeche()->verteileTastaturEingabe(&gedrueckt);
    tastatur.reset();
    tastatur.losgelassen = {logisch};
    CTastaturZustand losgelassen(&tastatur);
    anwendung->getSpieloberflaeche()->verteileTastaturEingabe(&losgelassen);
  }
  // Escape, as the player leaves a tool.
  void escape() { taste(STastenBlick::esc); }
};
} // namespace

// Every building button of the builder's window, clicked: the building tool is chosen with its type,
// and nothing is ordered or refused on the field that lay under the button.
TEST_F(BedienungDisplayTest, KlickAufJedesGebaeudeIkonBestelltNichts)
{
  CBauarbeiterMenueBefehle & befehle = oeffneBauarbeiterFenster();
  int geklickt = 0;
  for (int seite = 1; seite <= 7; ++seite)
  {
    ASSERT_NO_FATAL_FAILURE(blaettere(befehle, seite));
    ASSERT_EQ(befehle.getAktuelleSeite(), seite);
    std::vector<std::string> typen;
    for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
      if (auto * g = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl); g != nullptr && !g->getRadioSchalter()->istAusgegraut())
        typen.push_back(g->getGebaeudeTyp().getName());
    for (const std::string & name : typen)
    {
      // The page is rebuilt by nothing here, but look the button up anew: a click may change the page.
      CAngestelltenBefehlGebaeudeBauen * knopf = nullptr;
      for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
        if (auto * g = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl); g != nullptr && g->getGebaeudeTyp().getName() == name)
          knopf = g;
      ASSERT_NE(knopf, nullptr) << name;
      const std::size_t texte = spielAnsicht().getAufsteigendeTexte().size();
      {
        CMitschreibenderVermittler vermittler;
        klicke(*knopf->getRadioSchalter());
        EXPECT_TRUE(vermittler.namen.empty()) << name << " ordered by the click on its button: " << vermittler.namen.front();
      }
      EXPECT_EQ(spielAnsicht().getAufsteigendeTexte().size(), texte) << name << ": a refusal on the map beneath";
      EXPECT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_GebaeudeBauen) << name;
      EXPECT_EQ(zustand().getAktuellerGebaeudeTyp().getName(), name);
      if (geklickt++ == 0)
        bild("gebaeude_gewaehlt");
      escape();
      ASSERT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_Info);
      ASSERT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
    }
  }
  EXPECT_GT(geklickt, 10) << "buttons the player may click";
}

// The footpath tool, then drags with the real input handlers fed by SDL's mouse events: one let go
// over the minimap, one let go over the status bar, below the line a drag holds the drawn pointer
// above. Each drag ends where the button is released, and after it the drawn pointer, and with it the
// field the cursor shows, is where the system's pointer is. The builder's window keeps out of the way
// meanwhile.
TEST_F(BedienungDisplayTest, ZiehenEndetBeimLoslassenAuchUeberEinemFenster)
{
  CBauarbeiterMenueBefehle & befehle = oeffneBauarbeiterFenster();
  ASSERT_NO_FATAL_FAILURE(blaettere(befehle, 7));
  CAngestelltenBefehlFusswegBauen * fussweg = nullptr;
  for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
    if (auto * f = dynamic_cast<CAngestelltenBefehlFusswegBauen *>(befehl))
      fussweg = f;
  ASSERT_NE(fussweg, nullptr);
  klicke(*fussweg->getRadioSchalter());
  ASSERT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_FusswegBauen);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
  EXPECT_TRUE(bauarbeiterFenster().istBeiseite()) << "the window steps aside while the path tool works";
  bild("fussweg_gewaehlt");

  IDirectInput8A * di = nullptr;
  auto * tastatur = new CDITastaturVerarbeiter(di, nullptr, nullptr);
  auto * mausVerarbeiter = new CDIMausVerarbeiter(di, nullptr, nullptr, grafik, tastatur);
  {
    CEingabe eingabe(mausVerarbeiter, tastatur);
    eingabe.setView(anwendung->getSpieloberflaeche());
    const auto frame = [&] {
      eingabe.verarbeiteDI();
      eingabe.bearbeiteEingabe();
    };
    const auto bewege = [&](const CIntvector2D & p) {
      SDL_Event e{};
      e.type = SDL_MOUSEMOTION;
      e.motion.x = p.getX();
      e.motion.y = p.getY();
      ASSERT_EQ(SDL_PushEvent(&e), 1);
      frame();
    };
    const auto knopf = [&](bool unten) {
      SDL_Event e{};
      e.type = unten ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      ASSERT_EQ(SDL_PushEvent(&e), 1);
      frame();
    };
    const auto ziehe = [&](const CIntvector2D & von, const CIntvector2D & bis) {
      bewege(von);
      knopf(true);
      EXPECT_NE(spielAnsicht().getAktionsStart().getX(), -1) << "a drag began at " << von.getX() << "," << von.getY();
      for (int i = 1; i <= 4; ++i)
        bewege(von + (bis - von) * i / 4);
    };
    const auto istVorbei = [&](const char * wo) {
      EXPECT_EQ(spielAnsicht().getAktionsStart().getX(), -1) << wo;
      EXPECT_FALSE(zustand().wirdBauflaecheAufgezogen()) << wo;
      EXPECT_EQ(CEingabe::getMausVerarbeiter()->getZulaessigerMausBereich().getHoehe(), fensterHoehe) << wo;
    };
    const auto cursorAuf = [&](const CIntvector2D & zeiger, const char * wo) {
      EXPECT_EQ(spielAnsicht().getFeldUnterMaus(), spielAnsicht().berechneFeldKoordinaten(zeiger)) << wo;
    };

    // Let go over the minimap, from the map left of it, above and left of where the windows stand.
    const CIntvector2D karte = mitteAufDemSchirm(*anwendung->getSpieloberflaeche()->getUebersichtskarte());
    const CRechteck fenster = menueRechteck();
    const CIntvector2D start(fenster.getPositionX() - 60, karte.getY() + 40);
    ASSERT_FALSE(fenster.istIntvector2DInRechteck(start));
    ASSERT_LT(start.getY(), fenster.getPositionY());
    ziehe(start, karte);
    // The fields the path will take are marked over the trees standing on them: without the marks
    // (the tools' cursors hidden) the frame differs in many pixels, and nearly all of them are lighter.
    CHelfer::schalteGlobalesFlagEin("CursorAusblenden");
    const std::vector<D3DCOLOR> ohne = bild("fussweg_ohne_markierung");
    CHelfer::schalteGlobalesFlagAus("CursorAusblenden");
    const std::vector<D3DCOLOR> mit = bild("fussweg_ueber_der_karte");
    ASSERT_EQ(ohne.size(), mit.size());
    const auto hell = [](D3DCOLOR c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF); };
    std::size_t anders = 0, heller = 0;
    for (std::size_t i = 0; i < mit.size(); ++i)
      if ((mit[i] & 0xFFFFFFu) != (ohne[i] & 0xFFFFFFu))
      {
        ++anders;
        heller += hell(mit[i]) > hell(ohne[i]) ? 1 : 0;
      }
    EXPECT_GT(anders, 3000u) << "the dragged fields are marked";
    EXPECT_GT(heller * 10, anders * 9) << "in the light tint of a path that can be built";
    knopf(false);
    istVorbei("let go over the minimap");
    const CIntvector2D unten(100, fensterHoehe * 80 / 100);
    bewege(unten);
    cursorAuf(unten, "the pointer moved low on the map after the drag");

    // Let go over the status bar: the drawn pointer stood at the line above it, and is where the
    // system's is at once.
    const CRechteck leiste =
      ProzentToPixel(CRechteckeVerzeichnis().getRechteck("StatusLeiste"), fensterBreite, fensterHoehe);
    const CIntvector2D tief(start.getX(), leiste.getPositionY() + leiste.getHoehe() / 2);
    ziehe(start, tief);
    EXPECT_FALSE(spielAnsicht().getFeldUnterMaus() == spielAnsicht().berechneFeldKoordinaten(tief))
      << "while dragging, the drawn pointer keeps above the status bar";
    bild("fussweg_beim_ziehen");
    knopf(false);
    istVorbei("let go over the status bar");
    frame();
    EXPECT_EQ(mausVerarbeiter->getAktuellerZustand().getMausPosition(), tief) << "no move after letting go";
    bild("fussweg_losgelassen");
  }
  if (di != nullptr)
    di->Release();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// Ctrl+F2 saves from the game view with no menu open, once per press, and says so in the middle of the
// view. With the toucan menu open its own save button answers the key, and the game is saved once; the
// confirmation then stands on the map beside the window, clear of the window, the minimap and the
// status bar.
TEST_F(BedienungDisplayTest, StrgF2SpeichertAusDerSpielansicht)
{
  const std::filesystem::path ordner =
    std::filesystem::temp_directory_path() / ("feriant_bedienung_" + std::to_string(::getpid()));
  std::filesystem::remove_all(ordner);
  std::filesystem::create_directories(ordner);
  CPfadeVerzeichnis::setzeUm("%Spielstaende%", ordner.string() + "/");
  const auto spielstaende = [&] {
    int n = 0;
    for (const auto & eintrag : std::filesystem::directory_iterator(ordner))
      n += eintrag.path().extension() == ".sav" ? 1 : 0;
    return n;
  };
  const auto hinweise = [&] { return spielAnsicht().getAufsteigendeTexte().size(); };
  const CRechteck fenster = menueRechteck();

  zustand().schliesseOffenesMenue();
  std::size_t vorher = hinweise();
  taste(STastenBedienung::speichern);
  EXPECT_EQ(spielstaende(), 1) << "saved from the game view";
  ASSERT_EQ(hinweise(), vorher + 1) << "one confirmation";
  const CAufsteigenderText & mitte = *spielAnsicht().getAufsteigendeTexte().back();
  EXPECT_LT(std::abs(mitte.getPositionX() + mitte.getBreite() / 2 - fensterBreite / 2), fensterBreite / 10);
  bild("gespeichert_aus_der_spielansicht");

  std::filesystem::remove_all(ordner);
  std::filesystem::create_directories(ordner);
  zustand().oeffneMenue(MENUE_Tukan);
  vorher = hinweise();
  taste(STastenBedienung::speichern);
  EXPECT_EQ(spielstaende(), 1) << "the toucan menu's button saved";
  ASSERT_EQ(hinweise(), vorher + 1) << "saved once, not by the menu and the game view both";
  const CAufsteigenderText & neben = *spielAnsicht().getAufsteigendeTexte().back();
  const CRechteck platz(neben.getPositionX(), neben.getPositionY(), neben.getBreite(), neben.getHoehe());
  EXPECT_EQ(platz.getSchnittRechteck(CRechteck(0, 0, fensterBreite, fensterHoehe)), platz) << "inside the view";
  // Neither the window nor the minimap with its date line nor the status bar hides a word of it.
  for (const char * verdeckt : {"Menue", "TukanAst", "InterfaceHintergrund"})
    EXPECT_TRUE(platz
                  .getSchnittRechteck(ProzentToPixel(CRechteckeVerzeichnis().getRechteck(verdeckt), fensterBreite,
                                                     fensterHoehe))
                  .degeneriert())
      << verdeckt;
  bild("gespeichert_im_tukanmenue");

  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::remove_all(ordner);
}

// Money spent on a building rises as a red number over its place; with a window open over that place
// the number stays beneath it, as the map does, and the window stays whole. While a building is placed
// the land outside the player's offices is darkened (the frame is kept for a person to judge: whole
// fields, not squares within them).
TEST_F(BedienungDisplayTest, GeldTexteBleibenUnterDenFenstern)
{
  // The hotel on the map where the windows stand.
  const CRechteck fensterOrt = menueRechteck();
  IGebaeude * hotel = platziereHotel(CIntvector2D(fensterOrt.getPositionX() + fensterOrt.getBreite() / 4,
                                                  fensterOrt.getPositionY() + fensterOrt.getHoehe() / 2));
  ASSERT_NE(hotel, nullptr);
  // Strongly red pixels of a rectangle on screen: the cost number's colour.
  const auto rot = [](const std::vector<D3DCOLOR> & pixel, const CRechteck & r) {
    int n = 0;
    for (int y = std::max(0, r.getPositionY()); y < std::min(fensterHoehe, r.getPositionY() + r.getHoehe()); ++y)
      for (int x = std::max(0, r.getPositionX()); x < std::min(fensterBreite, r.getPositionX() + r.getBreite()); ++x)
      {
        const D3DCOLOR c = pixel[static_cast<std::size_t>(y * fensterBreite + x)];
        n += ((c >> 16) & 0xFF) > 180 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 90 ? 1 : 0;
      }
    return n;
  };
  const auto zahlBei = [&] {
    CSLSimulation::getSimulation().loeseEreignisAusGeldFuerGebaeudeAusgegeben(*hotel, 300);
    const CAufsteigenderText & text = *spielAnsicht().getAufsteigendeTexte().back();
    return CRechteck(text.getPositionX(), text.getPositionY(), text.getBreite(), text.getHoehe());
  };

  zustand().schliesseOffenesMenue();
  // The view moved so that the hotel's number stands in the middle of where the windows stand (the
  // hotel stands on whole fields, the number follows it).
  const CRechteck probe = zahlBei();
  const CIntvector2D versatz(probe.getPositionX() + probe.getBreite() / 2 - fensterOrt.getPositionX() - fensterOrt.getBreite() / 2,
                             probe.getPositionY() + probe.getHoehe() / 2 - fensterOrt.getPositionY() - fensterOrt.getHoehe() / 2);
  zustand().setSpielAnsichtsPosition(zustand().getSpielansichtsPosition() + versatz * zustand().getZoomfaktorSpielansicht());
  const CRechteck frei = zahlBei();
  EXPECT_GT(rot(bild("geldtext_ohne_fenster"), frei), 20) << "the number shows over the map";
  zustand().oeffneMenue(MENUE_Sieg);
  const CRechteck unter = zahlBei();
  const CRechteck fenster = menueRechteck();
  ASSERT_TRUE(fenster.istIntvector2DInRechteck(unter.getPosition()) &&
              fenster.istIntvector2DInRechteck(unter.getUntenRechts()))
    << "the number's place lies under the window: " << unter.getPositionX() << "," << unter.getPositionY() << " "
    << unter.getBreite() << "x" << unter.getHoehe() << " in " << fenster.getPositionX() << "," << fenster.getPositionY()
    << " " << fenster.getBreite() << "x" << fenster.getHoehe();
  EXPECT_LT(rot(bild("geldtext_unter_dem_fenster"), unter), 5) << "the window stays whole";

  zustand().schliesseOffenesMenue();
  zustand().setSpielAnsichtsModus(SAM_GebaeudeBauen, &hotel->getGebaeudeTyp());
  bild("abdunkelung_beim_platzieren");
  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
}
